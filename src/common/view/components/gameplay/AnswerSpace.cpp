/*
 * Shows the answer as up to two rows of letter boxes, and a second set of rows over them for
 * choosing where a shown letter goes. LineBreak translates between a position in the answer and a
 * place given by row and element; boxes are built and updated through one direction, and taps are
 * reported through the other. initializeAnswer() has to come first, since it sets the line break
 * that the later lookups use. Both sets of rows must keep the same element order, or a tapped
 * placeholder would name the wrong box.
 */
#include "common/view/components/gameplay/AnswerSpace.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/GameplaySkins.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Timeline.h"
#include "vos/ConfigVO.h"

namespace tavik {

namespace {

constexpr Metric BOX_GAP = ofWidth(0.01625);
constexpr Metric ROW_GAP = ofWidth(0.01875);
constexpr Metric TOP_INSET = ofWidth(0.012, 0.03);
constexpr Metric ENTER_MARK_SIDE = ofWidth(0.09125);
constexpr Metric CANCEL_ROW_ABOVE = ofWidth(0.13958333, 0.08958333); // The row's top, above the boxes'.
constexpr Metric CANCEL_AREA_WIDTH = ofWidth(0.32, 0.27);
constexpr QColor HINT_COLOR{0x00, 0xFF, 0x00};

constexpr qreal ENTRY_TIME_SCALE = 3;
constexpr qreal ENTRY_DELAY = 1.25;
constexpr qreal ENTRY_STAGGER = 0.3;
constexpr qreal ENTRY_DEPTH = 15;

// A blank and a space both count as empty: the box then has no label and is disabled, so there is
// no letter to take back by a tap.
void showLetter(Button& box, QChar letter, bool isHint) {
    const bool isEmpty = letter == ConfigVO::BLANK || letter == u' ';
    box.setLabelColor(isHint ? HINT_COLOR : StyleValues::WHITE_COLOR);
    box.setLabel(isEmpty ? QString() : QString(letter));
    box.setEnabled(!isEmpty);
}

} // namespace

// Siblings added later are drawn on top, so the placeholders come after the boxes and the cancel
// button after its touch area.
AnswerSpace::AnswerSpace()
    : Element({0, 0, applicationArea().width(), 0}),
      boxes(addRows("answerSpacVGroup", "answerSpaceFirstRow", "answerSpaceSecondRow")),
      placeholders(addRows("showLetterPlaceholderVGroup", "placeholderFirstRow", "placeholderSecondRow")),
      placeholderControl(add<Element>("placeholderControl", QRectF(0, 0, width(), CANCEL_ROW_ABOVE))),
      placeholderControlArea(placeholderControl.add<Element>(
          "placeholderControlArea", QRectF(0, 0, CANCEL_AREA_WIDTH, placeholderControl.height()))),
      placeholderControlButton(
          placeholderControl.add<Button>("placeholderControlButton", PlaceholderControlButtonSkin,
                                         Sounds::buttonClickSound, localised("dialog.cancel"))) {
    placeholderControlArea.centreHorizontally();
    placeholderControlButton.centreHorizontally();
    placeholderControlButton.setY((placeholderControl.height() - placeholderControlButton.height()) / 2);
    // The cast gives both entries one type, which the deduced list needs. The area and the button
    // do the same, so a near miss cancels too.
    for (Element* cancel : {&placeholderControlArea, static_cast<Element*>(&placeholderControlButton)})
        cancel->onTap([this] { cleanShowLetterHintItems(); });
    placeholders.column.hide();
    placeholderControl.hide();
}

qreal AnswerSpace::topInset() {
    return TOP_INSET;
}

/// Where the answer comes that close, the row's touch area starts below the area. Where even the button has
/// no room there, the area shrinks to the button, which goes down to the boxes and aside.
void AnswerSpace::keepClearOf(const QRectF& area) {
    // The cancel row is moved to its place when show-letter mode starts, so its present position
    // cannot be used. Its parts are shifted by the place it will have, compared, and shifted back.
    const QPointF row = cancelRowPlace();
    QRectF touched = placeholderControlArea.geometry().translated(row);
    if (!touched.intersects(area))
        return;
    touched.setTop(area.bottom() + BOX_GAP);
    Button& button = placeholderControlButton;
    // With the area ending at 100, a gap of 10 and a row from 80 to 170, the touch area becomes
    // 110 to 170. A button 50 high fits into these 60 and is centred in them, at 35 within the
    // row; one 70 high does not fit.
    if (touched.height() >= button.height()) {
        placeholderControlArea.setGeometry(touched.translated(-row));
        button.setY(placeholderControlArea.geometry().center().y() - button.height() / 2);
        return;
    }
    button.setY(placeholderControl.height() - button.height());
    // The area is in this element's coordinates and the button in the row's, hence the subtraction
    // of the row's x.
    if (button.geometry().translated(row).intersects(area))
        button.setX(area.right() + BOX_GAP - row.x());
    placeholderControlArea.setGeometry(button.geometry());
}

QPointF AnswerSpace::cancelRowPlace() const {
    return {boxes.column.x(), boxes.column.y() - CANCEL_ROW_ABOVE};
}

AnswerSpace::Rows AnswerSpace::addRows(const char* name, const char* firstRowName,
                                       const char* secondRowName) {
    auto& column = add<Group>(name, Layout{.columns = 1, .verticalGap = ROW_GAP, .centredIn = width()});
    auto& first =
        column.add<Group>(firstRowName, Layout{.horizontalGap = BOX_GAP, .padding = {0, TOP_INSET, 0, 0}});
    auto& second = column.add<Group>(secondRowName, Layout{.horizontalGap = BOX_GAP});
    return {column, {&first, &second}};
}

void AnswerSpace::initializeAnswer(const QString& answer, const QString& renderString, bool isCompleted) {
    // The old boxes go together with the old line break, since their tap handlers look places up
    // in whichever one is current.
    for (Group* row : boxes.rows)
        row->dismissElements();
    lineBreak = LineBreak(answer);
    for (int position = 0; position < answer.size(); ++position) {
        // A position without a place in the view gets no box. The render string needs a character
        // for each such placed position; a '1' marks a letter given by a hint.
        if (const auto place = lineBreak.evaluateLetterBoxIndexForView(position))
            addBox(*place, answer[position], renderString[position] == u'1');
    }
    // Added after the boxes, so that it ends the first row and leaves their indices alone. It
    // starts transparent like them and fades in with them.
    if (lineBreak.hasEnterMark()) {
        const QRectF square(0, 0, ENTER_MARK_SIDE, ENTER_MARK_SIDE);
        boxes.rows[0]
            ->add<Picture>("enterMark", ImageFactory::getImageClass("ENTER_MARK"), square)
            .setOpacity(0);
    }
    if (isCompleted)
        disableAnswerSpace();
    // Arranged before the size is read, since callers place this element by its height.
    boxes.column.arrange();
    setSize(boxes.column.size());
}

void AnswerSpace::prepareLetters(const QString& letters) const {
    // The first box serves as a model for the rest, which have the same skin.
    const QList<Button*> shown = boxes.rows.front()->elements<Button>();
    if (shown.isEmpty())
        return;
    QString done;
    for (const QChar letter : letters) {
        // Repeated letters are prepared once: for "ABA" that is A and B.
        if (!done.contains(letter))
            shown.front()->prepareLabel(letter, StyleValues::WHITE_COLOR);
        done += letter;
    }
}

void AnswerSpace::addBox(LineBreak::Place place, QChar letter, bool isHint) {
    auto& box = boxes.rows[place.row]->add<Button>("answerBox", AnswerBoxSkin, Sounds::LetterRemoved);
    showLetter(box, letter, isHint);
    // A space keeps a hidden box, so that place.element still matches the index among the row's
    // buttons.
    box.setVisible(letter != u' ');
    box.setOpacity(0);
    // The place is turned into a position at the moment of the tap, as the model counts it.
    connect(&box, &Element::pressed, this,
            [this, place] { emit letterBoxPressed(lineBreak.evaluateLetterBoxIndexForModel(place)); });
}

void AnswerSpace::animateAnswerSpace(std::function<void()> onComplete) {
    Timeline& timeline = Timeline::create(*this, ENTRY_TIME_SCALE, ENTRY_DELAY);
    Timing timing{.seconds = 1, .ease = QEasingCurve::OutExpo};
    for (const Group* row : boxes.rows) {
        for (int index = 0; Element * element : row->elements()) {
            // The start time runs on over both rows: with five boxes above, they start at 0.3 to
            // 1.5 and the lower row at 1.8. The depth's index begins again in each row.
            timing.at += ENTRY_STAGGER;
            timeline.fromTo(*element, Properties::ALPHA, 0, 1, timing);
            timeline.fromTo(*element, Properties::Z, ENTRY_DEPTH + index++, 0, timing);
        }
    }
    timeline.play(std::move(onComplete));
}

void AnswerSpace::updateAnswerBox(int position, QChar letter, bool isHint) {
    if (const auto place = lineBreak.evaluateLetterBoxIndexForView(position))
        showLetter(*boxes.rows[place->row]->elements<Button>().at(place->element), letter, isHint);
}

void AnswerSpace::disableAnswerSpace() {
    // Disabling the column disables the boxes within it, whatever their own state.
    boxes.column.setEnabled(false);
}

void AnswerSpace::displayShowLetterPlaceholders() {
    // Clears an earlier set, so that a second call does not double the placeholders.
    cleanShowLetterHintItems();
    for (int row = 0; row < std::ssize(boxes.rows); ++row) {
        // Everything in the row gets a counterpart, even hidden boxes and the enter mark, so that
        // both sets of rows have the same elements in the same order.
        for (int element = 0; const Element* beneath : boxes.rows[row]->elements())
            addPlaceholder({row, element++}, *beneath);
    }
    placeholders.column.arrange();
    placeholders.column.show();
    placeholderControl.setPos(cancelRowPlace());
    placeholderControl.show();
    Stage::getInstance().noteSceneChange();
}

void AnswerSpace::addPlaceholder(LineBreak::Place place, const Element& beneath) {
    auto& placeholder =
        placeholders.rows[place.row]->add<Button>("placeholder", PlaceholderSkin, Sounds::LetterFilled);
    const auto* box = qobject_cast<const Button*>(&beneath);
    // The cast yields null for the enter mark. That, a hidden box and a box with a letter get a
    // hidden placeholder, which fills its place but cannot be tapped.
    if (!box || !box->isVisible() || !box->label().isEmpty())
        placeholder.hide();
    placeholder.onTap([this, place] {
        // The mode is left before the signal goes out, so listeners find the placeholders gone.
        cleanShowLetterHintItems();
        emit placeholderTapped(lineBreak.evaluateLetterBoxIndexForModel(place));
    });
}

void AnswerSpace::cleanShowLetterHintItems() {
    // Asked before hiding, so that a call outside the mode reports no change. isVisibleTo() looks
    // at the column relative to this element and is not misled by a hidden ancestor.
    if (placeholders.column.isVisibleTo(this))
        Stage::getInstance().noteSceneChange();
    placeholders.column.hide();
    placeholderControl.hide();
    for (Group* row : placeholders.rows)
        row->dismissElements();
}

} // namespace tavik
