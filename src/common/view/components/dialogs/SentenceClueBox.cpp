#include "common/view/components/dialogs/SentenceClueBox.h"

#include "common/view/skins/DialogSkins.h"

namespace tavik {

namespace {

constexpr Metric HEADER_OVERLAP = ofWidth(0.00083333);
constexpr LabelStyle CLUE = LabelStyle{"SegoePrintRegular", ofWidth(0.058), art::INK}.wrapping();

} // namespace

SentenceClueBox::SentenceClueBox(const QString& message)
    : PopUp({{0, LayoutFactory::headerHeight - HEADER_OVERLAP}, SentenceClueBoxSkin.popUpSize()}) {
    setX((applicationArea().width() - width()) / 2);
    auto& note = add<Picture>("sentenceClueBox", SentenceClueBoxSkin.drawing(), SentenceClueBoxSkin.bounds());
    add<Label>("SentenceClueBoxLabel", CLUE, note.contentRect(), message + "\n\n");
    onTap([this] { close(); });
}

} // namespace tavik
