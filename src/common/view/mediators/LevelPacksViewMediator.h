/*
 * Declares the mediator that feeds the pack list and follows the player's choice.
 */
#pragma once

#include "common/view/components/screens/LevelPacksView.h"
#include "platform/bus/Mediator.h"

namespace tavik {

class LevelPacksViewMediator : public Mediator<LevelPacksView> {
public:
    using Mediator::Mediator;
    void onRegister() override;
};

} // namespace tavik
