#pragma once

#include "platform/bus/EventDispatcher.h"
#include "platform/ui/Element.h"

#include <any>
#include <memory>

namespace tavik {

/// One screen of the navigator. It exists only while it is on top: a covered view is dismissed, and
/// made anew from its data object when it is uncovered.
class View : public Element {
    Q_OBJECT

public:
    using Element::Element;

    /// Where the view raises its events, for its mediator to hear.
    EventDispatcher& events() { return dispatcher; }

    /// True when the key is used up and should go no further.
    virtual bool handleKey(int /*key*/) { return false; }

protected:
    template <Event E>
    void raise(const E& event) const {
        dispatcher.dispatch(event);
    }

    // The navigator's calls, in the order of a view's life. Mediators register between the first two.

    /// The view is being made because the one above it was popped.
    virtual void onReturn(const std::any& /*returnedObject*/) {}
    virtual void onViewActivate() {}
    /// The view is about to be popped, replaced or covered.
    virtual void onRemoving() {}
    virtual std::any createReturnObject() const { return {}; }

private:
    friend class Navigator;

    EventDispatcher dispatcher;
    std::shared_ptr<void> heldData;
};

} // namespace tavik
