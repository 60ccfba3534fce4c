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
#include "platform/ui/Timeline.h"
#include "platform/ui/rendering/RenderCache.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

constexpr Metric KEYPAD_MARGIN = ofWidth(0.012);
constexpr Metric BLUR_HEIGHT = ofWidth(0.04, 0.040364583);
constexpr Metric DESCRIPTION_GAP = ofWidth(0.022);
constexpr Metric HEADER_CLEARANCE = ofWidth(0.012);
constexpr Metric TOAST_CLEARANCE = ofWidth(0.02);
constexpr qreal SMALLEST_FLAG = 0.6; // Of its size, before a solved column scrolls instead.
constexpr Timing GLIDE_TO_REST{.seconds = 0.6, .ease = QEasingCurve::InOutQuad};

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
    tavik.onTap([this] { popUps.displayFocussedImage(presentTavikSource); });
    // A solved column that scrolls takes the flag along.
    connect(&descriptionAnswerBoxScroller.content(), &QGraphicsObject::yChanged, this, [this] {
        if (flagScrolls)
            tavik.setY(flagY + descriptionAnswerBoxScroller.content().y());
    });
}

void Gameplay::onViewActivate() {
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
    setLevel(level);
    initializeImage(level.index, level.packIndex);
    keypad.initializeKeypad(level.options, level.isCompleted);
    answerSpace.initializeAnswer(level.answer, level.renderString, level.isCompleted);
    setAlignment(level.isCompleted);
    GamePlayFooter.setCongratsText(level.index, level.difficulty);
    initializeLevelDescription(level.isCompleted, level.description());
    if (level.isCompleted) {
        withoutAnimateBringFinishedBox(level.index, level.isLastLevel, level.packIndex, level.wikilink);
        GamePlayFooter.setPointsLabel(level.difficulty);
    }
    animateAnswerSpace();
    positionBlurs();
    if (!level.isCompleted)
        prepareSolvedDisplay(level);
}

void Gameplay::showSolved(const AnswerEvent& answer) {
    std::get<ShownLevel>(data).isCompleted = true;
    keypad.hide();
    hintButtons.hide();
    animateAndBringFinishedBox();
    answerSpace.disableAnswerSpace();
    animateFinishedBox(answer.index, answer.isLastLevel, answer.packIndex, level().wikilink);
    isBeingSolved = true;
    animateLevelDescription(answer.description);
    isBeingSolved = false;
    GamePlayFooter.updatePointsLabel(answer.difficulty);
}

void Gameplay::setLevel(const LevelModel& level) {
    data = ShownLevel{level.index, level.packIndex, level.wikilink, level.isCompleted};
    GamePlayHeader.setTitleText(LevelPackView::packTitle(level.packIndex));
}

void Gameplay::initializeImage(int index, int packIndex) {
    presentTavikSource = ImageData::key(packIndex, index);
    tavik.setSource(ImageFactory::getLevelPicture(presentTavikSource));
}

void Gameplay::setAlignment(bool isCompleted) {
    if (isCompleted) {
        fitSolvedColumn();
    } else {
        keypad.setY(GamePlayNormalFooter.y() - KEYPAD_MARGIN - keypadLift() - keypad.height());
        const qreal middle = (tavik.geometry().bottom() + keypad.y()) / 2;
        answerSpace.setY(middle - (answerSpace.height() + AnswerSpace::topInset()) / 2);
        // A phone taller than the layout has the room to keep the answer below a wrong answer's toast.
        if (heightBeyondDesign() > 0) {
            const qreal under = Toast::area().bottom() + TOAST_CLEARANCE - answerSpace.y();
            const qreal room = keypad.y() - KEYPAD_MARGIN - answerSpace.geometry().bottom();
            answerSpace.moveBy(0, std::clamp(under, 0.0, std::max(0.0, room)));
        }
        answerSpace.keepClearOf(answerSpace.mapRectFromItem(&tavik, tavik.contentRect()));
    }
}

