#pragma once

#include <QString>

namespace tavik {

/// One level's progress while a fresh record is built.
struct LevelStatusVO {
    QString packLevelName;
    bool isCompleted = false;
    bool clueOneStatus = false;
    bool clueTwoStatus = false;
    QString optionsState;
    QString answerState;
    QString renderString;
};

} // namespace tavik
