#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavik {

/// The stack of screens, of which only the top one exists as a view. Every operation is complete when
/// it returns, and may be called from the handlers of the view that it removes.
class Navigator : public Element {
    Q_OBJECT

public:
    using Element::Element;

    template <class V>
    void pushView() {
        push({nullptr, [this]() -> View& { return add<V>("view"); }});
    }

    /// The navigator holds the data while the screen is on the stack; each of its views is given a
    /// reference to it, and may change it.
    template <class V>
    void pushView(typename V::Data data) {
        push(entryFor<V>(std::move(data)));
    }

    template <class V>
    void replaceView(typename V::Data data) {
        stack.pop_back();
        pushView<V>(std::move(data));
    }

    /// The first screen is never popped.
    void popView();

    /// Deletes the view and the stack at once, without a word to anybody: for the end of the run.
    void clear();

    View* activeView() const { return active; }
    bool isAtFirstView() const { return stack.size() == 1; }

signals:
    /// Sent for a view and for each element that it was made with.
    void elementAdded(QObject& element);
    void elementRemoved(QObject& element);
    void viewActivated();

private:
    struct Entry {
        std::shared_ptr<void> data;
        std::function<View&()> makeView;
    };

    template <class V>
    Entry entryFor(typename V::Data data) {
        const auto held = std::make_shared<typename V::Data>(std::move(data));
        return {held, [this, held]() -> View& { return add<V>("view", *held); }};
    }

    void push(Entry entry);
    void removeActiveView();
    void showTopView(const std::optional<std::any>& returnedObject);
    void announce(Element& element, void (Navigator::*signal)(QObject&));

    std::vector<Entry> stack;
    View* active = nullptr;
};

} // namespace tavik
