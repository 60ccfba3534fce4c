/*
 * Composes the banner, the emblems and the flag from shared motifs, badges and flag helpers.
 * Nothing is painted when a drawing is made: each one holds a function that is handed a painter
 * and a canvas size later, and works out its measures from that size. The banner, the mark and the
 * emblems are built on the first call and handed out by reference from then on, while each call to
 * flag makes a new drawing with its own remembered size.
 */
#include "common/view/art/Illustrations.h"

#include "common/view/art/Flags.h"
#include "common/view/art/Marks.h"
#include "common/view/art/Motifs.h"
#include "common/view/art/Palette.h"

#include <array>
#include <memory>

namespace tavik::art {

namespace {

void paintFreeHintsBanner(QPainter& painter, QSizeF size) {
    static constexpr std::array GLINTS{
        Sparkle{{-0.33, -0.07}, 0.036, WHITE}, Sparkle{{-0.385, -0.135}, 0.018, SUN},
        Sparkle{{-0.3, 0.12}, 0.016, LILAC},   Sparkle{{0.32, 0.08}, 0.032, WHITE},
        Sparkle{{0.385, 0.02}, 0.018, SUN},    Sparkle{{0.3, -0.14}, 0.02, LILAC}};
    // The height is a share of the width, and the stage below is scaled by the width, so x runs
    // from 0 to 1. An 800 by 400 canvas gives a height of 0.5.
    const qreal height = size.height() / size.width();
    const LocalFrame stage(painter, {}, size.width());
    // The curve touches the bottom edge only in the middle; at the sides it ends 0.06 higher,
    // which leaves the corners clear.
    painter.fillPath(valance(1, height - 0.06, height), PLUM);

    const LocalFrame middle(painter, {0.5, 0.49 * height}, 1);
    fillDisc(painter, {}, 0.41 * height, lightened(PLUM, 0.09f));
    fillDisc(painter, {}, 0.32 * height, lightened(PLUM, 0.2f));
    drawBulb(painter, {}, 0.48 * height, Bulb::Lit);
    drawSparkles(painter, GLINTS);
}

// The faint halo is as wide as the canvas is high, and the badge's disc covers the inner 0.8 of
// it.
Drawing emblem(Icon icon, QColor iconColor, QColor color) {
    return {[color, badge = roundBadge(icon, iconColor, color, 0.8)](QPainter& painter, QSizeF size) {
        fillDisc(painter, centreOf(size), size.height() / 2, faded(color, 0.18f));
        badge.paint(painter, size);
    }};
}

} // namespace

Drawing flag(QString smallFile, QString largeFile) {
    // Reading the size opens the file, and the layout asks for it often: it is read once, when first asked.
    const auto smallSize = [smallFile, known = std::make_shared<QSize>()] {
        // A file that cannot be read leaves the size empty, so the next call tries again.
        if (known->isEmpty())
            *known = pngSize(smallFile);
        return *known;
    };
    // This copy of smallSize and the one in content share a single remembered size, so whichever
    // runs first spares the other the read.
    const auto paint = [=, largeFile = std::move(largeFile)](QPainter& painter, QSizeF size) {
        const QSize small = smallSize();
        const QRect bounds = flagBounds(small, {{}, size});
        // A small file 320 wide serves bounds up to 320; at 321 the large file is read instead.
        // The proportions come from the small file in both cases, so the two files must have the
        // same shape.
        drawFlag(painter, pngImage(bounds.width() > small.width() ? largeFile : smallFile), bounds);
    };
    const auto content = [=](QSizeF size) -> QRectF { return flagBounds(smallSize(), {{}, size}); };
    return {paint, content};
}

const Drawing& freeHintsBanner() {
    static const Drawing drawing{paintFreeHintsBanner};
    return drawing;
}

const Drawing& languageMark() {
    static const Drawing drawing = glyph({"translate"}, PLUM, 0.8);
    return drawing;
}

const Drawing& trophyEmblem() {
    static const Drawing drawing = emblem({"trophy-fill"}, SUN, BLUE);
    return drawing;
}

const Drawing& giftEmblem() {
    static const Drawing drawing = emblem({"gift-fill"}, SUN, PLUM);
    return drawing;
}

const Drawing& starEmblem() {
    static const Drawing drawing = emblem({"star-fill"}, SUN, TEAL);
    return drawing;
}

const Drawing& clipboardEmblem() {
    static const Drawing drawing = emblem({"clipboard2-check-fill"}, WHITE, BLUE);
    return drawing;
}

} // namespace tavik::art
