#pragma once

#include "common/view/art/Painting.h"
#include "common/view/art/Slab.h"
#include "platform/ui/rendering/Drawing.h"

namespace tavik::art {

/// The look of one button in any state. A face's content is the place for its label.
using ButtonFaces = std::function<Drawing(ButtonState)>;

/// The screen edge that a hint button grows out of.
enum class Dock { Left, Right, Floating };

ButtonFaces labelButton(QColor color);
ButtonFaces iconButton(QColor color, Icon icon);
ButtonFaces hintButton(QColor color, Icon icon, Dock dock);
ButtonFaces settingsRow(QColor color, Icon icon);

/// Stays down while its list is open, with the caret turned over.
ButtonFaces languageRow();

/// An empty box of the answer, and the question mark that hides one while a letter is being chosen.
Drawing answerBox();
ButtonFaces answerPlaceholder();

} // namespace tavik::art
