/*
 * Shows the footer of a solved level and animates its parts. A level opened as solved needs only
 * showFor() and the label setters; for one still being played, prepareFor() fills in the
 * neighbours and points while the footer is hidden, and animateParts() later brings the parts in.
 * Both ways lead through showNeighbours(), so the pictures and the ends of the pack are handled
 * alike. A tap on a neighbour only emits a signal, and changing the level is left to the receiver.
 */
#include "common/view/components/gameplay/SolvedFooter.h"

#include "ImageData.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/GameplaySkins.h"
#include "platform/ui/Timeline.h"
#include "vos/ConfigVO.h"

namespace tavik {

namespace {

constexpr Metric SIDE_MARGIN = ofWidth(0.04);
constexpr Metric BOTTOM_MARGIN = ofWidth(0.03);
constexpr Metric FLAG_WIDTH = ofWidth(0.17);
constexpr Metric FLAG_HEIGHT = ofWidth(0.11);
constexpr Metric FLAG_GAP = ofWidth(0.02, 0.014);

constexpr LabelStyle CONGRATS{StyleValues::HERO_FONT, ofWidth(0.092, 0.082), art::SUN};
constexpr Metric CONGRATS_WIDTH = ofWidth(0.72);
constexpr Metric CONGRATS_Y = ofWidth(0.065, 0.045);
constexpr LabelStyle POINTS{"MyriadProBold", ofWidth(0.058), StyleValues::WHITE_COLOR};
constexpr Metric POINTS_WIDTH = ofWidth(0.44);
constexpr Metric POINTS_Y = ofWidth(0.255, 0.215);
constexpr Metric LINE_HEIGHT = ofWidth(0.1);

constexpr qreal TIME_SCALE = 3;
constexpr qreal ENTRY_SECONDS = 1.2;
constexpr qreal ENTRY_SCALE = 1.5;
constexpr qreal ENTRY_DEPTH = -50;
constexpr Metric NEXT_SLIDE = ofWidth(0.09375);

} // namespace

// The next group is placed from the right edge by its own width: in a footer 1000 wide, with a
// margin of 40 and a button of 200, it starts at 760.
SolvedFooter::SolvedFooter()
    : Footer(GamePlayFooterSkin),
      congratsLabel(
          add<Label>("congratsLabel", CONGRATS, QRectF(0, CONGRATS_Y, CONGRATS_WIDTH, LINE_HEIGHT))),
      pointsLabel(add<Label>("pointsLabel", POINTS, QRectF(0, POINTS_Y, POINTS_WIDTH, LINE_HEIGHT))),
      previous(
          addNeighbour("previous", GamePlayPreviousButtonSkin, SIDE_MARGIN, &SolvedFooter::previousTapped)),
      next(addNeighbour("next", GamePlayNextButtonSkin, width() - SIDE_MARGIN - GamePlayNextButtonSkin.width,
                        &SolvedFooter::nextTapped)) {
    congratsLabel.centreHorizontally();
    pointsLabel.centreHorizontally();
    hide();
}

SolvedFooter::Neighbour SolvedFooter::addNeighbour(const QByteArray& name, const StateButtonSkin& skinClass,
                                                   qreal x, void (SolvedFooter::*signal)()) {
    // The group is exactly as high as picture, gap and button together, and is placed upwards from
    // the footer's bottom. With a footer 400 high, a margin of 30 and a group of 170, its top lies
    // at 200.
    const qreal groupHeight = FLAG_HEIGHT + FLAG_GAP + skinClass.height;
    auto& group = add<Element>(name + "ButtonGroup", QRectF(x, height() - BOTTOM_MARGIN - groupHeight,
                                                            skinClass.width, groupHeight));
    // The picture has no source yet; showLevel() sets it once the neighbouring level is known.
    auto& tavik = group.add<Picture>(name + "Tavik", nullptr, QRectF(0, 0, FLAG_WIDTH, FLAG_HEIGHT));
    auto& button = group.add<Button>(name + "Button", skinClass, Sounds::buttonClickSound);
    tavik.centreHorizontally();
    button.setY(FLAG_HEIGHT + FLAG_GAP);
    // Picture and button emit the same signal, so a tap on either has the same effect.
    tavik.onTap(std::bind_front(signal, this));
    button.onTap(std::bind_front(signal, this));
    return {group, tavik};
}

void SolvedFooter::Neighbour::showLevel(bool exists, int packIndex, int index) const {
    // Hiding the group takes the picture and its button away together, so a neighbour that doesn't
    // exist can't be tapped.
    group.setVisible(exists);
    tavik.setSource(ImageFactory::getLevelPicture(ImageData::key(packIndex, index)));
}

void SolvedFooter::setCongratsText(int index, int difficulty) {
    // Difficulties count from 1, while the lists of words count from 0.
    const auto& words = ConfigVO::CONGRATS_TEXT.at(difficulty - 1);
    // Adding the index varies the word between levels of equal difficulty, and the remainder keeps
    // it within the list. With difficulty 2, index 5 and four words, 7 % 4 picks the word at 3.
    const QByteArray word = words[(difficulty + index) % words.size()];
    // The word serves as a key in lower case; only its translation is put in capitals.
    congratsLabel.setText(localised("gameplayScreen." + word.toLower()).toUpper() + u'!');
}

void SolvedFooter::setPointsLabel(int difficulty) {
    pointsLabel.setText("Points +" + QString::number(difficulty));
}

void SolvedFooter::updatePointsLabel(int difficulty) {
    pointsLabel.setText("Points: +" + QString::number(difficulty));
}

// The points and the praise are not touched here and have to be set separately.
void SolvedFooter::showFor(int index, bool isLastLevel, int packIndex) {
    show();
    showNeighbours(index, isLastLevel, packIndex);
}

void SolvedFooter::prepareFor(int index, bool isLastLevel, int packIndex, int difficulty) {
    showNeighbours(index, isLastLevel, packIndex);
    updatePointsLabel(difficulty);
}

void SolvedFooter::showNeighbours(int index, bool isLastLevel, int packIndex) const {
    // Levels count from 0 within the pack, so index 0 has no previous one. The last level can't be
    // told from the index, hence the flag.
    previous.showLevel(index > 0, packIndex, index - 1);
    next.showLevel(!isLastLevel, packIndex, index + 1);
}

void SolvedFooter::animateParts() {
    using namespace Properties;
    // The entries overlap: before the time scale applies, the praise runs from 0.5 to 1.7, the
    // points from 0.7 to 1.9 and the neighbours from 0.9 to 2.1.
    constexpr Timing CONGRATS_ENTRY{0.5, ENTRY_SECONDS};
    constexpr Timing POINTS_ENTRY{0.7, ENTRY_SECONDS};
    constexpr Timing NEIGHBOUR_ENTRY{0.9, ENTRY_SECONDS};

    Timeline& timeline = Timeline::create(*this, TIME_SCALE);
    // Returns the timeline so that a part can chain further properties with the same timing.
    const auto bringIn = [&](Element& part, Timing timing) -> Timeline& {
        return timeline.from(part, ALPHA, 0, timing).from(part, SCALE_X, ENTRY_SCALE, timing);
    };
    bringIn(congratsLabel, CONGRATS_ENTRY)
        .from(congratsLabel, SCALE_Y, ENTRY_SCALE, CONGRATS_ENTRY)
        .from(congratsLabel, Z, ENTRY_DEPTH, CONGRATS_ENTRY);
    bringIn(pointsLabel, POINTS_ENTRY);
    bringIn(previous.group, NEIGHBOUR_ENTRY).from(previous.group, Z, ENTRY_DEPTH, NEIGHBOUR_ENTRY);
    // Only the next group also slides, starting to the left of its place and moving right into it.
    // The start is taken from its current x, so the group must already be in its final position.
    bringIn(next.group, NEIGHBOUR_ENTRY)
        .from(next.group, Z, ENTRY_DEPTH, NEIGHBOUR_ENTRY)
        .from(next.group, X, next.group.x() - NEXT_SLIDE, NEIGHBOUR_ENTRY);
    timeline.play();
}

} // namespace tavik
