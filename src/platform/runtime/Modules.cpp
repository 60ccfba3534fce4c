#include "platform/runtime/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tavik {

QFunctionPointer findInModule(const char* module, const char* function) {
    const QDir executables(QCoreApplication::applicationDirPath());
    for (const QString& folder : {executables.path(), executables.filePath(TAVIK_MODULE_DIR)}) {
        QLibrary library(QDir(folder).filePath(module));
        if (const QFunctionPointer found = library.resolve(function))
            return found;
    }
    return nullptr;
}

} // namespace tavik
