#pragma once

#include "common/events/ServiceEvents.h"
#include "common/events/ViewEvent.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/components/Toast.h"
#include "platform/bus/Mediator.h"

namespace tavik {

/// What the mediators of the screens that reach for the network have in common.
template <class V>
class ScreenMediator : public Mediator<V> {
public:
    using Mediator<V>::Mediator;

protected:
    /// Answers an event of the view with a fixed event on the context bus.
    template <Event E>
    void forward(ViewEvent::Type type, E request) {
        this->addViewListener(type, [this, request] { this->dispatch(request); });
    }

    void toast(const char* key) { Toast::showOver(this->view, localised(key)); }

    /// The toast shows here whichever screen asked.
    void toastWhenOffline() {
        this->addContextListener(InternetManagementEvent::INTERNET_CONNECTION_FAILED,
                                 [this] { toast("iapScreen.onlineToast"); });
    }
};

} // namespace tavik
