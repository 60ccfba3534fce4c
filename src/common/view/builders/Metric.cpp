#include "common/view/builders/Metric.h"

#include "common/view/builders/MobileAspects.h"
#include "platform/ui/Stage.h"

namespace tavik {

Metric::operator qreal() const {
    const QRectF area = applicationArea();
    const qreal whole = axis == Qt::Horizontal ? area.width() : area.height();
    return whole * (MobileAspects::isAspectRatioHigh() ? high : low) + addend;
}

QRectF applicationArea() {
    return Stage::getInstance().area();
}

QRectF centredInApplication(qreal width, qreal height) {
    QRectF box(0, 0, width, height);
    box.moveCenter(applicationArea().center());
    return box;
}

} // namespace tavik
