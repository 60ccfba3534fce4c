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
///
/// A change that spans two files lands whole when a note of it is written first, ahead of the file that
/// it changes, and taken back only after: a run cut short between the two finds the note and can tell
/// how far the change came.
///
/// A replacement has landed once its content stands under its name, even where the directory's sync after
/// the rename failed, so that it holds back nothing after it. It still counts as failed, since a power cut
/// may take the name back; the writer tries the sync again ahead of each later change and at the end.
class FileWriter {
public:
    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Finishes what was asked, and tries once more the directory syncs that failed.
    ~FileWriter();

    /// Where a replacement stands among the others.
    enum class Order {
        InTurn,
        /// Nothing asked after it lands before it does. While it fails it is kept here and tried again
        /// ahead of each later change, which fails while it does.
        AheadOfLater,
        /// As AheadOfLater, and it also waits until every replacement asked before it has landed, also
        /// one that failed and was made up for later. Until then it waits aside, later changes go past,
        /// and a later one for its file takes its place and waits the same way.
        AfterEarlier,
    };

    struct Change {
        QString path;
        /// None for a removal.
        std::optional<QByteArray> content;
        Order order = Order::InTurn;
    };

    void replace(const QString& path, const QByteArray& content, Order order = Order::InTurn);
    void remove(const QString& path);

    /// What the file will hold once the change asked last for it is done: its new content, or missing
    /// for a removal. Nothing while no change for it waits or is under way.
    std::optional<StoredFile> pending(const QString& path) const;

    /// Whether a replacement has put its content under the path in this run, even one whose last step, the
    /// directory's sync, failed: what stands there then is the run's own.
    bool hasPlaced(const QString& path) const;

    /// Waits for every change asked so far.
    void await();
    /// The replacements that failed since the last call, in the order asked.
    std::vector<Change> takeFailures();
    /// Once every change asked has been tried, and the directory syncs that failed once more, drops those
    /// that failed or wait aside, as the end of the process would: for a writer that outlives a run.
    void forget();

private:
    void ask(Change change);
    void work();
    /// Says whether the change reached the disk, and keeps or holds it as its order asks.
    bool carryOut(Change& change, std::unique_lock<std::mutex>& lock);
    /// Says how far the change came, letting go of the lock while the disk works.
    Replaced attempt(const Change& change, std::unique_lock<std::mutex>& lock);
    static Replaced apply(const Change& change);
    void report(const Change& change, int error);
    /// Tries again the syncs of the directories that a rename landed in without one.
    void syncDirectories(std::unique_lock<std::mutex>& lock);
    /// Waits for every change asked so far, and then for the worker to sync the directories once more.
    void settle(std::unique_lock<std::mutex>& lock);

    mutable std::mutex guard;
    std::condition_variable asked;
    std::condition_variable done;
    std::deque<Change> waiting;
    std::optional<Change> underWay;
    std::vector<Change> failed;
    /// Changes ahead of the later ones that failed, in the order asked.
    std::deque<Change> stalled;
    /// Changes after the earlier ones that wait for those to land, in the order asked.
    std::deque<Change> held;
    /// The files whose last replacement has not landed.
    std::set<QString> failing;
    std::set<QString> placed;
    /// The directories whose sync failed after a rename in them landed.
    std::set<QString> unsynced;
    bool isSyncAsked = false;
    bool isEnding = false;
    /// The files whose failure was logged; only the worker uses it.
    std::set<QString> reported;
    std::thread worker;
};

/// Waits for the runtime's writer, if there is one, so that a file written otherwise lands after what it
/// was asked to write.
void awaitFileWriter();

} // namespace tavik
