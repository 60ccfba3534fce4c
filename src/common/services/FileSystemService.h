#pragma once

#include "platform/bus/Actor.h"
#include "platform/runtime/Runtime.h"

#include <QSet>
#include <QThreadPool>

namespace tavik {

/// Text files in the application's private storage. Nothing here reports to the player: when the
/// storage fails, the last good file stays and play goes on from memory.
class FileSystemService : public Actor {
public:
    using Actor::Actor;

    bool isWritableFileExist(const QString& name) const;
    /// Empty when the file cannot be read.
    QString loadWritableFile(const QString& name) const;
    void saveWritableFile(const QString& name, const QString& text);
    void deleteFileSync(const QString& name);
    void deleteFileAsync(const QString& name);

    /// Keeps a damaged file under a name that is not yet taken. Should that fail, nothing is saved over
    /// the file until a later attempt succeeds.
    void setAside(const QString& name);

private:
    QString pathOf(const QString& name) const;

    Runtime& runtime = inject<Runtime>();
    QSet<QString> stillToSetAside;
    QThreadPool background;
};

} // namespace tavik
