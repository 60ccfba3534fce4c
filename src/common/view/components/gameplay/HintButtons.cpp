/*
 * Builds the hint buttons once, in the constructor, and turns their taps into signals without
 * spending or checking any hints itself. Paid hints share hintTapped(), told apart by their kind,
 * while asking a friend has a signal of its own. The whole element stays hidden until
 * setHintButtonsAnimation() runs.
 */
#include "common/view/components/gameplay/HintButtons.h"

#include "common/view/constants/Sounds.h"
#include "common/view/skins/GameplaySkins.h"
#include "platform/ui/Timeline.h"
#include "vos/ConfigVO.h"
#include "vos/GameType.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

// The fade ends here rather than at 1, so the buttons stay slightly translucent.
constexpr qreal SHOWN_ALPHA = 0.9;
constexpr Timing FADE_IN{.seconds = 0.5, .ease = QEasingCurve::Linear};

} // namespace

HintButtons::HintButtons() {
    addButton("socialHelpButton", SocialHelpHintButtonSkin, gameAskHintX, gameAskHintY).onTap([this] {
        emit askFriendTapped();
    });
    addPaidHint(ConfigVO::SHOW_CLUE_ONE_HINT_INDEX, "sentenceClueOneButton", SentenceClueOneHintButtonSkin,
                gameBtnClueOneX, gameBtnClueOneY);
    // The flag franchise gets no second clue button, so hintTapped() is never emitted with that
    // kind there.
    if (!GameType::isFlagFranchise())
        addPaidHint(ConfigVO::SHOW_CLUE_TWO_HINT_INDEX, "sentenceClueTwoButton",
                    SentenceClueTwoHintButtonSkin, gameBtnClueTwoX, gameBtnClueTwoY);
    addPaidHint(ConfigVO::REMOVE_LETTER_HINT_INDEX, "removeLetterButton", RemoveLetterHintButtonSkin,
                gameBtnRemoveLetterX, gameBtnRemoveLetterY);
    addPaidHint(ConfigVO::SHOW_LETTER_HINT_INDEX, "showLetterButton", ShowHintButtonSkin, gameBtnShowLetterX,
                gameBtnShowLetterY);
    addPaidHint(ConfigVO::COMPLETE_ANSWER_HINTS_INDEX, "completeAnswerHintButton", AnswerHintButtonSkin,
                gameBtnCompleteSolX, gameBtnCompleteSolY);
    hide();
}

Button& HintButtons::addButton(const char* name, const StateButtonSkin& skinClass, qreal x, qreal y) {
    auto& button = add<Button>(name, skinClass, Sounds::buttonClickSound);
    button.setGeometry({x, y, gameHintWidth, gameHintHeight});
    return button;
}

void HintButtons::addPaidHint(int kind, const char* name, const StateButtonSkin& skinClass, qreal x,
                              qreal y) {
    // The kind is captured by value because the tap comes long after this call has returned.
    addButton(name, skinClass, x, y).onTap([this, kind] { emit hintTapped(kind); });
}

void HintButtons::setHintButtonsAnimation() {
    // The fade changes only alpha, so without show() the buttons would stay hidden by the
    // constructor's hide().
    show();
    Timeline::create(*this).fromTo(*this, Properties::ALPHA, 0, SHOWN_ALPHA, FADE_IN).play();
}

} // namespace tavik
