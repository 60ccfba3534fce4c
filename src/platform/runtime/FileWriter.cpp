#include "platform/runtime/FileWriter.h"

#include <QFile>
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
    await();
    {
        const std::scoped_lock lock(guard);
        isEnding = true;
    }
    asked.notify_one();
    worker.join();
    FileWriter* self = this;
    outermost.compare_exchange_strong(self, nullptr);
}

void FileWriter::replace(const QString& path, const QByteArray& content) {
    ask({path, content});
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
    const auto last = std::ranges::find(waiting.rbegin(), waiting.rend(), path, &Change::path);
    const Change* change = last != waiting.rend()               ? &*last
                           : underWay && underWay->path == path ? &*underWay
                                                                : nullptr;
    if (!change)
        return std::nullopt;
    if (!change->content)
        return StoredFile{StoredFile::State::Missing};
    return StoredFile{StoredFile::State::Read, *change->content};
}

void FileWriter::await() {
    std::unique_lock lock(guard);
    done.wait(lock, [this] { return waiting.empty() && !underWay; });
}

std::vector<FileWriter::Change> FileWriter::takeFailures() {
    const std::scoped_lock lock(guard);
    return std::exchange(failed, {});
}

void FileWriter::work() {
    std::unique_lock lock(guard);
    for (;;) {
        asked.wait(lock, [this] { return isEnding || !waiting.empty(); });
        if (waiting.empty())
            return;
        underWay = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        const bool isDone = apply(*underWay);
        if (!isDone)
            report(*underWay, errno);
        lock.lock();
        const bool isReplacedLater = std::ranges::any_of(
            waiting, [this](const Change& later) { return later.path == underWay->path; });
        // A removal that fails is not kept.
        if (!isDone && !isReplacedLater && underWay->content)
            failed.push_back(std::move(*underWay));
        underWay.reset();
        done.notify_all();
    }
}

/// A file already missing counts as removed.
bool FileWriter::apply(const Change& change) {
    if (change.content)
        return replaceFile(change.path, *change.content);
#ifdef Q_OS_UNIX
    return FileCalls::current().unlink(QFile::encodeName(change.path).constData()) == 0 || errno == ENOENT;
#else
    return QFile::remove(change.path) || errno == ENOENT;
#endif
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
