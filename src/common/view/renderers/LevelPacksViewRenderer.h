#pragma once

#include "common/vos/PackSummaryVO.h"
#include "platform/ui/Element.h"

namespace tavik {

/// One card of the pack list: the progress of an open pack, or what a locked one still needs.
class LevelPacksViewRenderer : public Element {
    Q_OBJECT

public:
    explicit LevelPacksViewRenderer(const PackSummaryVO& pack);

private:
    void buildOpenCard(const PackSummaryVO& pack);
    void addProgress(const PackSummaryVO& pack);
    void buildLockedCard(const PackSummaryVO& pack);
};

} // namespace tavik
