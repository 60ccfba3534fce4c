#pragma once

#include "platform/ui/controls/Picture.h"

namespace tavik {

/// A short message over the middle of a screen, under any dialog on it, which is what the player has to
/// answer. It takes no input, and leaves by itself, or with its screen.
class Toast : public Picture {
    Q_OBJECT

public:
    /// Only the whole part of `seconds` counts: so long the toast stays between its two fades.
    static void showOver(Element& view, const QString& text, qreal seconds = 2);
    /// Where a toast of any length lies.
    static QRectF area();

    Toast(const QString& text, qreal seconds);
};

} // namespace tavik
