/*
 * Turns a value into the width of a bar that lies on the track.
 */
#include "platform/ui/controls/ProgressBar.h"

#include <algorithm>

namespace tavik {

ProgressBar::ProgressBar(const Drawing* trackSource, const Drawing* barSource, const QRectF& geometry)
    : Picture(trackSource, geometry), bar(add<Picture>("bar", barSource, QRectF())) {}

void ProgressBar::setValue(int value, int maximum) {
    // A maximum of 0 leaves the bar empty. On a track 100 by 10, a value of 5 out of 200 gives
    // 2.5, which is raised to 10.
    const qreal share = maximum > 0 ? std::clamp(static_cast<qreal>(value) / maximum, 0.0, 1.0) : 0;
    // The shortest bar is its two round ends.
    bar.setSize({share > 0 ? std::max(height(), share * width()) : 0, height()});
}

} // namespace tavik
