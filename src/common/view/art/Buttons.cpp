/*
 * Composes the looks of the game's buttons and answer boxes. Each kind of button hands facesOf() a
 * function that fits a slab to a canvas size and state, one that paints on that slab and, for
 * rows, one that places the label. Painting and label placement derive the slab from the same
 * function, so they agree. Nearly all measures are fractions of the canvas, the slab or its face,
 * so the art scales with its size.
 */
#include "common/view/art/Buttons.h"

#include "common/view/art/Palette.h"

#include <algorithm>

namespace tavik::art {

namespace {

// In box widths. The placeholder derives its own radius from this.
constexpr qreal ANSWER_BOX_RADIUS = 0.2;

// Across a settings row, in row widths.
constexpr qreal ROW_ICON_X = 0.097;
constexpr qreal ROW_LABEL_LEFT = 0.193;
constexpr qreal ROW_LABEL_RIGHT = 0.965;
// The label of a language row ends here, left of the caret's centre.
constexpr qreal ROW_CARET_LEFT = 0.89;
constexpr qreal ROW_CARET_X = 0.93;

qreal shortSide(QSizeF size) {
    return std::min(size.width(), size.height());
}

Slab buttonSlab(const QRectF& bounds, QColor color, ButtonState state) {
    // The shorter side sets the proportions, so canvases of 300 by 100 and 100 by 100 both get 23
    // and 8.5.
    const qreal side = shortSide(bounds.size());
    return {bounds, color, 0.23 * side, 0.085 * side, state};
}

/// Measured by its width, so that rows of different heights match.
Slab rowSlab(QSizeF size, ButtonState state) {
    return {{{}, size}, WHITE, 0.038 * size.width(), 0.012 * size.width(), state};
}

/// The part of a hint button's canvas that shows; the canvases of neighbours overlap on short screens.
QRectF hintBounds(QSizeF size, Dock dock) {
    const qreal gap = wholePixels(0.09 * size.height());
    // Only a floating button is indented, and only on its left. On a canvas of 200 by 100 the gap
    // is 9 and the indent 23, which leaves 177 by 82.
    const qreal indent = dock == Dock::Floating ? wholePixels(0.115 * size.width()) : 0;
    return QRectF({}, size).adjusted(indent, gap, 0, -gap);
}

QRectF labelArea(const Slab& slab) {
    // Half a radius on either side keeps the label away from the rounded corners.
    const qreal padding = slab.radius / 2;
    return slab.face().adjusted(padding, 0, -padding, 0);
}

QRectF rowLabelArea(const Slab& row, qreal right) {
    const QRectF face = row.face();
    // The left edge counts from x = 0, where row slabs start. A face 400 wide with its right limit
    // at 0.965 gives a label from 77.2 that is 308.8 wide.
    return {ROW_LABEL_LEFT * face.width(), face.top(), (right - ROW_LABEL_LEFT) * face.width(),
            face.height()};
}

void drawFaceIcon(QPainter& painter, const Slab& slab, Icon icon) {
    const QRectF face = slab.face();
    drawIcon(painter, icon, face.center(), 0.56 * shortSide(face.size()), slab.color == SUN ? INK : WHITE);
}

/// Pushes the corners on the docked side off the canvas.
Slab docked(Slab slab, Dock dock) {
    // Moves an edge by exactly one radius, the extent of a rounded corner. A floating slab keeps
    // its bounds.
    slab.bounds.adjust(dock == Dock::Left ? -slab.radius : 0, 0, dock == Dock::Right ? slab.radius : 0, 0);
    return slab;
}

/// Makes faces out of how a slab fits its canvas, how it is painted and where its label goes.
ButtonFaces facesOf(auto slabFor, auto paint, QRectF (*label)(const Slab&) = labelArea) {
    // Captures by value, because the faces are used after this call has returned. The label is a
    // plain function pointer, so a lambda passed for it cannot capture anything.
    return [=](ButtonState state) -> Drawing {
        // The slab is worked out anew from the size given in each call, so the same faces serve
        // any canvas size.
        return {.paint = [=](QPainter& painter, QSizeF size) { paint(painter, slabFor(size, state)); },
                .content = [=](QSizeF size) { return label(slabFor(size, state)); }};
    };
}

auto wholeCanvas(QColor color) {
    return [=](QSizeF size, ButtonState state) { return buttonSlab({{}, size}, color, state); };
}

} // namespace

ButtonFaces labelButton(QColor color) {
    return facesOf(wholeCanvas(color), [](QPainter& painter, const Slab& slab) { slab.paint(painter); });
}

ButtonFaces iconButton(QColor color, Icon icon) {
    return facesOf(wholeCanvas(color), [=](QPainter& painter, const Slab& slab) {
        slab.paint(painter);
        drawFaceIcon(painter, slab, icon);
    });
}

ButtonFaces hintButton(QColor color, Icon icon, Dock dock) {
    const auto slabFor = [=](QSizeF size, ButtonState state) {
        return buttonSlab(hintBounds(size, dock), color, state);
    };
    return facesOf(slabFor, [=](QPainter& painter, const Slab& slab) {
        // Only the painted slab is extended. The icon uses the slab before docking and so stays
        // centred on the part that shows.
        docked(slab, dock).paint(painter);
        drawFaceIcon(painter, slab, icon);
    });
}

ButtonFaces settingsRow(QColor color, Icon icon) {
    const auto paint = [=](QPainter& painter, const Slab& row) {
        const qreal width = row.bounds.width();
        // The height comes from the face, not the canvas, so that disc, icon and label line up on
        // the face.
        const QPointF centre(ROW_ICON_X * width, row.face().center().y());
        row.paint(painter);
        // Must come after the slab and before the icon, since each covers what was painted
        // earlier.
        fillDisc(painter, centre, 0.057 * width, color);
        drawIcon(painter, icon, centre, 0.066 * width, WHITE);
    };
    return facesOf(rowSlab, paint, [](const Slab& row) { return rowLabelArea(row, ROW_LABEL_RIGHT); });
}

ButtonFaces languageRow() {
    const auto paint = [](QPainter& painter, const Slab& row) {
        const qreal width = row.bounds.width();
        // Points up only while the row is down.
        const Icon caret{row.state == ButtonState::Down ? "caret-up-fill" : "caret-down-fill"};
        row.paint(painter);
        drawIcon(painter, caret, {ROW_CARET_X * width, row.face().center().y()}, 0.055 * width, SLATE);
    };
    return facesOf(rowSlab, paint, [](const Slab& row) { return rowLabelArea(row, ROW_CARET_LEFT); });
}

Drawing answerBox() {
    // Sets the paint function alone: the box has no label area of its own.
    return {[](QPainter& painter, QSizeF size) {
        fillRounded(painter, {{}, size}, ANSWER_BOX_RADIUS * size.width(), INK);
    }};
}

ButtonFaces answerPlaceholder() {
    const auto slabFor = [](QSizeF size, ButtonState state) {
        Slab slab = buttonSlab({{}, size}, SUN, state);
        // At a width of 100 this is 16, against 20 for the box.
        slab.radius = 0.8 * ANSWER_BOX_RADIUS * size.width(); // Squarer, so that no ink shows at the corners.
        return slab;
    };
    return facesOf(slabFor, [](QPainter& painter, const Slab& slab) {
        if (slab.state == ButtonState::Down)
            fillRounded(painter, slab.bounds, slab.radius, darkened(AMBER, 0.14f));
        slab.paint(painter);
        drawLettering(painter, "?", slab.face().center(), 0.8 * slab.face().height(), INK);
    });
}

} // namespace tavik::art
