/*
 * Keeps a stack of screens and builds a view for the top one alone, replacing it at each push and
 * pop. Going back makes the view anew from its entry, with the data kept there.
 */
#include "platform/ui/Navigator.h"

namespace tavik {

void Navigator::push(Entry entry) {
    removeActiveView();
    stack.push_back(std::move(entry));
    showTopView(std::nullopt);
}

void Navigator::popView() {
    if (stack.size() < 2)
        return;
    // Taken first, while the view that holds the answer is still active.
    const std::any returnedObject = active->createReturnObject();
    removeActiveView();
    stack.pop_back();
    showTopView(returnedObject);
}

void Navigator::clear() {
    active = nullptr;
    // Deletes the views before the entries, so their data is still there in their destructors.
    qDeleteAll(childItems());
    stack.clear();
}

void Navigator::removeActiveView() {
    if (!active)
        return;
    active->onRemoving();
    // Sent before the dismissal, while elements() still lists the view's children.
    announce(*active, &Navigator::elementRemoved);
    std::exchange(active, nullptr)->dismiss();
}

void Navigator::showTopView(const std::optional<std::any>& returnedObject) {
    active = &stack.back().makeView();
    active->heldData = stack.back().data; // A dismissed view outlives its entry.
    if (returnedObject)
        active->onReturn(*returnedObject);
    announce(*active, &Navigator::elementAdded);
    active->onViewActivate();
    emit viewActivated();
}

void Navigator::announce(Element& element, void (Navigator::*signal)(QObject&)) {
    (this->*signal)(element);
    for (Element* child : element.elements())
        announce(*child, signal);
}

} // namespace tavik
