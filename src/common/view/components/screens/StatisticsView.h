#pragma once

#include "common/view/components/Screen.h"
#include "common/vos/StatisticsVO.h"

namespace tavik {

/// The player's figures, as they were when the screen opened.
class StatisticsView : public Screen {
    Q_OBJECT

public:
    using Data = StatisticsVO;

    explicit StatisticsView(const Data& figures);
};

} // namespace tavik
