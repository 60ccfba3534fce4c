/*
 * Finds the largest font size at which a text fits its room, places the letters in the box and
 * draws them through the render cache. A new text, room or box size leads to arrange, which sets
 * the rectangle that boundingRect and paint rely on. A blank text has no block, so whoever calls
 * overflows or heightNeeded must first make sure that there is one.
 */
#include "platform/ui/controls/Label.h"

#include "platform/ui/rendering/RenderCache.h"

#include <QPainter>

namespace tavik {

namespace {

// Shares of the style's font size.
constexpr qreal READABLE_SHARE = 0.6;
constexpr qreal SMALLEST_SHARE = 0.3;
constexpr qreal SHRINK_STEP = 0.03;
constexpr qreal UNLIMITED_WIDTH = 10'000;

// In font sizes.
constexpr qreal LEADING = 0.5;   ///< The air that a wrapped text wants, above and below together.
constexpr qreal TOP_INSET = 0.1; ///< Above the capitals of a text that is aligned to the top.
constexpr qreal OVERHANG = 0.4;  ///< How far accents and descenders can reach beyond the capitals.

} // namespace

Label::Label(const TextStyle& style, const QRectF& box, const QString& text) : Element(box), look(style) {
    setText(text);
}

void Label::setText(const QString& text) {
    // A label made without text ends here too, with no block and no letters.
    if (text == content)
        return;
    content = text;
    if (const QString visible = text.trimmed(); visible.isEmpty())
        block.reset();
    else
        block.emplace(visible, Typefaces::font(look.fontFamily, look.fontWeight), look.textAlign);
    arrange();
}

void Label::setColor(const QColor& color) {
    look.color = color;
    // A colour changes no measure, so a repaint is enough.
    update();
}

void Label::setRoom(qreal width) {
    room = width;
    arrange();
}

void Label::takeHeightOfText() {
    if (!block)
        return;
    // The block may have shrunk to suit the old height, so it is measured again at the full size.
    // That leaves the letters out of step with it until the arrange at the end.
    block->arrange(look.fontSize, roomWidth());
    setSize({width(), heightNeeded()});
    arrange();
}

bool Label::fits() const {
    // With a style of size 20, the text passes down to a size of 12.
    return !block || (!overflows() && block->fontSize() >= READABLE_SHARE * look.fontSize);
}

void Label::prepareText(const QString& text, const QColor& color) const {
    TextStyle style = look;
    style.color = color;
    // The twin takes over style, box and room, because together they decide the size to which the
    // text shrinks.
    Label twin(style, geometry(), text);
    if (room)
        twin.setRoom(*room);
    RenderCache::getInstance().prepare(twin);
}

bool Label::overflows() const {
    // Height counts just for a wrapping text in a box that has one; a single line may stand taller
    // than its box.
    return block->size().width() > roomWidth() || (look.wraps && height() > 0 && heightNeeded() > height());
}

qreal Label::heightNeeded() const {
    return block->size().height() + LEADING * block->fontSize();
}

void Label::arrange() {
    // Has to come before the letters change, as boundingRect is derived from them and the scene
    // must learn of the old area first.
    prepareGeometryChange();
    letters = {};
    if (!block)
        return;
    // Tries 1, 0.97, 0.94 and so on. The last share is 0.31, since 0.28 lies below the smallest,
    // and the text keeps that size even if it is still too large.
    for (qreal share = 1; share >= SMALLEST_SHARE; share -= SHRINK_STEP) {
        block->arrange(look.fontSize * share, look.wraps ? roomWidth() : UNLIMITED_WIDTH);
        if (!overflows())
            break;
    }
    block->balance();
    const QSizeF spare = size() - block->size();
    const qreal top =
        look.textAlign.testFlag(Qt::AlignTop) ? TOP_INSET * block->fontSize() : spare.height() / 2;
    letters = {QPointF(alignedOffset(look.textAlign, spare.width()), top), block->size()};
}

QRectF Label::boundingRect() const {
    if (letters.isEmpty())
        return {};
    // Taken from the style's size, not the shrunken one: at size 20 it adds 8 units on each side.
    const qreal overhang = OVERHANG * look.fontSize;
    return letters.adjusted(-overhang, -overhang, overhang, overhang);
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!block)
        return;
    const auto render = [this](QPainter& canvas, QSize, qreal pixelsPerUnit) {
        canvas.scale(pixelsPerUnit, pixelsPerUnit);
        // The canvas begins at the corner of the bounding rectangle, so the letters move in by the
        // overhang.
        canvas.translate(letters.topLeft() - boundingRect().topLeft());
        canvas.setPen(look.color);
        block->draw(canvas);
    };
    const QString identity = content + look.color.name() + QString::number(block->fontSize()) +
                             QString::number(look.textAlign.toInt()) +
                             QString::number(static_cast<int>(look.fontWeight));
    RenderCache::getInstance().draw(*painter, boundingRect(),
                                    {.owner = look.fontFamily.data(), .text = identity, .render = render});
}

} // namespace tavik
