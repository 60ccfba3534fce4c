/*
 * Builds a pack's card in one of two forms, chosen once in the constructor by the number of
 * answers still required. An open card shows points, solved levels, a progress bar and a start
 * button that raises tapped. A locked card states what it needs and answers a tap with a shake
 * alone. The card does not change form later, so an unlocked pack needs a new one.
 */
#include "common/view/renderers/LevelPacksViewRenderer.h"

#include "common/utilities/Arithmetic.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/Shake.h"
#include "common/view/constants/ResourceStrings.h"
#include "common/view/renderers/LevelPackProgressBar.h"
#include "common/view/skins/ScreenSkins.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

// Keeps the typeface and colour of the card texts the same; callers vary the size, and the
// alignment where needed.
constexpr LabelStyle cardText(double size) {
    return {StyleValues::HERO_FONT, ofWidth(size), StyleValues::WHITE_COLOR};
}

constexpr LabelStyle FIGURE = cardText(0.0525);
constexpr LabelStyle PERCENTAGE = cardText(0.041667).aligned(Qt::AlignHCenter | Qt::AlignTop);
constexpr Metric PERCENTAGE_WIDTH = ofWidth(0.083334);
constexpr LabelStyle LOCKED_TITLE = cardText(0.053125);
constexpr LabelStyle LOCKED_LEVEL = cardText(0.046875);
constexpr qreal LOCKED_LEVEL_ALPHA = 0.75;

} // namespace

LevelPacksViewRenderer::LevelPacksViewRenderer(const PackSummaryVO& pack) {
    // Zero means that nothing more is required, so the pack is open.
    if (pack.levelsRequiredToUnlock == 0)
        buildOpenCard(pack);
    else
        buildLockedCard(pack);
}

void LevelPacksViewRenderer::buildOpenCard(const PackSummaryVO& pack) {
    // The base element starts without a size here, so this must come before boundingRect() is used
    // for the background.
    setSize({packBkgWidth, packBkgHeight});
    add<Picture>("bkgUnlockedImage", ImageFactory::getImageClass("LP" + QString::number(pack.packIndex)),
                 boundingRect());

    add<Label>("pointsHeader", FIGURE,
               QRectF(packPointsHeaderX, packPointsHeaderY, packPointsHeaderWidth, packPointsHeaderHeight),
               localised(ResourceStrings::PACKS_POINTS_HEADER));
    add<Label>("pointsData", FIGURE,
               QRectF(packPointsValueX, packPointsValueY, packPointsValueWidth, packPointsValueHeight),
               QString::number(pack.points));
    add<Label>("taviksHeader", FIGURE,
               QRectF(packTaviksHeaderX, packTaviksHeaderY, packTaviksHeaderWidth, packTaviksHeaderHeight),
               localised(ResourceStrings::PACKS_TAVIKS_HEADER));
    // With 7 of 20 levels solved this reads 7/20.
    add<Label>("taviksData", FIGURE,
               QRectF(packTaviksValueX, packTaviksValueY, packTaviksValueWidth, packTaviksValueHeight),
               QString("%1/%2").arg(pack.completedLevels).arg(pack.totalLevels));
    addProgress(pack);

    auto& startButton = add<Button>("startButton", PackStartBtnSkin, std::nullopt,
                                    localised(ResourceStrings::PACKS_START_BTN));
    startButton.setPos(packStartBtnX, packStartBtnY);
    // The card itself gets no tap handler in this form; a tap counts only on the button, which
    // passes it on as the card's own signal.
    startButton.onTap([this] { emit tapped(); });
}

void LevelPacksViewRenderer::addProgress(const PackSummaryVO& pack) {
    // Bar and percentage share this rectangle, so moving the bar moves the figure with it.
    const QRectF bar(packProgressBarX, packProgressBarY, packProgressBarWidth, packProgressBarHeight);
    add<LevelPackProgressBar>("progressBar", QString::number(pack.packIndex), bar)
        .setValue(pack.completedLevels, pack.totalLevels);

    // Half the box width is taken off the bar's centre to centre the text. For a bar from 10 to
    // 110 and a box 20 wide, the box runs from 50 to 70.
    const QRectF box(bar.center().x() - PERCENTAGE_WIDTH / 2, bar.y() + completionPercentPosConst,
                     PERCENTAGE_WIDTH, bar.height());
    add<Label>("percentage", PERCENTAGE, box,
               QString::number(completionPercentage(pack.completedLevels, pack.totalLevels)) + u'%')
        .setRoom(bar.width());
}

void LevelPacksViewRenderer::buildLockedCard(const PackSummaryVO& pack) {
    // Locked cards have measures of their own, and the size must again be set before the
    // background asks for boundingRect().
    setSize({lockedPackBkgWidth, lockedPackBkgHeight});
    auto& background =
        add<Picture>("bkgLockedImage", ImageFactory::getImageClass("LLP" + QString::number(pack.packIndex)),
                     boundingRect());
    // No tapped signal is raised, so a locked pack cannot be opened from here. The handler refers
    // to the picture itself, not to a local copy, and so remains valid after this method returns
    // while the picture lives.
    onTap([&background] { shake(background, 0); });

    add<Label>(
        "lockedPackTitle", LOCKED_TITLE,
        QRectF(packBkgLockedTitleX, packBkgLockedTitleY, packBkgLockedTitleWidth, packBkgLockedTitleHeight),
        QString("Answer %1 Taviks to Unlock").arg(pack.levelsRequiredToUnlock));
    // Pack indexes start at 0 but the player counts from 1: index 2 reads Level 3, while its
    // picture key stays LLP2.
    auto& number = add<Label>(
        "lockedPackReqLevels", LOCKED_LEVEL,
        QRectF(packBkgLockedLevelX, packBkgLockedLevelY, packBkgLockedLevelWidth, packBkgLockedLevelHeight),
        QString("Level %1").arg(pack.packIndex + 1));
    number.setOpacity(LOCKED_LEVEL_ALPHA);
}

} // namespace tavik
