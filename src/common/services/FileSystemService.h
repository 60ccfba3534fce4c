#pragma once

#include "platform/bus/Actor.h"
#include "platform/runtime/Runtime.h"

#include <QMap>
#include <QSet>
#include <QThreadPool>

namespace tavik {

/// Text files in the application's private storage. Nothing here reports to the player: when the
/// storage fails, the last good file stays and play goes on from memory.
class FileSystemService : public Actor {
public:
    using Actor::Actor;
    ~FileSystemService() override;

    /// Storage that cannot be reached looks empty. So a file that turns up after this said no is set
    /// aside rather than saved over.
    bool isWritableFileExist(const QString& name);
    /// Empty when the file cannot be read.
    QString loadWritableFile(const QString& name) const;
    /// A write that fails is tried again with every later one, and at the end of the run.
    void saveWritableFile(const QString& name, const QString& text);
    void deleteFileSync(const QString& name);
    void deleteFileAsync(const QString& name);

    /// Keeps a file under a name that is not yet taken. Should that fail, nothing is saved over the file
    /// until a later attempt succeeds.
    void setAside(const QString& name);

private:
    void writeUnsaved();
    bool write(const QString& name, const QString& text);
    QString pathOf(const QString& name) const;

    Runtime& runtime = inject<Runtime>();
    QMap<QString, QString> unsaved;
    QSet<QString> notToSaveOver;
    QThreadPool background;
};

} // namespace tavik
