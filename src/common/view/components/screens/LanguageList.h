#pragma once

#include "platform/ui/controls/DropDownList.h"

namespace tavik {

/// The drop-down list of the seven languages. It opens on its prompt, whatever language is in force.
class LanguageList : public DropDownList {
    Q_OBJECT

public:
    LanguageList();

signals:
    void languageChosen(const QString& code);
};

} // namespace tavik
