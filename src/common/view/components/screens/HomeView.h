#pragma once

#include "common/view/components/Screen.h"
#include "common/view/components/dialogs/ExitConfirmDialogBox.h"
#include "common/view/skins/ScreenSkins.h"

namespace tavik {

/// The first screen. Here the back key asks before it ends the application.
class HomeView : public Screen {
    Q_OBJECT

public:
    HomeView();

    /// Its background is the largest part of the first frame, and can be rendered while the rest starts.
    static void renderAhead() { renderBackgroundAhead(HomeViewSkin); }

    bool handleKey(int key) override;

protected:
    void onViewActivate() override;

private:
    void createViewChildren();
    void createIconRow(qreal y);
    Button& addButton(const char* name, const ImageButtonSkin& skinClass, QPointF position,
                      const QString& label = {});
    void showExitConfirmDialogBox();

    ExitConfirmDialogBox* exitConfirmDialogBox = nullptr;
};

} // namespace tavik
