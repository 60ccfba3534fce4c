#pragma once

#include "platform/ui/rendering/Drawing.h"

#include <QString>

#include <map>

namespace tavik::art {

/// A stage is tall when it is more than 1.45 times as high as it is wide.
enum class Proportions { Tall, Wide };

/// Every picture of the image tables, by key. Cheap: nothing is read or drawn until it is painted.
std::map<QString, Drawing> interfaceDrawings(Proportions proportions);

} // namespace tavik::art
