/*
 * Shows a message on the Stage's toast layer, in one of three pictures chosen by the length of the
 * text. The toast's own timeline fades it in, holds it, fades it out and then dismisses it. The
 * end of the view it was shown for dismisses it sooner.
 */
#include "common/view/components/Toast.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/skins/Skin.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Timeline.h"

#include <cmath>

namespace tavik {

namespace {

struct SizeClass {
    const char* picture;
    Metric width;
    Metric aboveMiddle;
};

constexpr SizeClass SMALL{"TOAST_SMALL", ofWidth(0.48046875), ofWidth(0.1518)};
constexpr SizeClass LARGE{"TOAST_LARGE", ofWidth(0.85625), ofWidth(0.132, 0.1518)};
constexpr SizeClass EXTRA_LARGE{"TOAST_EXTRA_LARGE", ofWidth(0.92375), ofWidth(0.132, 0.1518)};

constexpr Metric HEIGHT = ofWidth(0.19375);
constexpr Metric TEXT_DROP = ofWidth(0.003125);
constexpr Metric TEXT_MARGIN = ofWidth(0.04);
constexpr LabelStyle TEXT =
    LabelStyle{StyleValues::HELVETICA_REGULAR, ofWidth(0.03958333), StyleValues::WHITE_COLOR}.wrapping();

constexpr qreal DRAWING_DEPTH = 3000;
constexpr qreal FADE_SECONDS = 0.7;

// Up to 12 UTF-16 units are small, 13 to 25 large, and 26 or more extra large.
const SizeClass& sizeClassOf(const QString& text) {
    if (text.size() > 25)
        return EXTRA_LARGE;
    return text.size() > 12 ? LARGE : SMALL;
}

// The box is centred across, but its top edge, not its middle, lies aboveMiddle over the
// application's centre.
QRectF placeOf(const SizeClass& size) {
    const QPointF middle = applicationArea().center();
    return {middle.x() - size.width / 2, middle.y() - size.aboveMiddle, size.width, HEIGHT};
}

} // namespace

QRectF Toast::area() {
    return placeOf(SMALL) | placeOf(LARGE) | placeOf(EXTRA_LARGE);
}

void Toast::showOver(Element& view, const QString& text, qreal seconds) {
    auto& toast = Stage::getInstance().toastLayer().add<Toast>("toast", text, seconds);
    // The toast belongs to the toast layer, not to the view, so the view's end has to be passed on
    // to it. As the receiver, a toast that goes first takes the connection with it.
    connect(&view, &QObject::destroyed, &toast, &Element::dismiss);
}

Toast::Toast(const QString& text, qreal seconds)
    : Picture(ImageFactory::getImageClass(sizeClassOf(text).picture), placeOf(sizeClassOf(text))) {
    setZValue(DRAWING_DEPTH);
    add<Label>("toastText", TEXT, boundingRect().translated(0, TEXT_DROP), text)
        .setRoom(width() - 2 * TEXT_MARGIN);
    // For 2.9 seconds the second fade starts at 0.7 + 2 = 2.7 and ends at 3.4, when the toast is
    // dismissed.
    Timeline::create(*this)
        .from(*this, Properties::ALPHA, 0, {.seconds = FADE_SECONDS})
        .to(*this, Properties::ALPHA, 0, {.at = FADE_SECONDS + std::trunc(seconds), .seconds = FADE_SECONDS})
        .play([this] { dismiss(); });
}

} // namespace tavik
