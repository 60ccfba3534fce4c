/*
 * Builds one tile for each character of the options and reports a tap by the tile's slot, not by
 * its letter. The slot is also the tile's index among the buttons, which is how updateKeypad()
 * finds it again.
 */
#include "common/view/components/gameplay/Keypad.h"

#include "common/view/constants/Sounds.h"
#include "common/view/skins/GameplaySkins.h"
#include "vos/ConfigVO.h"

namespace tavik {

namespace {

constexpr int COLUMNS = 7;
constexpr Metric HORIZONTAL_GAP = ofWidth(0.0125, 0.009875);
constexpr Metric VERTICAL_GAP = ofWidth(0.0225, 0.01075);

} // namespace

Keypad::Keypad()
    : Group({.columns = COLUMNS,
             .horizontalGap = HORIZONTAL_GAP,
             .verticalGap = VERTICAL_GAP,
             .centredIn = applicationArea().width()}) {}

void Keypad::initializeKeypad(const QString& options, bool isCompleted) {
    // Earlier tiles must go first, or the new ones would no longer sit at the index that equals
    // their slot.
    dismissElements();
    setVisible(!isCompleted);
    for (int slot = 0; !isCompleted && slot < options.size(); ++slot) {
        add<Button>("letterTile", LetterBoxSkin, Sounds::LetterFilled).onTap([this, slot] {
            emit tileTapped(slot);
        });
        // Going through updateKeypad() also hides a slot that is already blank when the level
        // opens.
        updateKeypad(slot, options[slot]);
    }
    arrange();
}

void Keypad::updateKeypad(int slot, QChar letter) {
    // The slot must belong to an existing tile, so this can't be called for a level opened as
    // solved.
    Button& tile = *elements<Button>().at(slot);
    const bool isUsed = letter == ConfigVO::BLANK;
    tile.setLabel(isUsed ? QString() : QString(letter));
    tile.setVisible(!isUsed);
}

} // namespace tavik
