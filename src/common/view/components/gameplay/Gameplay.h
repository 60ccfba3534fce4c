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

/// What the gameplay screen hands to the screen below when it is popped.
struct GameplayResult {
    int packIndex = 0;
};

/// The screen on which one level is played. It lays out its pieces and turns what they report into
/// events; its mediator fills them.
class Gameplay : public Screen {
    Q_OBJECT

public:
    /// The index of a level of the active pack, and once that level has loaded, its model.
    using Data = std::variant<int, const LevelModel*>;

    explicit Gameplay(Data& data);

    void setLevel(const LevelModel& level);
    const LevelModel& level() const { return *std::get<const LevelModel*>(data); }

    void initializeImage(int index, int packIndex);
    /// Centres the answer above the keypad, or on a solved level moves it up for the description.
    void setAlignment(bool isCompleted);
    void initializeLevelDescription(bool isCompleted, const QString& text);
    void withoutAnimateBringFinishedBox(int index, bool isLastLevel, int packIndex, const QString& wikilink);
    /// Brings the answer's boxes in, and then the hint buttons unless the level is solved by then.
    void animateAnswerSpace();
    void positionBlurs();

    /// Despite its name it only moves the answer up, as on a solved level; animateFinishedBox() brings the
    /// footer in.
    void animateAndBringFinishedBox() { setAlignment(true); }
    void animateFinishedBox(int index, bool isLastLevel, int packIndex, const QString& wikilink);
    void animateLevelDescription(const QString& text);
    void animateTavikImage();

    /// Replaces this screen by the one for that level.
    void updateNavigationView(int levelIndex);

    // The screen's parts. The mediator fills the pieces among them.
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

protected:
    void onViewActivate() override;
    void onRemoving() override;
    std::any createReturnObject() const override;

private:
    void connectPieces();
    QRectF descriptionArea() const;

    Data& data;
    QString presentTavikSource;
};

} // namespace tavik
