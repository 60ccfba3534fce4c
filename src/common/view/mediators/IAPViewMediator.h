/*
 * Declares the link between the hint shop and the two outside services that it opens on success.
 */
#pragma once

#include "common/services/FacebookService.h"
#include "common/services/OfferwallService.h"
#include "common/view/components/screens/IAPView.h"
#include "common/view/mediators/ScreenMediator.h"

namespace tavik {

class IAPViewMediator : public ScreenMediator<IAPView> {
public:
    using ScreenMediator::ScreenMediator;
    void onRegister() override;

private:
    void onHintsUpdated(double amount);

    // Both services are held by reference, so they must outlive this mediator.
    OfferwallService& offerwallService = inject<OfferwallService>();
    FacebookService& facebookService = inject<FacebookService>();
};

} // namespace tavik
