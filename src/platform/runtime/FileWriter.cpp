#include "platform/runtime/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace tavik {

namespace {

/// The writer that `awaitFileWriter` waits for: the first of those alive.
std::atomic<FileWriter*> outermost = nullptr;

Q_LOGGING_CATEGORY(files, "tavik.files")

} // namespace

FileWriter::FileWriter() : worker([this] { work(); }) {
    FileWriter* none = nullptr;
    outermost.compare_exchange_strong(none, this);
}

FileWriter::~FileWriter() {
    {
        std::unique_lock lock(guard);
        settle(lock);
        isEnding = true;
    }
    asked.notify_one();
    worker.join();
    FileWriter* self = this;
    outermost.compare_exchange_strong(self, nullptr);
}

void FileWriter::replace(const QString& path, const QByteArray& content, Order order) {
    ask({path, content, order});
}

void FileWriter::remove(const QString& path) {
    ask({path, std::nullopt});
}

void FileWriter::ask(Change change) {
    {
        const std::scoped_lock lock(guard);
        // A later change for a file makes up for one that failed.
        std::erase_if(failed, [&](const Change& old) { return old.path == change.path; });
        waiting.push_back(std::move(change));
    }
    asked.notify_one();
}

std::optional<StoredFile> FileWriter::pending(const QString& path) const {
    const std::scoped_lock lock(guard);
    const auto lastIn = [&](const std::deque<Change>& changes) -> const Change* {
        const auto last = std::ranges::find(changes.rbegin(), changes.rend(), path, &Change::path);
        return last != changes.rend() ? &*last : nullptr;
    };
    const Change* change = lastIn(waiting);
    if (!change && underWay && underWay->path == path)
        change = &*underWay;
    if (!change)
        change = lastIn(held);
    if (!change)
        change = lastIn(stalled);
    if (!change)
        return std::nullopt;
    if (!change->content)
        return StoredFile{StoredFile::State::Missing};
    return StoredFile{StoredFile::State::Read, *change->content};
}

bool FileWriter::hasPlaced(const QString& path) const {
    const std::scoped_lock lock(guard);
    return placed.contains(path);
}

void FileWriter::await() {
    std::unique_lock lock(guard);
    done.wait(lock, [this] { return waiting.empty() && !underWay; });
}

std::vector<FileWriter::Change> FileWriter::takeFailures() {
    const std::scoped_lock lock(guard);
    return std::exchange(failed, {});
}

void FileWriter::forget() {
    std::unique_lock lock(guard);
    settle(lock);
    failed.clear();
    stalled.clear();
    held.clear();
    failing.clear();
    placed.clear();
    unsynced.clear();
}

void FileWriter::settle(std::unique_lock<std::mutex>& lock) {
    done.wait(lock, [this] { return waiting.empty() && !underWay; });
    if (unsynced.empty())
        return;
    isSyncAsked = true;
    asked.notify_one();
    done.wait(lock, [this] { return waiting.empty() && !underWay && !isSyncAsked; });
}

void FileWriter::work() {
    std::unique_lock lock(guard);
    for (;;) {
        asked.wait(lock, [this] { return isEnding || isSyncAsked || !waiting.empty(); });
        if (waiting.empty() && isSyncAsked) {
            syncDirectories(lock);
            isSyncAsked = false;
            done.notify_all();
            continue;
        }
        if (waiting.empty())
            return;
        underWay = std::move(waiting.front());
        waiting.pop_front();
        if (!carryOut(*underWay, lock)) {
            const bool isReplacedLater = std::ranges::any_of(
                waiting, [this](const Change& later) { return later.path == underWay->path; });
            // A removal that fails is not kept.
            if (!isReplacedLater && underWay->content)
                failed.push_back(std::move(*underWay));
        }
        underWay.reset();
        done.notify_all();
    }
}

/// Called and returns with the lock held, which it lets go while the disk works.
bool FileWriter::carryOut(Change& change, std::unique_lock<std::mutex>& lock) {
    const auto takeOver = [&](std::deque<Change>& changes, Order order) {
        if (std::erase_if(changes, [&](const Change& old) { return old.path == change.path; }) > 0)
            change.order = std::max(change.order, order);
    };
    takeOver(held, Order::AfterEarlier);
    takeOver(stalled, Order::AheadOfLater);
    if (change.order == Order::AfterEarlier && (!failing.empty() || !stalled.empty())) {
        held.push_back(std::move(change));
        return true;
    }

    // What landed before is made to last first, as far as the disk lets it; if it does not, this change
    // goes on all the same.
    syncDirectories(lock);
    bool isClear = true;
    while (isClear && !stalled.empty()) {
        const Change first = stalled.front();
        isClear = attempt(first, lock) != Replaced::No;
        if (isClear) {
            stalled.pop_front();
            failing.erase(first.path);
        }
    }
    const Replaced result = isClear ? attempt(change, lock) : Replaced::No;

    const bool isLanded = result != Replaced::No;
    if (isLanded)
        failing.erase(change.path);
    else if (change.content)
        failing.insert(change.path);
    if (!isLanded && change.order != Order::InTurn) {
        stalled.push_back(std::move(change));
        return true;
    }
    // What waited for this change goes next.
    if (isLanded && failing.empty() && stalled.empty()) {
        while (!held.empty()) {
            waiting.push_front(std::move(held.back()));
            held.pop_back();
        }
    }
    return result == Replaced::Durably;
}

/// A replacement whose directory sync failed is in place, and its directory owes a sync, which a later
/// replacement's own sync there pays too.
Replaced FileWriter::attempt(const Change& change, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    const Replaced result = apply(change);
    const int error = errno;
    lock.lock();
    if (change.content && result != Replaced::No)
        placed.insert(change.path);
    else if (!change.content && result == Replaced::Durably)
        placed.erase(change.path);
    const QString directory = QFileInfo(change.path).absolutePath();
    if (result == Replaced::InPlace)
        unsynced.insert(directory);
    else if (change.content && result == Replaced::Durably)
        unsynced.erase(directory);
    if (result != Replaced::Durably)
        report(change, error);
    return result;
}

/// Called and returns with the lock held, which it lets go while the disk works. Only the worker changes
/// the directories owed while the lock is let go.
void FileWriter::syncDirectories(std::unique_lock<std::mutex>& lock) {
    for (const QString& directory : std::set(unsynced)) {
        lock.unlock();
        const bool isSynced = syncDirectory(directory);
        lock.lock();
        if (isSynced)
            unsynced.erase(directory);
    }
}

/// A file already missing counts as removed.
Replaced FileWriter::apply(const Change& change) {
    if (change.content) {
        std::optional<Replacement> replacement = Replacement::prepare(change.path, *change.content);
        return replacement ? replacement->commit() : Replaced::No;
    }
#ifdef Q_OS_UNIX
    const bool isRemoved =
        FileCalls::current().unlink(QFile::encodeName(change.path).constData()) == 0 || errno == ENOENT;
#else
    const bool isRemoved = QFile::remove(change.path) || errno == ENOENT;
#endif
    return isRemoved ? Replaced::Durably : Replaced::No;
}

/// A failing disk fails every write, so only the first failure of each file is worth a line.
void FileWriter::report(const Change& change, int error) {
    if (!reported.insert(change.path).second)
        return;
    qCWarning(files).nospace().noquote()
        << "Could not " << (change.content ? "write " : "remove ") << change.path << ": "
        << qt_error_string(error) << " (errno " << error << ")";
}

void awaitFileWriter() {
    if (FileWriter* writer = outermost.load())
        writer->await();
}

} // namespace tavik
