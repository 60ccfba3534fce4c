#include "platform/outside/device/ModuleReachability.h"
#include "platform/outside/device/SilentAnalytics.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tavik {

using namespace std::chrono_literals;

namespace {

/// Gives every request the same status, or with none keeps it hanging.
class LoopbackServer : public QTcpServer {
public:
    explicit LoopbackServer(std::optional<int> status) {
        listen(QHostAddress::LocalHost);
        address = QString("http://127.0.0.1:%1/").arg(serverPort());
        connect(this, &QTcpServer::newConnection, this, [this, status] {
            QTcpSocket* client = nextPendingConnection();
            ++visits;
            connect(client, &QTcpSocket::readyRead, client, [client, status] {
                if (status)
                    client->write("HTTP/1.1 " + QByteArray::number(*status) +
                                  " Status\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n");
            });
        });
    }

    QUrl address;
    int visits = 0;
};

std::vector<bool> answersOf(ModuleReachability& probe, const QUrl& address) {
    std::vector<bool> answers;
    probe.check(address, [&](bool reachable) { answers.push_back(reachable); });
    EXPECT_TRUE(answers.empty()) << "the answer comes from the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 30'000));
    QCoreApplication::processEvents();
    return answers;
}

TEST(ModuleReachability, TakesSuccessAndRedirectionAsAnAnswer) {
    ModuleReachability probe(20s);
    for (const auto& [status, reachable] :
         {std::pair{200, true}, {204, true}, {302, true}, {404, false}, {503, false}})
        EXPECT_EQ(answersOf(probe, LoopbackServer(status).address), std::vector{reachable}) << status;
}

TEST(ModuleReachability, SaysNoWhenRefusedOrKeptWaiting) {
    ModuleReachability probe(300ms);
    LoopbackServer server(std::nullopt);
    EXPECT_EQ(answersOf(probe, server.address), std::vector{false});
    server.close();
    EXPECT_EQ(answersOf(probe, server.address), std::vector{false});
}

TEST(ModuleReachability, AHangingRequestHoldsUpNeitherAnotherNorTheExit) {
    const LoopbackServer hanging(std::nullopt);
    QElapsedTimer exit;
    {
        ModuleReachability probe(120s);
        probe.check(hanging.address, [](bool) { FAIL() << "answered after the end"; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return hanging.visits > 0; }, 30'000));
        EXPECT_EQ(answersOf(probe, LoopbackServer(200).address), std::vector{true});
        exit.start();
    }
    EXPECT_LT(exit.elapsed(), 30'000);
    QCoreApplication::processEvents();
}

TEST(SilentAnalytics, StartsASessionOnlyWithThePlatformsOwnKey) {
    for (const auto& [platform, starts] :
         {std::pair{QOperatingSystemVersion::Android, true}, {QOperatingSystemVersion::IOS, false}}) {
        SilentAnalytics analytics(platform);
        analytics.setKeys("KEY", "");
        analytics.startSession();
        EXPECT_EQ(analytics.isInSession(), starts);
        analytics.endSession();
        EXPECT_FALSE(analytics.isInSession());
    }
}

} // namespace

} // namespace tavik
