#pragma once

#include "platform/ui/rendering/Drawing.h"

/// Backgrounds as large as the stage, or as the window where it shows bands beside the stage. Lengths are
/// in stage widths.
namespace tavik::art {

/// The logo above and the globe below a white stretch, which is left for the buttons.
Drawing homeScene(qreal buttonsTop, qreal buttonsBottom);
Drawing celebrationScene();

} // namespace tavik::art
