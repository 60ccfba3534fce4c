#pragma once

#include <QRectF>

namespace tavik {

/// A length given as a fraction of the application's width or height, one for each screen shape.
/// Wherever a number is wanted it turns into stage units.
struct Metric {
    /// What the fraction is taken of. The layout counts heights with the height that its tables were
    /// made for, which a taller screen exceeds; only what reaches the bottom edge takes the whole.
    enum class Base { Width, DesignHeight, WholeHeight };

    double high = 0;
    double low = 0;
    Base base = Base::Width;
    double addend = 0;

    constexpr Metric plusPixels(double pixels) const { return {high, low, base, addend + pixels}; }
    /// The length for tall screens, on every shape.
    constexpr Metric highEverywhere() const { return {high, high, base, addend}; }

    operator qreal() const;
};

constexpr Metric ofWidth(double high, double low) {
    return {high, low, Metric::Base::Width};
}

constexpr Metric ofWidth(double fraction) {
    return ofWidth(fraction, fraction);
}

constexpr Metric ofHeight(double high, double low) {
    return {high, low, Metric::Base::DesignHeight};
}

inline constexpr Metric wholeHeight{1, 1, Metric::Base::WholeHeight};

/// The whole application, and a box in the middle of it.
QRectF applicationArea();
QRectF centredInApplication(qreal width, qreal height);
inline QRectF centredInApplication(QSizeF size) {
    return centredInApplication(size.width(), size.height());
}

/// How much taller the application is than the height that its layout was made for.
qreal heightBeyondDesign();

/// The application and the bands that a wide window shows beside it, for what covers the window.
QRectF applicationAreaWithBands();

} // namespace tavik
