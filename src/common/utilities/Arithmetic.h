#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace tavik {

/// Cuts off the fraction, and stops at the ends of the range rather than overflowing.
constexpr int saturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int saturatedSum(int counter, double change) {
    return saturatedInt(counter + change);
}

/// A share of the statistics in whole percent, rounded up so that any progress shows; 100 is given as 99.
constexpr int displayedPercentage(qint64 part, qint64 whole) {
    if (part <= 0 || whole <= 0)
        return 0;
    return static_cast<int>(std::min<qint64>((part * 100 + whole - 1) / whole, 99));
}

/// How much of a pack is solved, in whole percent rounded down, so that only a whole pack shows 100.
constexpr int completionPercentage(qint64 part, qint64 whole) {
    if (part <= 0 || whole <= 0)
        return 0;
    return static_cast<int>(part * 100 / whole);
}

} // namespace tavik
