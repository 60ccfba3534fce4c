#pragma once

#include "common/view/skins/Skin.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/View.h"

namespace tavik {

/// A view as large as the application, on a background picture.
class Screen : public View {
    Q_OBJECT

public:
    static Navigator& navigator();

protected:
    explicit Screen(const BackgroundSkin& skinClass);

    /// Starts rendering the background of a screen that is yet to be made; see Picture.
    static void renderBackgroundAhead(const BackgroundSkin& skinClass);

    /// All that a header bar leaves.
    QRectF areaUnderHeader() const;
};

} // namespace tavik
