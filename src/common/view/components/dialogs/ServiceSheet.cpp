/*
 * Builds a card whose size follows its content. The constructor sets up mask, card and column, and
 * the other methods append to the column or change the message. Each such change ends in
 * fitCard(), which arranges the column and sizes the card around it, so callers may add parts in
 * any number and need no layout call of their own. The order of the calls is the order from top to
 * bottom.
 */
#include "common/view/components/dialogs/ServiceSheet.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/DialogSkins.h"
#include "platform/ui/Stage.h"

namespace tavik {

namespace {

constexpr Metric CARD_WIDTH = ofWidth(0.82);
constexpr Metric TEXT_WIDTH = ofWidth(0.7);
constexpr Metric PADDING = ofWidth(0.065);
constexpr Metric GAP = ofWidth(0.025);
constexpr Metric EMBLEM_SIDE = ofWidth(0.22);
constexpr Metric TITLE_HEIGHT = ofWidth(0.08);

constexpr Metric FIGURE_WIDTH = ofWidth(0.62);
constexpr Metric FIGURE_HEIGHT = ofWidth(0.06);
constexpr Metric CAPTION_ROOM = ofWidth(0.46);
constexpr LabelStyle CAPTION =
    LabelStyle{StyleValues::HERO_FONT, ofWidth(0.05), art::INK}.aligned(Qt::AlignLeft);
constexpr LabelStyle VALUE =
    LabelStyle{StyleValues::HERO_FONT, ofWidth(0.068), art::BLUE}.aligned(Qt::AlignRight);

Layout columnLayout() {
    return {.columns = 1, .verticalGap = GAP, .padding = {0, PADDING, 0, PADDING}, .centredIn = CARD_WIDTH};
}

} // namespace

ServiceSheet::ServiceSheet(const Drawing& emblem, const QString& title, const QString& message)
    : PopUp(applicationArea()),

      card(add<Picture>("card", ImageFactory::getImageClass("IMG_BKG_DIALOG_BOX2"), QRectF())),
      column(card.add<Group>("column", columnLayout())) {
    // The card already exists from the initialiser list, so the mask, added later, would cover it
    // if it were not stacked beneath.
    add<Picture>("mask", ImageFactory::getImageClass("IMG_BKG_POPUP_MASK"), applicationAreaWithBands())
        .stackBefore(&card);
    column.add<Picture>("emblem", &emblem, QRectF(0, 0, EMBLEM_SIDE, EMBLEM_SIDE));
    column.add<Label>("sheetTitle", DialogMessageStyle, QRectF(0, 0, TEXT_WIDTH, TITLE_HEIGHT), title);
    // Must be set before setMessage(), which writes through this pointer. The zero height is a
    // placeholder until the text is known.
    messageLabel = &column.add<Label>("sheetMessage", DialogDetailStyle, QRectF(0, 0, TEXT_WIDTH, 0));
    setMessage(message);
}

void ServiceSheet::setMessage(const QString& text) {
    messageLabel->setText(text);
    messageLabel->takeHeightOfText();
    // Adds some air below the message, on top of the column's own gap. It has to follow
    // takeHeightOfText(), since it adds to the height found there.
    messageLabel->setSize(messageLabel->size() + QSizeF(0, GAP));
    fitCard();
}

void ServiceSheet::addFigure(const char* name, const QString& caption, int value) {
    const QRectF box(0, 0, FIGURE_WIDTH, FIGURE_HEIGHT);
    auto& row = column.add<Element>("figure", box.adjusted(0, 0, 0, GAP));
    // Caption and value share one box, aligned to opposite sides. Their rooms add up to its width,
    // for example 460 + 160 = 620 on a width of 1000, so a long caption cannot run into the
    // number.
    row.add<Label>("caption", CAPTION, box, caption).setRoom(CAPTION_ROOM);
    row.add<Label>(name, VALUE, box, QString::number(value)).setRoom(FIGURE_WIDTH - CAPTION_ROOM);
    fitCard();
}

Button& ServiceSheet::addButton(const char* name, const ImageButtonSkin& skinClass, const QString& label) {
    auto& button = column.add<Button>(name, skinClass, Sounds::buttonClickSound, label);
    fitCard();
    // The caller attaches the tap handler; the button by itself closes nothing.
    return button;
}

void ServiceSheet::addChoice(const char* name, const ImageButtonSkin& skinClass, const QString& label,
                             int data) {
    addButton(name, skinClass, label).onTap([this, data] { close(true, data); });
}

bool ServiceSheet::handleKey(int key) {
    if (key == Qt::Key_Back)
        close();
    // Reports all keys as handled, not just back, so that none is passed on from an open sheet.
    return true;
}

void ServiceSheet::fitCard() {
    // Comes first, because the card's geometry is taken from the column's new size.
    column.arrange();
    card.setGeometry(centredInApplication(column.width(), column.height()));
    if (isOpen()) // Its buttons have moved.
        Stage::getInstance().noteSceneChange();
}

} // namespace tavik
