#pragma once

#include "platform/ui/controls/Picture.h"

namespace tavik {

/// A track with a bar on it whose length shows a value out of a maximum.
class ProgressBar : public Picture {
    Q_OBJECT

public:
    ProgressBar(const Drawing* trackSource, const Drawing* barSource, const QRectF& geometry);

    void setValue(int value, int maximum);

private:
    Picture& bar;
};

} // namespace tavik
