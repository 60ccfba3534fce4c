#pragma once

#include "common/view/builders/ImageFactory.h"
#include "platform/ui/controls/ProgressBar.h"

namespace tavik {

/// A progress bar in the colours of its pack.
class LevelPackProgressBar : public ProgressBar {
public:
    LevelPackProgressBar(const QString& packIndex, const QRectF& geometry)
        : ProgressBar(ImageFactory::getImageClass("PB_BKG" + packIndex),
                      ImageFactory::getImageClass("PB_SPR" + packIndex), geometry) {}
};

} // namespace tavik
