/*
 * Runs the screen of one level: taps on its pieces go out as events, and showLevel() and
 * showSolved() bring the results onto the screen. It has two layouts, chosen by isCompleted.
 * Unsolved, the answer stands midway between flag and keypad; solved, answer and description
 * scroll together between flag and footer. The solved parts are filled and prepared while the
 * level is still open. The variant data holds either a requested index or the level shown, so what
 * reads the level relies on setLevel() having run.
 */
#include "common/view/components/gameplay/Gameplay.h"

#include "ImageData.h"
#include "common/events/PlayEvents.h"
#include "common/events/ViewEvent.h"
#include "common/model/LevelModel.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/Shake.h"
#include "common/view/components/Toast.h"
#include "common/view/components/screens/IAPView.h"
#include "common/view/components/screens/LevelPackView.h"
#include "platform/ui/rendering/RenderCache.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

constexpr Metric KEYPAD_MARGIN = ofWidth(0.012);
constexpr Metric BLUR_HEIGHT = ofWidth(0.04, 0.040364583);
constexpr Metric DESCRIPTION_GAP = ofWidth(0.022);
constexpr Metric TOAST_CLEARANCE = ofWidth(0.02);

// A phone taller than the layout spreads the flag, the answer and the keypad over the extra height: the flag
// and the hint buttons come down by a third of it, and the keypad rises off the footer by a sixth.
qreal flagDrop() {
    return heightBeyondDesign() / 3;
}

qreal keypadLift() {
    return heightBeyondDesign() / 6;
}

Picture& addBlurStrip(Element& screen, const char* name, const char* picture) {
    auto& strip = screen.add<Picture>(name, ImageFactory::getImageClass(picture),
                                      QRectF(0, 0, screen.width(), BLUR_HEIGHT));
    // Stays hidden until the level is solved.
    strip.hide();
    return strip;
}

} // namespace

Gameplay::Gameplay(Data& data)
    : Screen(PlainViewSkin),
      tavik(add<Picture>("tavik", nullptr,
                         QRectF(gameTavikX, gameTavikY + flagDrop(), gameTavikWidth, gameTavikHeight))),
      descriptionAnswerBoxScroller(add<Scroller>("descriptionAnswerBoxScroller", boundingRect())),
      levelDescription(descriptionAnswerBoxScroller.content().add<LevelDescription>("levelDescription")),
      sprBlurUp(addBlurStrip(*this, "sprBlurUp", "BLUR_UP")),
      sprBlurDown(addBlurStrip(*this, "sprBlurDown", "BLUR_DOWN")),
      GamePlayNormalFooter(add<Footer>("GamePlayNormalFooter")),
      GamePlayHeader(add<MobileHeader>("GamePlayHeader")),
      answerSpace(descriptionAnswerBoxScroller.content().add<AnswerSpace>("answerSpace")),
      keypad(add<Keypad>("keypad")),
      GamePlayFooter(add<SolvedFooter>("GamePlayFooter")),
      hintButtons(add<HintButtons>("hintButtons")),
      popUps(add<GameplayPopUps>("popUps")),
      data(data) {
    hintButtons.setY(flagDrop());
    connectPieces();
}

void Gameplay::connectPieces() {
    // Makes a handler that wraps a piece's index into an event of the given type, so one lambda
    // serves signals that differ just in what they raise.
    const auto raising = [this](ViewEvent::Type type) {
        return [this, type](int index) { raise(ViewEvent{type, index}); };
    };

    // Connected first, so that show-letter mode is left before the tap is acted on.
    connect(&keypad, &Keypad::tileTapped, &answerSpace, &AnswerSpace::cleanShowLetterHintItems);
    connect(&hintButtons, &HintButtons::hintTapped, &answerSpace, &AnswerSpace::cleanShowLetterHintItems);

    connect(&keypad, &Keypad::tileTapped, this, raising(ViewEvent::KEYPAD_CLICKED));
    connect(&answerSpace, &AnswerSpace::letterBoxPressed, this, raising(ViewEvent::LETTERBOX_CLICKED));
    connect(&answerSpace, &AnswerSpace::placeholderTapped, this, raising(ViewEvent::PLACEHOLDER_CLICKED));
    connect(&hintButtons, &HintButtons::hintTapped, this, raising(ViewEvent::HINT_CLICKED));
    connect(&popUps, &GameplayPopUps::hintConfirmed, this, raising(ViewEvent::HINT_BOX_OK_CLICKED));
    connect(&popUps, &GameplayPopUps::socialServiceChosen, this,
            raising(ViewEvent::SOCIAL_DIALOGBOX_CLICKED));
    connect(&GamePlayFooter, &SolvedFooter::previousTapped, this,
            [this] { raise(ViewEvent{ViewEvent::PREVIOUS_CLICKED}); });
    connect(&GamePlayFooter, &SolvedFooter::nextTapped, this,
            [this] { raise(ViewEvent{ViewEvent::NEXT_CLICKED}); });

    connect(&hintButtons, &HintButtons::askFriendTapped, &popUps, &GameplayPopUps::displaySocialHelpBox);
    connect(&popUps, &GameplayPopUps::freeHintsRequested, this, [] { navigator().pushView<IAPView>(); });
    // The source is read at the time of the tap, so the picture belongs to the level then shown.
    tavik.onTap([this] { popUps.displayFocussedImage(presentTavikSource); });
}

