#pragma once

#include "vos/ConfigVO.h"

#include <QString>

namespace tavik {

inline QString packLevelName(const QString& packName, const QString& answer) {
    return packName + ConfigVO::MULTI_WORD_DIVIDER + answer;
}

/// A level's name in the index, such as "level2_SOUTHAFRICA".
inline QString levelKey(QString packLevelName) {
    return packLevelName.remove(u' ');
}

inline QString levelKey(const QString& packName, const QString& answer) {
    return levelKey(packLevelName(packName, answer));
}

} // namespace tavik
