/*
 * Moves level values between progress objects, announcement texts and packed fields, as the rows
 * of PROGRESS_FIELDS direct.
 */
#include "common/utilities/ProgressFields.h"

#include <algorithm>

namespace tavik {

namespace {

QString asContent(bool isSet) {
    return isSet ? QStringLiteral("true") : QStringLiteral("false");
}

const QString& asContent(const QString& flags) {
    return flags;
}

} // namespace

void ProgressField::put(PackedField& packed, int position, const QString& content) const {
    // For a bit, any content but "true" clears it.
    if (width == Width::Bit)
        packed.setBit(position, content == u"true");
    else
        packed.setFlags(position, content);
}

QString ProgressField::contentOf(const LevelStatusVO& level) const {
    // The type of the member pointer picks the overload: a bool becomes "true" or "false", a flag
    // text passes unchanged.
    return std::visit([&](auto member) -> QString { return asContent(level.*member); }, source);
}

const ProgressField& progressFieldChangedBy(StatusEvent::Type change) {
    // The row without a change holds nullopt and so never matches.
    const auto* field = std::ranges::find(PROGRESS_FIELDS, std::optional(change), &ProgressField::change);
    Q_ASSERT(field != std::end(PROGRESS_FIELDS));
    return *field;
}

} // namespace tavik
