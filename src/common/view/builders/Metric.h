#pragma once

#include <QRectF>

namespace tavik {

/// A length given as a fraction of the application's width or height, one for each screen shape.
/// Wherever a number is wanted it turns into stage units.
struct Metric {
    double high = 0;
    double low = 0;
    Qt::Orientation axis = Qt::Horizontal;
    double addend = 0;

    constexpr Metric plusPixels(double pixels) const { return {high, low, axis, addend + pixels}; }
    /// The length for tall screens, on every shape.
    constexpr Metric highEverywhere() const { return {high, high, axis, addend}; }

    operator qreal() const;
};

constexpr Metric ofWidth(double high, double low) {
    return {high, low, Qt::Horizontal};
}

constexpr Metric ofWidth(double fraction) {
    return ofWidth(fraction, fraction);
}

constexpr Metric ofHeight(double high, double low) {
    return {high, low, Qt::Vertical};
}

/// The whole application, and a box in the middle of it.
QRectF applicationArea();
QRectF centredInApplication(qreal width, qreal height);
inline QRectF centredInApplication(QSizeF size) {
    return centredInApplication(size.width(), size.height());
}

} // namespace tavik
