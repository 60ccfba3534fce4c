/*
 * Offers two services and a cancel button below a question. The service constants from ConfigVO go
 * along as data, so the handler can tell the two committing choices apart.
 */
#include "common/view/components/dialogs/SocialHelpDialogBox.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "vos/ConfigVO.h"

#include <cmath>

namespace tavik {

namespace {

constexpr Metric PADDING = ofWidth(0.113125); ///< Beside the label; the buttons need the whole width.
constexpr Metric V_GAP = ofWidth(0.0526875, 0.0516875);
constexpr double LABEL_TOP = 0.03;
constexpr double LABEL_HEIGHT = 0.145;

} // namespace

SocialHelpDialogBox::SocialHelpDialogBox() : DialogBox(SocialHelpDialogBoxSkin) {
    // The margin is cut to whole pixels, so 72.4 becomes 72.
    addText("socialBoxLabel", DialogMessageStyle, localised("gameplayScreen.askFriends"), ofWidth(LABEL_TOP),
            ofWidth(LABEL_HEIGHT), std::trunc(PADDING));
    const ButtonRow row{
        .x = ofWidth(0.0611),
        .y = ofWidth(LABEL_TOP + LABEL_HEIGHT).plusPixels(std::trunc(V_GAP)),
        .paddingLeft = ofWidth(0.01075),
        .paddingTop = ofWidth(0.02015625, 0.021298),
        .gap = ofWidth(0.01875),
    };
    const Choice facebook{"socialHelpBoxFBButton", SocialHelpFbButtonskin, "Facebook", true,
                          ConfigVO::FB_BUTTON_CLICKED};
    const Choice twitter{"socialHelpTwitterButton", SocialHelpTwitterButtonSkin, "Twitter", true,
                         ConfigVO::TWITTER_BUTTON_CLICKED};
    const Choice cancel{"socialHelpCancelButton", SocialHelpCancelButtonSkin, localised("dialog.cancel")};
    addButtons(row, {facebook, twitter, cancel});
}

} // namespace tavik
