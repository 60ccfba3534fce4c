/*
 * Builds the home screen when the view is activated: a play button, a hints button below it and a
 * centred row of three icons. Taps become events for listeners elsewhere, except on the hints
 * button, which pushes its screen directly. The back key leads to an exit dialog that is made on
 * first use and then kept, and the application exits only when that dialog closes with a commit.
 */
#include "common/view/components/screens/HomeView.h"

#include "common/events/ServiceEvents.h"
#include "common/events/ViewEvent.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/components/screens/IAPView.h"
#include "common/view/constants/ResourceStrings.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/ScreenSkins.h"
#include "platform/ui/Stage.h"

namespace tavik {

using namespace LayoutFactory;

HomeView::HomeView() : Screen(HomeViewSkin) {}

void HomeView::onViewActivate() {
    createViewChildren(); // Only now is the saved language in force.
    raise(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_RATE_BOX});
}

void HomeView::createViewChildren() {
    qreal y = menuHomeTPadFranchise;
    addButton("playButton", PlayButtonSkin, {(width() - btnPlayWidth) / 2, y},
              localised(ResourceStrings::HOME_PLAY))
        .onTap([this] { raise(ViewEvent{ViewEvent::PLAYBUTTON_CLICKED}); });

    y += btnPlayHeight + btnGroupHomeVPadFranchise;
    addButton("getHintsButton", PurchaseHintsButtonSkin, {(width() - btnBuyHintsWidth) / 2, y},
              localised(ResourceStrings::HOME_BUY_HINTS))
        .onTap([] { navigator().pushView<IAPView>(); });

    createIconRow(y + btnBuyHintsHeight + btnGroupHomeVPadFranchise);
}

void HomeView::createIconRow(qreal y) {
    // The three icons and the two gaps between them are centred as one block, so changing one
    // width moves the whole row.
    qreal x =
        (width() - (btnLeaderboardWidth + btnSettingsWidth + btnStatisticsWidth + 2 * btnGroupHomeHPad)) / 2;
    addButton("btnLeaderboard", LeaderboardButtonSkin, {x, y}).onTap([this] {
        // Raised ahead of the leaderboard event, so the start of the game centre has been
        // requested by the time the board is asked for.
        raise(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_GAME_CENTRE});
        raise(ViewEvent{ViewEvent::LEADERBOARD_BUTTON_CLICKED});
    });

    x += btnLeaderboardWidth + btnGroupHomeHPad;
    addButton("btnSettings", HomeSettingsButtonSkin, {x, y}).onTap([this] {
        raise(ViewEvent{ViewEvent::SETTINGS_BUTTON_CLICKED});
    });

    x += btnSettingsWidth + btnGroupHomeHPad;
    addButton("btnStatistics", HomeStatisticsButtonSkin, {x, y}).onTap([this] {
        raise(ViewEvent{ViewEvent::STATISTICS_BUTTON_CLICKED});
    });
}

Button& HomeView::addButton(const char* name, const ImageButtonSkin& skinClass, QPointF position,
                            const QString& label) {
    auto& button = add<Button>(name, skinClass, Sounds::buttonClickSound, label);
    button.setPos(position);
    button.setBackground(StyleValues::OPAQUE_BKG_COLOR);
    return button;
}

bool HomeView::handleKey(int key) {
    // The pointer stays null until the first back press. While the dialog is open, whatever key
    // arrives closes it, and the method returns false even for the back key.
    if (exitConfirmDialogBox && exitConfirmDialogBox->isOpen()) {
        exitConfirmDialogBox->close();
        return false;
    }
    if (key != Qt::Key_Back)
        return false;
    showExitConfirmDialogBox();
    return true;
}

void HomeView::showExitConfirmDialogBox() {
    if (!exitConfirmDialogBox) {
        exitConfirmDialogBox = &createPopUp<ExitConfirmDialogBox>();
        exitConfirmDialogBox->keepFor(*this);
        // Connected only when the dialog is made. Connecting at each opening would add one more
        // exit handler every time.
        connect(exitConfirmDialogBox, &PopUp::closed, this, [](bool commit) {
            if (commit)
                Runtime::getInstance().exit();
        });
    }
    exitConfirmDialogBox->open();
}

} // namespace tavik
