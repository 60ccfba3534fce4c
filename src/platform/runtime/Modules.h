#pragma once

#include <QtGlobal>

namespace tavik {

/// A function that one of the game's modules exports, with the module loaded for it, or null where either
/// is missing. A module lies beside the executable in a build and in the application's own library folder
/// once installed. Once loaded, it stays for the rest of the run.
QFunctionPointer findInModule(const char* module, const char* function);

} // namespace tavik
