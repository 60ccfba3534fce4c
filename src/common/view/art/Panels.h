#pragma once

#include "common/view/art/Painting.h"
#include "platform/ui/rendering/Drawing.h"

/// The surfaces that texts and buttons lie on.
namespace tavik::art {

Drawing wash(QColor color);
Drawing fade(QColor top, QColor bottom);

Drawing headerBar();
/// A tab for the header's right corner, with room for a number beside its icon.
Drawing counterTab(QColor color, Icon icon);
Drawing wavesFooter();
Drawing solvedFooter();

Drawing toast();
Drawing dialogCard();
Drawing outOfHintsCard();
/// Its content is the place for the clue.
Drawing clueNote();

Drawing openPackCard(QColor color, int number);
Drawing lockedPackCard();
Drawing progressTrack(QColor cardColor);
Drawing progressFill(QColor color);

} // namespace tavik::art
