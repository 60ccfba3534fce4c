#pragma once

namespace tavik {

/// Which outside services this run has already tried to start.
struct ApplicationModel {
    bool gameCentreInitialized = false;
    bool rateBoxInitialized = false;
    bool socialCentreInitialized = false;
    bool facebookInitialized = false;
};

} // namespace tavik
