#pragma once

#include "common/view/components/Screen.h"
#include "common/view/components/bars/MobileHeader.h"
#include "common/view/components/gameplay/AnswerSpace.h"
#include "common/view/components/gameplay/GameplayPopUps.h"
#include "common/view/components/gameplay/HintButtons.h"
#include "common/view/components/gameplay/Keypad.h"
#include "common/view/components/gameplay/LevelDescription.h"
#include "common/view/components/gameplay/SolvedFooter.h"
#include "platform/ui/controls/Scroller.h"

#include <variant>

namespace tavik {

class LevelModel;
struct AnswerEvent;

/// What the gameplay screen hands to the screen below when it is popped.
struct GameplayResult {
    int packIndex = 0;
};

/// The screen on which one level is played. It lays out its pieces and turns what they report into
/// events; its mediator tells it what to show.
class Gameplay : public Screen {
    Q_OBJECT

public:
    /// What the screen keeps of the level that has loaded, which the model may outlive or not.
    struct ShownLevel {
        int index = 0;
        int packIndex = 0;
        QString wikilink;
        bool isCompleted = false;
    };
    /// The index of a level of the active pack, and once that level has loaded, what is kept of it.
    using Data = std::variant<int, ShownLevel>;

    explicit Gameplay(Data& data);

    /// Builds the level that has loaded: ready to play, or at once in its solved state.
    void showLevel(const LevelModel& level);
    /// Turns the level that was solved just now into its solved state, with the footer's animation.
    void showSolved(const AnswerEvent& answer);
    const ShownLevel& level() const { return std::get<ShownLevel>(data); }

    void updateAnswerBox(int position, QChar letter, bool isHint) {
        answerSpace.updateAnswerBox(position, letter, isHint);
    }
    void updateKeypad(int slot, QChar letter) { keypad.updateKeypad(slot, letter); }
    void displayShowLetterPlaceholders() { answerSpace.displayShowLetterPlaceholders(); }
    void animateTavikImage();

    void displayHintBox(HintDialogBox& box) { popUps.displayHintBox(box); }
    void displayIAPBox() { popUps.displayIAPBox(); }
    void displaySentenceClueBox(const QString& text) {
        popUps.displaySentenceClueBox(text, answerSpace.mapToScene(0, AnswerSpace::topInset()).y());
    }
    void showLevelUp(const LevelUnlockVO& unlock) { popUps.showLevelUp(unlock); }

    /// Replaces this screen by the one for that level.
    void updateNavigationView(int levelIndex);

protected:
    void onViewActivate() override;
    void onRemoving() override;
    std::any createReturnObject() const override;

private:
    void connectPieces();
    void alignSolvedColumn();
    QRectF descriptionArea() const;

    // The steps of showLevel() and showSolved(), whose order matters.
    void setLevel(const LevelModel& level);
    void initializeImage(int index, int packIndex);
    /// Centres the answer above the keypad, or on a solved level aligns it and the description to the top.
    void setAlignment(bool isCompleted);
    /// On a solved level, also lays the column out again for the description's height.
    void initializeLevelDescription(bool isCompleted, const QString& text);
    void withoutAnimateBringFinishedBox(int index, bool isLastLevel, int packIndex, const QString& wikilink);
    /// Brings the answer's boxes in, and then the hint buttons unless the level is solved by then.
    void animateAnswerSpace();
    void positionBlurs();
    /// Despite its name it only lays the column out as on a solved level; animateFinishedBox() brings the
    /// footer in.
    void animateAndBringFinishedBox() { setAlignment(true); }
    void animateFinishedBox(int index, bool isLastLevel, int packIndex, const QString& wikilink);
    void animateLevelDescription(const QString& text);
    /// Lays out and renders the parts that a solved level shows while they are hidden, so that the tap
    /// that solves it need only show them.
    void prepareSolvedDisplay(const LevelModel& level);

    Picture& tavik;
    Scroller& descriptionAnswerBoxScroller;
    LevelDescription& levelDescription;
    Picture& sprBlurUp;
    Picture& sprBlurDown;
    Footer& GamePlayNormalFooter;
    MobileHeader& GamePlayHeader;
    AnswerSpace& answerSpace;
    Keypad& keypad;
    SolvedFooter& GamePlayFooter;
    HintButtons& hintButtons;
    GameplayPopUps& popUps;
    Data& data;
    QString presentTavikSource;
};

} // namespace tavik
