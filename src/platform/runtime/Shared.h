#pragma once

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace tavik {

/// Calls `work(0)` to `work(count - 1)` on this thread and on as many of the pool's free threads as
/// `threads` allows in all, each taking the next index as it comes free, and returns when all are done.
/// A busy pool leaves more of the work to this thread, which never waits for a thread to come free.
template <class Work>
void shareAmongThreads(int count, int threads, const Work& work) {
    if (count <= 0)
        return;
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index; (index = next++) < count;)
            work(index);
    };
    std::vector<std::future<void>> helpers;
    const int most = std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, std::min(threads, count));
    while (static_cast<int>(helpers.size()) + 1 < most) {
        auto task = std::make_shared<std::packaged_task<void()>>(takeTurns);
        if (!QThreadPool::globalInstance()->tryStart([task] { (*task)(); }))
            break;
        helpers.push_back(task->get_future());
    }
    takeTurns();
    for (std::future<void>& helper : helpers)
        helper.get();
}

} // namespace tavik
