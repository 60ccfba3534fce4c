/*
 * Shows the drawing that suits the button's state. Pointer changes, enabling, resizing and a held
 * face all lead to updateFace, which picks one drawing and then fits the label into that drawing's
 * content area. The label is made just when the look has a style for it, so the label methods do
 * nothing without one.
 */
#include "platform/ui/controls/Button.h"

namespace tavik {

Button::Button(const ButtonLook& skinClass, std::optional<SoundEffect> mouseDownEffect, const QString& text)
    : Picture(skinClass.up, {{}, skinClass.size}), look(skinClass) {
    setTakesInput(true);
    if (look.label)
        labelDisplay = &add<Label>("labelDisplay", *look.label, contentRect(), text);
    if (mouseDownEffect)
        connect(this, &Element::pressed, this, [sound = *mouseDownEffect] { sound.play(); });
}

void Button::prepareLabel(const QString& text, const QColor& color) const {
    if (labelDisplay)
        labelDisplay->prepareText(text, color);
}

QString Button::label() const {
    return labelDisplay ? labelDisplay->text() : QString();
}

void Button::setLabel(const QString& text) {
    if (labelDisplay)
        labelDisplay->setText(text);
}

void Button::setLabelColor(const QColor& color) {
    if (labelDisplay)
        labelDisplay->setColor(color);
}

void Button::setPointerState(PointerState state) {
    pointer = state;
    updateFace();
}

void Button::holdFace(const Drawing* face) {
    heldFace = face;
    updateFace();
}

QVariant Button::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Qt sends this change once the new state is in place, so isEnabled already gives the new
    // value.
    if (change == ItemEnabledHasChanged)
        updateFace();
    return Picture::itemChange(change, value);
}

// A held face wins over the disabled one, and that over the pointer's.
const Drawing* Button::currentFace() const {
    if (heldFace)
        return heldFace;
    if (!isEnabled())
        return look.disabled;
    if (pointer == PointerState::Down)
        return look.down;
    return pointer == PointerState::Over ? look.over : look.up;
}

void Button::updateFace() {
    // The source comes first, because contentRect asks the drawing that is set now.
    setSource(currentFace());
    if (labelDisplay)
        labelDisplay->setGeometry(contentRect());
}

} // namespace tavik
