/*
 * Lays text out in units of a font set at 100 pixels and leaves the real size to a factor on the
 * painter. The constructor fixes text and font, arrange() sets the factor and breaks the lines,
 * balance() may then narrow them, and draw() paints them. breakLines() alone sets the extent, so
 * it matches the lines last broken.
 */
#include "platform/ui/rendering/TextBlock.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tavik {

namespace {

constexpr int SHAPED_SIZE = 100;
constexpr qreal LINE_PITCH = 1.28 * SHAPED_SIZE;

} // namespace

TextBlock::TextBlock(QString text, QFont font, Qt::Alignment alignment) : alignment(alignment) {
    font.setPixelSize(SHAPED_SIZE);
    capHeight = QFontMetricsF(font).capHeight();

    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.setFont(font);
    layout.setText(text.replace(u'\n', QChar::LineSeparator));
}

void TextBlock::arrange(qreal fontSize, qreal wrapWidth) {
    scale = fontSize / SHAPED_SIZE;
    // At font size 50 the factor is 0.5, so a wrap width of 300 becomes 600 here.
    breakLines(wrapWidth / scale);
}

void TextBlock::balance() {
    const int lines = layout.lineCount();
    if (lines < 2)
        return;
    qreal enough = extent.width() + 1;
    qreal tooNarrow = enough / 2;
    // `enough` keeps the line count throughout. From a widest line of 800, the gap of 400.5 halves
    // four times, to about 25.
    while (enough - tooNarrow > SHAPED_SIZE / 2.0) {
        const qreal width = (enough + tooNarrow) / 2;
        breakLines(width);
        (layout.lineCount() > lines ? tooNarrow : enough) = width;
    }
    // The last width tried may have added a line.
    breakLines(enough);
}

qreal TextBlock::fontSize() const {
    return scale * SHAPED_SIZE;
}

void TextBlock::breakLines(qreal width) {
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    extent = {widest, capHeight + (layout.lineCount() - 1) * LINE_PITCH};
}

void TextBlock::draw(QPainter& painter) const {
    painter.scale(scale, scale);
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal x = alignedOffset(alignment, extent.width() - line.naturalTextWidth());
        // A line is placed by its top, so taking off the ascent puts its baseline on the pitch.
        line.draw(&painter, {x, capHeight + index * LINE_PITCH - line.ascent()});
    }
}

} // namespace tavik
