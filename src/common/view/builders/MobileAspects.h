#pragma once

#include "platform/runtime/OnePerRun.h"

#include <QSizeF>

namespace tavik {

/// The screen's shape, measured once. Every pair of layout values is chosen by it.
class MobileAspects : public OnePerRun<MobileAspects> {
public:
    explicit MobileAspects(QSizeF application) : aspectRatio(application.height() / application.width()) {}

    static bool isAspectRatioHigh() { return getInstance().aspectRatio > ratioLowerLimit; }

private:
    static constexpr double ratioLowerLimit = 1.45;

    const double aspectRatio;
};

} // namespace tavik
