/*
 * Shows a level picture in a square box in the middle of a pop-up as large as the application. The
 * close button and a tap on the pop-up itself end it in the same way, with no result passed.
 */
#include "common/view/components/dialogs/FocussedImage.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/DialogSkins.h"

namespace tavik {

namespace {

constexpr Metric SIDE = ofWidth(0.92);
constexpr Metric BUTTON_MARGIN = ofWidth(0.045);

} // namespace

FocussedImage::FocussedImage(const QString& pictureKey) : PopUp(applicationArea()) {
    auto& presentTavik = add<Picture>("presentTavik", ImageFactory::getLevelPicture(pictureKey),
                                      centredInApplication(SIDE, SIDE));
    auto& closeButton = add<Button>("closeButton", FocussedImageCloseButtonSkin, Sounds::buttonClickSound,
                                    localised("dialog.close"));
    closeButton.centreHorizontally();
    // The button follows the bottom of the picture's content, not of its box: with y at 300,
    // content ending at 800 and a margin of 45, it lies at 1145.
    closeButton.setY(presentTavik.y() + presentTavik.contentRect().bottom() + BUTTON_MARGIN);
    closeButton.onTap([this] { close(); });
    onTap([this] { close(); });
}

} // namespace tavik
