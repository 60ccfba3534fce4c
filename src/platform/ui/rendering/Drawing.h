#pragma once

#include <QColor>
#include <QRectF>

#include <functional>
#include <optional>

class QPainter;

namespace tavik {

/// A picture that can be drawn at any size. Renderings are cached under the drawing's address, so a
/// drawing must live as long as the stage.
struct Drawing {
    /// Fills a canvas of the given size in device pixels; the painter antialiases.
    std::function<void(QPainter&, QSizeF)> paint;

    /// The part that matters to the layout, such as the place for a button's label. Unset: all of it.
    std::function<QRectF(QSizeF)> content;

    /// Every pixel is covered, which makes the picture cheaper to show.
    bool opaque = false;

    /// `paint` may run on several threads at once, each painting a band of the same canvas, which a
    /// picture as large as the stage is then rendered in.
    bool concurrent = false;

    /// The whole picture is this one opaque colour, which is filled where it shows rather than rendered
    /// and copied.
    std::optional<QColor> flat;

    QRectF contentRect(QSizeF size) const { return content ? content(size) : QRectF({}, size); }
};

} // namespace tavik