void Gameplay::onViewActivate() {
    // A plain index in the variant is a request for that level. Otherwise a level has been shown
    // already, and the same one is loaded again.
    const int* requested = std::get_if<int>(&data);
    raise(LevelLoadEvent{LevelLoadEvent::BEGIN, requested ? *requested : level().index});
}

void Gameplay::onRemoving() {
    popUps.closeAll();
}

std::any Gameplay::createReturnObject() const {
    return GameplayResult{level().packIndex};
}

void Gameplay::updateNavigationView(int levelIndex) {
    navigator().replaceView<Gameplay>(levelIndex);
}

void Gameplay::showLevel(const LevelModel& level) {
    // Comes first, because the callback of the answer's animation reads the level from data.
    setLevel(level);
    initializeImage(level.index, level.packIndex);
    keypad.initializeKeypad(level.options, level.isCompleted);
    answerSpace.initializeAnswer(level.answer, level.renderString, level.isCompleted);
    // Follows the keypad and the answer, whose heights it reads. For a solved level the column is
    // aligned once more when the description has its text.
    setAlignment(level.isCompleted);
    GamePlayFooter.setCongratsText(level.index, level.difficulty);
    initializeLevelDescription(level.isCompleted, level.description());
    if (level.isCompleted) {
        withoutAnimateBringFinishedBox(level.index, level.isLastLevel, level.packIndex, level.wikilink);
        GamePlayFooter.setPointsLabel(level.difficulty);
    }
    animateAnswerSpace();
    positionBlurs();
    // A solved level already shows these parts, so there is nothing to prepare for later.
    if (!level.isCompleted)
        prepareSolvedDisplay(level);
}

void Gameplay::showSolved(const AnswerEvent& answer) {
    // std::get throws if data still holds a mere index, so showLevel() must have run. The change
    // also keeps the hint buttons away if the answer's entrance is still running, as its callback
    // checks this flag.
    std::get<ShownLevel>(data).isCompleted = true;
    keypad.hide();
    hintButtons.hide();
    animateAndBringFinishedBox();
    answerSpace.disableAnswerSpace();
    animateFinishedBox(answer.index, answer.isLastLevel, answer.packIndex, level().wikilink);
    animateLevelDescription(answer.description);
    GamePlayFooter.updatePointsLabel(answer.difficulty);
}

void Gameplay::setLevel(const LevelModel& level) {
    // Replaces a requested index, so a later activation asks for the level last shown.
    data = ShownLevel{level.index, level.packIndex, level.wikilink, level.isCompleted};
    GamePlayHeader.setTitleText(LevelPackView::packTitle(level.packIndex));
}

void Gameplay::initializeImage(int index, int packIndex) {
    // The key takes the pack before the level, the reverse of this method's parameters. It is kept
    // for the enlarged picture.
    presentTavikSource = ImageData::key(packIndex, index);
    tavik.setSource(ImageFactory::getLevelPicture(presentTavikSource));
}

void Gameplay::setAlignment(bool isCompleted) {
    if (isCompleted) {
        alignSolvedColumn();
    } else {
        // Placed before the answer, whose middle depends on it.
        keypad.setY(GamePlayNormalFooter.y() - KEYPAD_MARGIN - keypadLift() - keypad.height());
        const qreal middle = (tavik.geometry().bottom() + keypad.y()) / 2;
        // The empty inset is part of the height but should not count for the eye. With the flag
        // ending at 300 and the keypad at 700, an answer 100 high with an inset of 10 goes to 500
        // - 55 = 445; its boxes then span 455 to 545, centred on 500.
        answerSpace.setY(middle - (answerSpace.height() + AnswerSpace::topInset()) / 2);
        // A phone taller than the layout has the room to keep the answer below a wrong answer's toast.
        if (heightBeyondDesign() > 0) {
            const qreal under = Toast::area().bottom() + TOAST_CLEARANCE - answerSpace.y();
            const qreal room = keypad.y() - KEYPAD_MARGIN - answerSpace.geometry().bottom();
            // Moves down as far as the toast demands, but no further than the keypad's margin
            // allows: 30 wanted and 20 free gives 20. The inner max keeps the upper bound from
            // falling below the lower one, which std::clamp requires.
            answerSpace.moveBy(0, std::clamp(under, 0.0, std::max(0.0, room)));
        }
        // Has to follow the last move of the answer, since the flag's rectangle is mapped into the
        // answer's coordinates.
        answerSpace.keepClearOf(answerSpace.mapRectFromItem(&tavik, tavik.contentRect()));
    }
}

