/*
 * Checks the event bus and the commands that it runs, using one event type whose depth number
 * tells nested dispatches apart. The dispatcher tests write each call into a string, so that the
 * whole order is compared at once. The command tests leave an answer pending in a shared service
 * and give it by hand, which shows how long a command lives.
 */
#include "platform/bus/Command.h"
#include "platform/bus/Context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavik {

namespace {

struct Ping {
    static constexpr EventType<Ping> SENT{"Ping.SENT"};
    EventType<Ping> type = SENT;
    int depth = 0;
};

TEST(EventDispatcher, ToleratesListenersComingAndGoingDuringADispatch) {
    EventDispatcher bus;
    std::string calls;
    std::optional<EventDispatcher::Connection> first, second, added;
    first.emplace(bus.listen(Ping::SENT, [&](const Ping&) {
        calls += "first ";
        first.reset();
        second.reset();
        bus.dispatch(Ping{.depth = 1});
        added.emplace(bus.listen(Ping::SENT, [&](const Ping&) { calls += "added "; }));
    }));
    second.emplace(bus.listen(Ping::SENT, [&](const Ping&) { calls += "second "; }));
    const auto third = bus.listen(
        Ping::SENT, [&](const Ping& ping) { calls += "third" + std::to_string(ping.depth) + " "; });

    // The first listener drops itself and the second, then dispatches depth 1, which reaches only
    // the third. The listener added during this dispatch is not called in it but answers from the
    // next one on.
    bus.dispatch(Ping());
    EXPECT_EQ(calls, "first third1 third0 ");

    calls.clear();
    bus.dispatch(Ping());
    EXPECT_EQ(calls, "third0 added ");
}

struct Service {
    std::function<void(int)> callback;
    std::weak_ptr<void> asker;
    int result = 0;
};

class WaitingCommand : public Command<Ping> {
public:
    using Command::Command;
    void execute() override {
        // The weak pointer does not keep the command alive, so it tells when the command is gone;
        // the callback from holdFor() is what holds it.
        service.asker = weak_from_this();
        service.callback = holdFor(&WaitingCommand::onAnswer);
    }

private:
    void onAnswer(int answer) { service.result = event.depth + answer; }

    Service& service = inject<Service>();
};

TEST(Command, LivesWithItsEventForAsLongAsItsCallback) {
    std::weak_ptr<void> neverAnswered;
    {
        Context context;
        context.injector.mapSingleton<Service>();
        context.commandMap.mapEvent<WaitingCommand>(Ping::SENT);
        Service& service = *context.injector.getInstance<Service>();

        context.eventDispatcher.dispatch(Ping{.depth = 40});
        service.callback(2);
        EXPECT_EQ(service.result, 42);
        // Dropping the callback drops the last hold on the command.
        service.callback = nullptr;
        EXPECT_TRUE(service.asker.expired());

        context.eventDispatcher.dispatch(Ping());
        // Copied out because the service goes with the context, and the last check comes after
        // that.
        neverAnswered = service.asker;
        EXPECT_FALSE(neverAnswered.expired());
    }
    EXPECT_TRUE(neverAnswered.expired());
}

TEST(EventDispatcher, SettlesOnceWhenTheOutermostPieceOfWorkEnds) {
    EventDispatcher bus;
    std::string calls;
    const auto settled = bus.whenSettled([&] { calls += "settled "; });
    const auto pings = bus.listen(Ping::SENT, [&](const Ping& ping) {
        calls += "ping" + std::to_string(ping.depth) + " ";
        if (ping.depth < 2)
            bus.dispatch(Ping{.depth = ping.depth + 1});
    });

    bus.dispatch(Ping());
    EXPECT_EQ(calls, "ping0 ping1 ping2 settled ");

    calls.clear();
    {
        // The scope is the outermost piece of work here, so the two dispatches inside it settle
        // together when it ends.
        const EventDispatcher::Scope work(bus);
        bus.dispatch(Ping{.depth = 2});
        bus.dispatch(Ping{.depth = 2});
        EXPECT_FALSE(bus.isSettled());
    }
    EXPECT_EQ(calls, "ping2 ping2 settled ");
    EXPECT_TRUE(bus.isSettled());
}

TEST(Command, AnAnswerFromOutsideIsAPieceOfWorkOfItsOwn) {
    Context context;
    context.injector.mapSingleton<Service>();
    context.commandMap.mapEvent<WaitingCommand>(Ping::SENT);
    Service& service = *context.injector.getInstance<Service>();
    context.eventDispatcher.dispatch(Ping{.depth = 40});

    std::vector<int> resultsWhenSettled;
    const auto settled =
        context.eventDispatcher.whenSettled([&] { resultsWhenSettled.push_back(service.result); });
    service.callback(2);
    // A single entry that already holds 40 + 2 shows that settling came once, after the answer was
    // handled.
    EXPECT_EQ(resultsWhenSettled, std::vector{42});
}

} // namespace

} // namespace tavik
