#pragma once

#include "platform/runtime/SoundEffect.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Picture.h"

#include <optional>

namespace tavik {

/// A skin worked out in stage units: the button's size, its face in each state and its label's style.
struct ButtonLook {
    QSizeF size;
    const Drawing* up = nullptr;
    const Drawing* over = nullptr;
    const Drawing* down = nullptr;
    const Drawing* disabled = nullptr;
    std::optional<TextStyle> label;
};

/// A picture that follows the pointer. Its label sits in the content area of the current face.
class Button : public Picture {
    Q_OBJECT

public:
    explicit Button(const ButtonLook& skinClass, std::optional<SoundEffect> mouseDownEffect = {},
                    const QString& text = {});

    QString label() const;
    void setLabel(const QString& text);
    void setLabelColor(const QColor& color);
    /// See Label.
    void prepareLabel(const QString& text, const QColor& color) const;

    void setPointerState(PointerState state) override;

protected:
    /// Shows this face whatever the state, until it is given none.
    void holdFace(const Drawing* face);

    void onResized() override { updateFace(); }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    const Drawing* currentFace() const;
    void updateFace();

    ButtonLook look;
    PointerState pointer = PointerState::Away;
    const Drawing* heldFace = nullptr;
    Label* labelDisplay = nullptr;
};

} // namespace tavik
