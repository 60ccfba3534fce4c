/*
 * Turns a Metric into stage units when a number is wanted: a base length read from the Stage,
 * times the fraction for the screen's shape, plus the addend. No length is kept here, so each
 * conversion asks the Stage again.
 */
#include "common/view/builders/Metric.h"

#include "common/view/builders/MobileAspects.h"
#include "platform/ui/Stage.h"

namespace tavik {

namespace {

qreal lengthOf(Metric::Base base) {
    const Stage& stage = Stage::getInstance();
    switch (base) {
    case Metric::Base::Width:
        return stage.area().width();
    case Metric::Base::DesignHeight:
        return stage.designSize().height();
    case Metric::Base::WholeHeight:
        return stage.area().height();
    }
    return 0;
}

} // namespace

Metric::operator qreal() const {
    // The addend isn't scaled: on a width of 1000, ofWidth(0.1, 0.2).plusPixels(5) gives 105 on a
    // high screen and 205 on others.
    return lengthOf(base) * (MobileAspects::isAspectRatioHigh() ? high : low) + addend;
}

QRectF applicationArea() {
    return Stage::getInstance().area();
}

QRectF centredInApplication(qreal width, qreal height) {
    QRectF box(0, 0, width, height);
    box.moveCenter(applicationArea().center());
    return box;
}

qreal heightBeyondDesign() {
    return lengthOf(Metric::Base::WholeHeight) - lengthOf(Metric::Base::DesignHeight);
}

QRectF applicationAreaWithBands() {
    return Stage::getInstance().areaWithBands();
}

} // namespace tavik
