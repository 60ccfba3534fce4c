#pragma once

#include "platform/ui/Element.h"

namespace tavik {

struct LocaleItem {
    QString source; ///< The key of its flag.
    const char* label;
    const char* locale;
};

/// One row of the language list.
class LocaleSelectionRenderer : public Element {
    Q_OBJECT

public:
    explicit LocaleSelectionRenderer(const LocaleItem& item);
};

} // namespace tavik
