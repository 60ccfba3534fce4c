#include "platform/outside/HttpReachability.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

namespace tavik {

namespace {

bool answersInTime(const QUrl& address, std::chrono::milliseconds timeLimit) {
    QEventLoop loop;
    QTimer::singleShot(timeLimit, &loop, &QEventLoop::quit);

    QNetworkAccessManager network;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QNetworkReply* reply = network.head(request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 400;
}

} // namespace

void HttpReachability::check(const QUrl& address, std::function<void(bool)> onAnswer) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    // Finding the system's proxy can block, so the request gets a thread. Deleting the thread, as its
    // parent does when the application ends, stops its event loop and waits for it.
    const auto reachable = std::make_shared<bool>(false);
    QThread* worker = QThread::create(
        [reachable, address, limit = timeLimit] { *reachable = answersInTime(address, limit); });
    worker->setParent(this);
    connect(worker, &QThread::finished, this, [worker, reachable, onAnswer = std::move(onAnswer)] {
        worker->deleteLater();
        onAnswer(*reachable);
    });
    worker->start();
}

} // namespace tavik