/// At the top of the area between the flag and the crest of the solved footer, which is the footer's top
/// edge. A column taller than the area scrolls in it, and ends a strip's height above the crest, so that
/// scrolled to its end the reference icon stands whole above the crest and the strip along it.
void Gameplay::alignSolvedColumn() {
    descriptionAnswerBoxScroller.setGeometry(descriptionArea());
    descriptionAnswerBoxScroller.setPaddingBottom(BLUR_HEIGHT);
    descriptionAnswerBoxScroller.scrollTo(0);
    // Leaves the inset out, so that the boxes themselves start right below the upper strip. With a
    // strip of 25 and an inset of 8 the element goes to 17 and its boxes begin at 25.
    answerSpace.setY(BLUR_HEIGHT - AnswerSpace::topInset());
    levelDescription.setY(answerSpace.geometry().bottom() + DESCRIPTION_GAP);
    positionBlurs();
}

/// It starts at the flag's own edge, since most flags leave room in their square, and ends at the crest, so
/// that nothing passes over the flag or under the footer.
QRectF Gameplay::descriptionArea() const {
    // The content rectangle is in the picture's own coordinates, hence the added y. The second
    // point is the lower right corner, not a size.
    return {QPointF(0, tavik.y() + tavik.contentRect().bottom()), QPointF(width(), GamePlayFooter.y())};
}

void Gameplay::positionBlurs() {
    const QRectF area = descriptionArea();
    // Both strips lie inside the area, along its upper and lower edge.
    sprBlurUp.setY(area.top());
    sprBlurDown.setY(area.bottom() - sprBlurDown.height());
}

void Gameplay::initializeLevelDescription(bool isCompleted, const QString& text) {
    descriptionAnswerBoxScroller.setScrollingOn(isCompleted);
    levelDescription.setVisible(isCompleted);
    if (isCompleted) {
        // Set before the column is aligned, so that the scroller works with the new text. An
        // unsolved level leaves the old text in place, hidden, until prepareSolvedDisplay()
        // replaces it.
        levelDescription.setText(text);
        alignSolvedColumn();
    }
}

void Gameplay::animateLevelDescription(const QString& text) {
    // Makes the description visible and puts it in place before the fade starts.
    initializeLevelDescription(true, text);
    levelDescription.fadeIn();
}

void Gameplay::withoutAnimateBringFinishedBox(int index, bool isLastLevel, int packIndex,
                                              const QString& wikilink) {
    // Shared by both ways to the solved state: a level opened as solved stops here, while a fresh
    // solve goes on to animate the footer's parts.
    levelDescription.setLink(wikilink);
    GamePlayNormalFooter.hide();
    GamePlayFooter.showFor(index, isLastLevel, packIndex);
    sprBlurUp.show();
    sprBlurDown.show();
}

void Gameplay::animateFinishedBox(int index, bool isLastLevel, int packIndex, const QString& wikilink) {
    withoutAnimateBringFinishedBox(index, isLastLevel, packIndex, wikilink);
    GamePlayFooter.animateParts();
}

void Gameplay::animateAnswerSpace() {
    answerSpace.animateAnswerSpace([this] {
        // Checked when the entrance ends rather than when it starts, since the level may have been
        // solved meanwhile.
        if (!level().isCompleted)
            hintButtons.setHintButtonsAnimation();
    });
}

void Gameplay::prepareSolvedDisplay(const LevelModel& level) {
    // The options are the keypad's letters, so whatever can be tapped in is prepared.
    answerSpace.prepareLetters(level.options);
    GamePlayHeader.prepareForASolve();
    levelDescription.setText(level.description());
    GamePlayFooter.prepareFor(level.index, level.isLastLevel, level.packIndex, level.difficulty);
    // These parts get their content above before the cache receives them, so that what is prepared
    // matches what a solve will show.
    for (QGraphicsItem* part :
         std::initializer_list<QGraphicsItem*>{&levelDescription, &sprBlurUp, &sprBlurDown, &GamePlayFooter})
        RenderCache::getInstance().prepare(*part);
}

void Gameplay::animateTavikImage() {
    // Passes the x from the layout and not the picture's present one, which may be off its place
    // while an earlier shake is running.
    shake(tavik, gameTavikX);
}

} // namespace tavik
