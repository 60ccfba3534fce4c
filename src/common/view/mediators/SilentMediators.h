#pragma once

#include "common/view/components/dialogs/HintDialogBox.h"
#include "common/view/components/screens/StatisticsView.h"
#include "platform/bus/Mediator.h"

namespace tavik {

// These two views neither raise nor follow any event, so their mediators register no listener.
using HintDialogBoxMediator = Mediator<HintDialogBox>;
using StatisticsViewMediator = Mediator<StatisticsView>;

} // namespace tavik
