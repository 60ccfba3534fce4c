/*
 * Declares the mediator that feeds the level grid and follows the player's choice.
 */
#pragma once

#include "common/view/components/screens/LevelPackView.h"
#include "platform/bus/Mediator.h"

namespace tavik {

class LevelPackViewMediator : public Mediator<LevelPackView> {
public:
    using Mediator::Mediator;
    void onRegister() override;
};

} // namespace tavik
