#pragma once

#include "platform/ui/Element.h"

namespace tavik {

/// Shakes an element sideways for half a second. It starts from, and ends at, the element's laid-out x,
/// even when an earlier shake is still running.
void shake(Element& element, qreal laidOutX);

} // namespace tavik
