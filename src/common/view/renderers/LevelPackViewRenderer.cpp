/*
 * Builds a level's tile from its summary: picture, tick and a strip of stars whose place and width
 * depend on the difficulty. Everything is fixed at construction, so a level solved later needs a
 * new tile.
 */
#include "common/view/renderers/LevelPackViewRenderer.h"

#include "ImageData.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/LayoutFactory.h"
#include "platform/ui/controls/Picture.h"

#include <array>

namespace tavik {

using namespace LayoutFactory;

namespace {

struct StarStrip {
    Metric x;
    Metric width;
};

// Ordered by difficulty, one strip for each of the levels 1 to 4.
constexpr std::array STAR_STRIPS{
    StarStrip{levelsStarsDiff1ImageX, levelsStarsDiff1ImageWidth},
    StarStrip{levelsStarsDiff2ImageX, levelsStarsDiff2ImageWidth},
    StarStrip{levelsStarsDiff3ImageX, levelsStarsDiff3ImageWidth},
    StarStrip{levelsStarsDiff4ImageX, levelsStarsDiff4ImageWidth},
};

} // namespace

LevelPackViewRenderer::LevelPackViewRenderer(const LevelSummaryVO& level)
    : Element({0, 0, levelsRendererWidth, levelsRendererHeight}) {
    add<Picture>("icon", ImageFactory::getLevelPicture(ImageData::key(level.packIndex, level.index)),
                 QRectF(levelsTavikImageX, levelsTavikImageY, levelsTavikImageWidth, levelsTavikImageHeight));

    auto& tick =
        add<Picture>("tick", ImageFactory::getImageClass("IMG_BKG_TICKMARK"),
                     QRectF(levelsTickImageX, levelsTickImageY, levelsTickImageWidth, levelsTickImageHeight));
    tick.setVisible(level.isCompleted);

    // Difficulty counts from 1 and the array from 0. A value outside 1 to 4 makes at() throw
    // std::out_of_range.
    const StarStrip& strip = STAR_STRIPS.at(level.difficulty - 1);
    // At difficulty 3, a solved level gives IMG_SPR_STAR3 and an unsolved one IMG_SPR_ALPHASTAR3.
    const QString stars =
        (level.isCompleted ? "IMG_SPR_STAR" : "IMG_SPR_ALPHASTAR") + QString::number(level.difficulty);
    add<Picture>("stars", ImageFactory::getImageClass(stars),
                 QRectF(strip.x, levelsStarsImageY, strip.width, levelsStarsImageHeight));
}

} // namespace tavik
