#pragma once

#include "common/vos/LevelSummaryVO.h"
#include "platform/ui/Element.h"

namespace tavik {

/// One tile of the level grid: the picture, a tick once solved, and the difficulty in stars.
class LevelPackViewRenderer : public Element {
    Q_OBJECT

public:
    explicit LevelPackViewRenderer(const LevelSummaryVO& level);
};

} // namespace tavik
