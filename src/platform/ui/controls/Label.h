#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/rendering/TextBlock.h"
#include "platform/ui/rendering/Typefaces.h"

#include <optional>

namespace tavik {

struct TextStyle {
    std::string_view fontFamily;
    qreal fontSize = 0;
    QColor color;
    FontWeight fontWeight = FontWeight::Normal;
    Qt::Alignment textAlign = Qt::AlignHCenter;
    /// Sentences wrap, and then have to fit the height of their box too, if it has one.
    bool wraps = false;
};

/// A text, centred on the height of its box unless it is aligned to the top. The box places the text
/// and never cuts it: a text that is too large for its room shrinks.
class Label : public Element {
    Q_OBJECT

public:
    Label(const TextStyle& style, const QRectF& box, const QString& text = {});

    QString text() const { return content; }
    void setText(const QString& text);
    const TextStyle& style() const { return look; }
    void setColor(const QColor& color);

    /// Lets the text take this width, whatever the width of its box.
    void setRoom(qreal width);
    /// Gives the box the height that the text needs at its full size.
    void takeHeightOfText();

    /// Where the letters are, from the top of the capitals to the last baseline.
    QRectF textRect() const { return letters; }
    /// False when the text had to shrink so far that it is hard to read.
    bool fits() const;
    /// Renders another text as this label would show it in that colour, so that showing it later only
    /// copies pixels.
    void prepareText(const QString& text, const QColor& color) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void onResized() override { arrange(); }

private:
    void arrange();
    qreal roomWidth() const { return room.value_or(width()); }
    qreal heightNeeded() const;
    bool overflows() const;

    TextStyle look;
    QString content;
    std::optional<qreal> room;
    std::optional<TextBlock> block;
    QRectF letters;
};

} // namespace tavik
