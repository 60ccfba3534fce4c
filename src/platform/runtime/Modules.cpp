/*
 * Finds a function by trying the executable's own folder first and then TAVIK_MODULE_DIR, and
 * returns the first match. For each folder, moduleFile builds the path, and on ELF systems
 * isWholeModule checks that file before QLibrary touches it. The check has to come first because
 * resolving a function loads the library. A folder that fails only moves the search on, so null
 * means that neither had the function.
 */
#include "platform/runtime/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <cstring>

#ifdef Q_OF_ELF
#include <elf.h>
#endif

namespace tavik {

namespace {

#ifdef Q_OF_ELF
#if QT_POINTER_SIZE == 8
using FileHeader = Elf64_Ehdr;
using SegmentHeader = Elf64_Phdr;
constexpr unsigned char NATIVE_CLASS = ELFCLASS64;
#else
using FileHeader = Elf32_Ehdr;
using SegmentHeader = Elf32_Phdr;
constexpr unsigned char NATIVE_CLASS = ELFCLASS32;
#endif

template <class Header>
bool readHeader(QFile& file, Header& header) {
    // A short read or an error (-1) differs from the full size, so both count as failure.
    return file.read(reinterpret_cast<char*>(&header), sizeof header) == sizeof header;
}
#endif

/// The file that QLibrary would load for a module in a folder.
QString moduleFile(const QDir& folder, const char* module) {
#ifdef Q_OF_ELF
    return folder.filePath(QStringLiteral("lib%1.so").arg(QLatin1StringView(module)));
#else
    return folder.filePath(QLatin1StringView(module));
#endif
}

} // namespace

bool isWholeModule(const QString& path) {
#ifdef Q_OF_ELF
    QFile file(path);
    FileHeader header;
    if (!file.open(QIODevice::ReadOnly) || !readHeader(file, header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != NATIVE_CLASS ||
        header.e_phentsize != sizeof(SegmentHeader))
        return false;
    const auto size = static_cast<quint64>(file.size());
    const auto holds = [size](quint64 offset, quint64 length) {
        // Subtracting avoids the overflow that offset + length could have: with size 1000, offset
        // 900 and length 200, 200 <= 100 fails.
        return offset <= size && length <= size - offset;
    };
    if (!holds(header.e_phoff, quint64{header.e_phnum} * sizeof(SegmentHeader)) || !file.seek(header.e_phoff))
        return false;
    // Each read moves the file on by one entry, so the single seek above is enough.
    for (int index = 0; index < header.e_phnum; ++index) {
        SegmentHeader segment;
        if (!readHeader(file, segment) || !holds(segment.p_offset, segment.p_filesz))
            return false;
    }
    return true;
#else
    Q_UNUSED(path);
    return true;
#endif
}

QFunctionPointer findInModule(const char* module, const char* function) {
    const QDir executables(QCoreApplication::applicationDirPath());
    for (const QString& folder : {executables.path(), executables.filePath(TAVIK_MODULE_DIR)}) {
        const QString file = moduleFile(QDir(folder), module);
#ifdef Q_OF_ELF
        if (!QFile::exists(file))
            continue;
        if (!isWholeModule(file)) {
            qWarning("%s is cut short or damaged, so it is not loaded.",
                     qPrintable(QDir::toNativeSeparators(file)));
            continue;
        }
#endif
        // Destroying a QLibrary does not unload its library, so the returned pointer outlives this
        // object.
        QLibrary library(file);
        if (const QFunctionPointer found = library.resolve(function))
            return found;
#ifdef Q_OF_ELF
        qWarning("%s", qPrintable(library.errorString())); // The file is there, so it is broken.
#endif
    }
    return nullptr;
}

} // namespace tavik
