#pragma once

#include "platform/runtime/Files.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace tavik {

/// Replaces and removes saved files on a thread of its own, one change at a time in the order asked, so
/// that play never waits for the disk; each replacement is whole or not at all, as `replaceFile` makes
/// it. A replacement that fails is kept for whoever asked it, unless a later change for the file was
/// asked in the meantime.
class FileWriter {
public:
    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Finishes what was asked.
    ~FileWriter();

    struct Change {
        QString path;
        /// None for a removal.
        std::optional<QByteArray> content;
    };

    void replace(const QString& path, const QByteArray& content);
    void remove(const QString& path);

    /// What the file will hold once the change asked last for it is done: its new content, or missing
    /// for a removal. Nothing while no change for it waits or is under way.
    std::optional<StoredFile> pending(const QString& path) const;

    /// Waits for every change asked so far.
    void await();
    /// The replacements that failed since the last call, in the order asked.
    std::vector<Change> takeFailures();

private:
    void ask(Change change);
    void work();
    static bool apply(const Change& change);
    void report(const Change& change, int error);

    mutable std::mutex guard;
    std::condition_variable asked;
    std::condition_variable done;
    std::deque<Change> waiting;
    std::optional<Change> underWay;
    std::vector<Change> failed;
    bool isEnding = false;
    /// The files whose failure was logged; only the worker uses it.
    std::set<QString> reported;
    std::thread worker;
};

/// Waits for the runtime's writer, if there is one, so that a file written otherwise lands after what it
/// was asked to write.
void awaitFileWriter();

} // namespace tavik
