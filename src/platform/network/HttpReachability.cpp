/*
 * Finds out whether an address answers by sending a HEAD request from a worker thread, so that a
 * slow lookup does not block the caller. The answer and a deadline timer race, and the first to
 * arrive calls the callback, exactly once.
 */
#include "platform/network/HttpReachability.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <utility>

namespace tavik {

using namespace std::chrono_literals;

namespace {

/// Returns with the answer, or as soon as its thread is told to quit.
bool answers(const QUrl& address) {
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    // A redirect is not followed; a 302 already counts as an answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QNetworkReply* reply = network.head(request);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    // Without a response the attribute is empty and reads as 0, which fails the test below, as a
    // 404 does.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 400;
}

} // namespace

HttpReachability::HttpReachability(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

HttpReachability::~HttpReachability() {
    for (QThread* worker : findChildren<QThread*>()) {
        worker->quit();
        // Losing its parent keeps a running thread from being deleted with this object, which
        // would abort the process.
        if (!worker->wait(QDeadlineTimer(1s))) // Stuck in the system's lookup: it ends with the process.
            worker->setParent(nullptr);
    }
}

void HttpReachability::check(const QUrl& address, std::function<void(bool)> onAnswer) {
    // Copies of this lambda share one callback. The first call empties it, so a later one does
    // nothing.
    const auto answerOnce = [waiting =
                                 std::make_shared<decltype(onAnswer)>(std::move(onAnswer))](bool reachable) {
        if (const auto callback = std::exchange(*waiting, nullptr))
            callback(reachable);
    };

    const auto result = std::make_shared<bool>(false);
    QThread* worker = QThread::create([result, address] { *result = answers(address); });
    worker->setParent(this);
    // With this object as the context, the handler runs on its thread, after the worker has
    // written the result.
    connect(worker, &QThread::finished, this, [worker, result, answerOnce] {
        worker->deleteLater();
        answerOnce(*result);
    });

    // A child of the worker, so it is deleted together with it.
    auto* deadline = new QTimer(worker);
    deadline->setSingleShot(true);
    deadline->callOnTimeout(this, [worker, answerOnce] {
        // The thread may take a while to end; the caller gets its answer without waiting for that.
        worker->quit();
        answerOnce(false);
    });
    deadline->start(timeLimit);
    worker->start();
}

} // namespace tavik

// C linkage keeps the name unmangled, so it can be looked up in a loaded library. The caller owns
// the result.
extern "C" Q_DECL_EXPORT tavik::Reachability* tavikMakeReachability(qint64 timeLimitMilliseconds) {
    return new tavik::HttpReachability(std::chrono::milliseconds(timeLimitMilliseconds));
}
