#pragma once

#include <QString>

namespace tavik {

/// One level as the content gives it.
struct LevelRecord {
    QString packName;
    QString answer; ///< With the space of a two-word name.
    QString options;
    QString clueOne;
    QString clueTwo;
    int difficulty = 0;
    QString wikilink;
};

} // namespace tavik
