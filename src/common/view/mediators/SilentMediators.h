#pragma once

#include "common/view/components/screens/StatisticsView.h"
#include "platform/bus/Mediator.h"

namespace tavik {

// This view neither raises nor follows any event, so its mediator registers no listener.
using StatisticsViewMediator = Mediator<StatisticsView>;

} // namespace tavik
