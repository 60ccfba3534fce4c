/*
 * Shows a clue on a note, centred across the screen and tucked slightly under the header's lower
 * edge, and lets its owner lift it clear of the answer.
 */
#include "common/view/components/dialogs/SentenceClueBox.h"

#include "common/view/skins/DialogSkins.h"

#include <algorithm>

namespace tavik {

namespace {

constexpr Metric HEADER_OVERLAP = ofWidth(0.00083333);
constexpr LabelStyle CLUE = LabelStyle{"SegoePrintRegular", ofWidth(0.058), art::INK}.wrapping();

constexpr Metric ANSWER_CLEARANCE = ofWidth(0.01);

} // namespace

SentenceClueBox::SentenceClueBox(const QString& message)
    : PopUp({{0, LayoutFactory::headerHeight - HEADER_OVERLAP}, SentenceClueBoxSkin.popUpSize()}) {
    setX((applicationArea().width() - width()) / 2);
    auto& note = add<Picture>("sentenceClueBox", SentenceClueBoxSkin.drawing(), SentenceClueBoxSkin.bounds());
    add<Label>("SentenceClueBoxLabel", CLUE, note.contentRect(), message + "\n\n");
    onTap([this] { close(); });
}

void SentenceClueBox::keepAbove(qreal stageY) {
    // With stageY 200, a clearance of 5 and a height of 150, the limit is 45: a note at 60 rises
    // to 45, one at 30 stays. A negative limit becomes 0, the top edge.
    const qreal lowest = stageY - ANSWER_CLEARANCE - height();
    if (y() > lowest)
        setY(std::max(0.0, lowest));
}

} // namespace tavik