/// Between the flag and the crest of the solved footer, which is the footer's top edge. A column that is
/// too tall first lifts the flag into the empty margin of its square, then moves its answer closer to the
/// flag, then shrinks the flag; one that is too tall even so scrolls from under the header with the flag, so
/// that no part passes under another. On a phone taller than the layout, what is left over is shared.
void Gameplay::fitSolvedColumn() {
    const QRectF square(gameTavikX, gameTavikY + flagDrop(), gameTavikWidth, gameTavikHeight);
    tavik.setGeometry(square);
    const QRectF flag = tavik.contentRect();
    const qreal headerBottom = GamePlayHeader.geometry().bottom();
    const qreal lift = std::max(0.0, square.y() + flag.top() - headerBottom - HEADER_CLEARANCE);
    const qreal column =
        answerSpace.height() - AnswerSpace::topInset() + DESCRIPTION_GAP + levelDescription.height();
    const qreal room = GamePlayFooter.y() - square.y() - flag.bottom();

    qreal overflow = BLUR_HEIGHT + column - room;
    const qreal lifted = std::clamp(overflow, 0.0, lift);
    overflow -= lifted;
    const qreal closer = std::clamp(overflow, 0.0, BLUR_HEIGHT - DESCRIPTION_GAP);
    overflow -= closer;
    const bool shrinks = overflow > 0 && overflow <= (1 - SMALLEST_FLAG) * flag.height();
    flagScrolls = overflow > 0 && !shrinks;
    if (shrinks) { // About the top of the flag, by a whole pixel more, since the flag keeps to whole pixels.
        const QSizeF size = square.size() * (1 - (std::ceil(overflow) + 1) / flag.height());
        tavik.setGeometry({square.center().x() - size.width() / 2, 0, size.width(), size.height()});
        tavik.setY(square.y() + flag.top() - tavik.contentRect().top());
        overflow -= square.y() + flag.bottom() - tavik.y() - tavik.contentRect().bottom();
    }
    tavik.moveBy(0, -lifted);

    qreal answerGap = BLUR_HEIGHT - closer;
    // Where the column leaves room, the toast that a solve brings fades out beneath the flag, not over the
    // answer or the description. A taller phone shares the rest as it does on the gameplay screen: the
    // column rises off the footer as the keypad does, and stands in the middle of what is left. There the
    // column rests in the toast's band once no toast shows: a level solved earlier opens so, and one just
    // solved glides there when its toast has gone.
    const qreal toastFree =
        Toast::area().bottom() + TOAST_CLEARANCE - (tavik.y() + tavik.contentRect().bottom());
    const qreal spare = std::max(0.0, -overflow);
    const auto shared = [&](qreal held) {
        return held + (spare - held - std::min(keypadLift(), spare - held)) / 2;
    };
    const qreal underToast = std::clamp(toastFree - answerGap, 0.0, spare);
    const qreal clearOfToast = answerGap + (heightBeyondDesign() > 0 ? shared(underToast) : underToast);
    const qreal resting = heightBeyondDesign() > 0 ? answerGap + shared(0) : clearOfToast;
    answerGap = isBeingSolved ? clearOfToast : resting;

    const QRectF area = descriptionArea();
    const qreal columnTop = tavik.y() + tavik.contentRect().bottom() - area.top();
    descriptionAnswerBoxScroller.setGeometry(area);
    descriptionAnswerBoxScroller.setPaddingBottom(flagScrolls ? BLUR_HEIGHT : 0);
    descriptionAnswerBoxScroller.scrollTo(0);
    flagY = tavik.y();
    answerSpace.setY(columnTop + answerGap - AnswerSpace::topInset());
    levelDescription.setY(answerSpace.geometry().bottom() + DESCRIPTION_GAP);
    if (const qreal rise = answerGap - resting; rise > 0) {
        Timeline::create(descriptionAnswerBoxScroller, 1, Toast::lifetime())
            .to(answerSpace, Properties::Y, answerSpace.y() - rise, GLIDE_TO_REST)
            .to(levelDescription, Properties::Y, levelDescription.y() - rise, GLIDE_TO_REST)
            .play();
    }
    sprBlurUp.setVisible(flagScrolls);
    sprBlurDown.setVisible(flagScrolls);
    positionBlurs();
}

/// It starts at the flag's own edge, since most flags leave room in their square, or under the header where
/// the flag scrolls too, and ends at the crest, so that nothing passes under the footer.
QRectF Gameplay::descriptionArea() const {
    const qreal top =
        flagScrolls ? GamePlayHeader.geometry().bottom() : tavik.y() + tavik.contentRect().bottom();
    return {QPointF(0, top), QPointF(width(), GamePlayFooter.y())};
}

void Gameplay::positionBlurs() {
    const QRectF area = descriptionArea();
    sprBlurUp.setY(area.top());
    sprBlurDown.setY(area.bottom() - sprBlurDown.height());
}

void Gameplay::initializeLevelDescription(bool isCompleted, const QString& text) {
    descriptionAnswerBoxScroller.setScrollingOn(isCompleted);
    levelDescription.setVisible(isCompleted);
    if (isCompleted) {
        levelDescription.setText(text);
        fitSolvedColumn();
    }
}

void Gameplay::animateLevelDescription(const QString& text) {
    initializeLevelDescription(true, text);
    levelDescription.fadeIn();
}

void Gameplay::withoutAnimateBringFinishedBox(int index, bool isLastLevel, int packIndex,
                                              const QString& wikilink) {
    levelDescription.setLink(wikilink);
    GamePlayNormalFooter.hide();
    GamePlayFooter.showFor(index, isLastLevel, packIndex);
}

void Gameplay::animateFinishedBox(int index, bool isLastLevel, int packIndex, const QString& wikilink) {
    withoutAnimateBringFinishedBox(index, isLastLevel, packIndex, wikilink);
    GamePlayFooter.animateParts();
}

void Gameplay::animateAnswerSpace() {
    answerSpace.animateAnswerSpace([this] {
        if (!level().isCompleted)
            hintButtons.setHintButtonsAnimation();
    });
}

void Gameplay::prepareSolvedDisplay(const LevelModel& level) {
    answerSpace.prepareLetters(level.options);
    GamePlayHeader.prepareForASolve();
    levelDescription.setText(level.description());
    GamePlayFooter.prepareFor(level.index, level.isLastLevel, level.packIndex, level.difficulty);
    for (QGraphicsItem* part :
         std::initializer_list<QGraphicsItem*>{&levelDescription, &sprBlurUp, &sprBlurDown, &GamePlayFooter})
        RenderCache::getInstance().prepare(*part);
}

void Gameplay::animateTavikImage() {
    shake(tavik, gameTavikX);
}

} // namespace tavik
