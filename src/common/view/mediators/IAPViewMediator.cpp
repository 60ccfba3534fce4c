/*
 * Connects the hint shop to the offerwall and to Facebook. Neither opens on the tap itself: the
 * tap sends a request, and the offerwall waits for a successful connection, the page for
 * authentication.
 */
#include "common/view/mediators/IAPViewMediator.h"

#include <QLocale>

namespace tavik {

void IAPViewMediator::onRegister() {
    forward(ViewEvent::OFFERWALL_BUTTON_CLICKED, OfferwallEvent{OfferwallEvent::DISPLAY_OFFERWALL_CLICKED});
    forward(ViewEvent::VIEW_ACTIVATED, OfferwallEvent{OfferwallEvent::CHECK_EARNED_POINTS});
    forward(ViewEvent::FB_LIKE_BUTTON_CLICKED, FbLikeEvent{FbLikeEvent::FB_LIKE_CLICKED});

    toastWhenOffline();
    addContextListener(InternetManagementEvent::INTERNET_CONNECTION_SUCCESS,
                       [this] { offerwallService.displayOfferwall(); });
    addContextListener(OfferwallEvent::HINTS_UPDATED,
                       [this](const OfferwallEvent& event) { onHintsUpdated(event.data); });
    addContextListener(FbLikeEvent::FB_AUTHENTICATED, [this] { facebookService.displayFbPage(); });
}

void IAPViewMediator::onHintsUpdated(double amount) {
    // The shortest form drops needless zeros: 5.0 reads as 5, and 2.5 stays 2.5.
    Toast::showOver(view, " You have earned " + QString::number(amount, 'f', QLocale::FloatingPointShortest) +
                              " hints");
}

} // namespace tavik
