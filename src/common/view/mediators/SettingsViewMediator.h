/*
 * Declares the settings screen's mediator, which adds the Facebook page to the routes it shares
 * with the home screen.
 */
#pragma once

#include "common/services/FacebookService.h"
#include "common/view/components/screens/SettingsView.h"
#include "common/view/mediators/MenuMediator.h"

namespace tavik {

class SettingsViewMediator : public MenuMediator<SettingsView> {
public:
    using MenuMediator::MenuMediator;
    void onRegister() override;

private:
    FacebookService& facebookService = inject<FacebookService>();
};

} // namespace tavik
