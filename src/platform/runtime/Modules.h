#pragma once

#include <QString>
#include <QtGlobal>

namespace tavik {

/// A function that one of the game's modules exports, with the module loaded for it, or null where either
/// is missing or the module's file is cut short. A module lies beside the executable in a build and in the
/// application's own library folder once installed. Once loaded, it stays for the rest of the run.
QFunctionPointer findInModule(const char* module, const char* function);

/// Whether a module's file holds all the parts that its header names. The system's loader maps those
/// parts, and touching one beyond the end of a file cut short, as by an interrupted copy, would end the
/// process. Where the loader's format is not checked, any file passes.
bool isWholeModule(const QString& file);

} // namespace tavik
