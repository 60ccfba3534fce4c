#pragma once

#include "common/view/builders/Metric.h"
#include "common/view/constants/StyleValues.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"

#include <optional>

namespace tavik {

// The forms that skins come in. A skin is constant data in fractions of the screen; it turns into the
// toolkit's own description when it is handed to a control.

struct LabelStyle {
    std::string_view fontFamily;
    Metric fontSize;
    QColor color;
    FontWeight fontWeight = StyleValues::FONT_NORMAL_WEIGHT;
    Qt::Alignment textAlign = StyleValues::ALIGN_CENTER;
    bool wraps = false;

    constexpr LabelStyle aligned(Qt::Alignment alignment) const {
        return {fontFamily, fontSize, color, fontWeight, alignment, wraps};
    }
    constexpr LabelStyle wrapping() const {
        return {fontFamily, fontSize, color, fontWeight, textAlign, true};
    }

    operator TextStyle() const { return {fontFamily, fontSize, color, fontWeight, textAlign, wraps}; }
};

/// One face while the button is left alone, and another in every other state.
struct ImageButtonSkin {
    Metric width;
    Metric height;
    const char* upFace;
    const char* otherFace;
    std::optional<LabelStyle> label;

    operator ButtonLook() const;
};

/// A face for each state of the pointer. A disabled button keeps its up face.
struct StateButtonSkin {
    struct Faces {
        const char* up;
        const char* over;
        const char* down;
    };

    Metric width;
    Metric height;
    Faces faces;
    std::optional<LabelStyle> label;

    operator ButtonLook() const;
};

/// The picture behind a screen, a bar or a pop-up.
struct BackgroundSkin {
    Metric width;
    Metric height;
    const char* picture;

    const Drawing* drawing() const;
    QRectF bounds() const { return {0, 0, width, height}; }
    /// A pop-up is as large as its picture on tall screens, whatever the shape: on the other screens its
    /// picture comes out a shade smaller or larger than the pop-up.
    QSizeF popUpSize() const { return {width.highEverywhere(), height.highEverywhere()}; }
};

} // namespace tavik
