#pragma once

#include "platform/bus/Actor.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <QMap>
#include <QSet>

namespace tavik {

/// Text files in the application's private storage. Nothing here reports to the player: when the
/// storage fails, the last good file stays and play goes on from memory. The runtime's writer does the
/// writing and deleting, so reads answer first from what it has yet to do.
///
/// A file that is there but out of reach (no permission, a failing card) is never moved, replaced or
/// deleted. Once the run meets one, it keeps its own files apart, each beside its real file under the
/// name that APART_SUFFIX ends. Every start that cannot read the real file goes on from those, and one
/// that can goes back to it.
class FileSystemService : public Actor {
public:
    using Actor::Actor;
    ~FileSystemService() override;

    /// Whether the file is there. Storage that cannot be reached looks empty, so a missing name is
    /// reserved: should a file turn up under it later, it is not this run's, and the run keeps its own
    /// files apart. A file that is there but out of reach keeps the run apart at once, and the answer is
    /// then about the run's own file under the name.
    bool existsElseReserve(const QString& name);
    bool isKeptApart() const { return !apartSuffix.isEmpty(); }
    /// Empty when the file cannot be read.
    QString loadWritableFile(const QString& name);
    /// The bytes as they are, or why there are none. A file that is there but out of reach keeps the run
    /// apart; should the run's own file be out of reach too, it is neither replaced nor moved in this run.
    StoredFile loadStoredFile(const QString& name);
    /// The same, for a file that the run can do without: one out of reach leaves the run as it is.
    StoredFile peekStoredFile(const QString& name);
    /// A write that fails is tried again with every later one, and at the end of the run.
    void saveWritableFile(const QString& name, const QString& text);
    /// Gone for every later read at once, and from the disk after what was written before.
    void deleteFileSync(const QString& name);
    void deleteFileAsync(const QString& name) { deleteFileSync(name); }
    /// Waits until what was saved is on the disk, and says whether all of it is.
    bool awaitWrites();

    /// Keeps a damaged file under a name that is not yet taken. Should that fail, nothing is saved over
    /// the file until a later attempt succeeds. One that is out of reach stays, and the run keeps apart.
    void setAside(const QString& name);

private:
    void writeUnsaved();
    void confirmReservedNames();
    bool write(const QString& name, const QString& text);
    void keepApartFrom(const QString& name);
    void keepApart();
    QString pathOf(const QString& name);
    StoredFile read(const QString& path) const;
    void takeBackFailures();

    Runtime& runtime = inject<Runtime>();
    QMap<QString, QString> unsaved;
    QSet<QString> reserved;
    /// Reserved names with a write handed to the writer that may not have put the file in place yet, and
    /// the path written.
    QHash<QString, QString> unconfirmed;
    QSet<QString> notToSaveOver;
    /// Names whose files the run keeps apart could not be read either.
    QSet<QString> outOfReach;
    QSet<QString> tidied;
    QString apartSuffix;
    /// Each change of a name gets the next turn; a failed write goes back to its name only if it was the
    /// name's last change.
    struct Turn {
        QString name;
        quint64 turn = 0;
    };
    quint64 turns = 0;
    QHash<QString, Turn> lastTurnOfPath;
    QHash<QString, quint64> lastTurnOfName;
};

} // namespace tavik
