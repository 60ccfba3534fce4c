#pragma once

#include <QFont>
#include <QRectF>
#include <QTextLayout>

namespace tavik {

/// Where something starts that is narrower than its room by `spare`.
inline qreal alignedOffset(Qt::Alignment alignment, qreal spare) {
    if (alignment.testFlag(Qt::AlignHCenter))
        return spare / 2;
    return alignment.testFlag(Qt::AlignRight) ? spare : 0;
}

/// Lines of text set at a given font size. The glyphs are shaped at one large size and scaled, which
/// allows fractional sizes and gives the same line breaks at any zoom.
class TextBlock {
public:
    TextBlock(QString text, QFont font, Qt::Alignment alignment);

    /// Sets the text again. Lines break at line feeds, and between words to stay within the width.
    void arrange(qreal fontSize, qreal wrapWidth);
    /// Narrows the block as far as it goes without another line, so that no word is left dangling.
    void balance();

    /// From the top of the first line's capitals to the last line's baseline.
    QSizeF size() const { return extent * scale; }
    qreal fontSize() const;

    /// With the top left corner of size() at the origin.
    void draw(QPainter& painter) const;

private:
    void breakLines(qreal width);

    QTextLayout layout;
    Qt::Alignment alignment;
    qreal capHeight;
    qreal scale = 1;
    QSizeF extent;
};

} // namespace tavik
