/*
 * Counts launches and days in the service memory and asks for a rating once both are enough.
 * create() must come first: it keeps the texts, without which onLaunch() returns at once, and
 * makes each activated view look again. An answer either restarts the count or settles the matter.
 */
#include "platform/outside/device/DeviceRatePrompt.h"

#include <algorithm>

namespace tavik {

namespace {

constexpr int LAUNCHES_BEFORE_ASKING = 5;
constexpr int DAYS_BEFORE_ASKING = 3;

constexpr auto LAUNCHES = "ratingLaunches";
constexpr auto COUNTING_SINCE = "ratingCountingSince";
constexpr auto SETTLED = "ratingSettled";

} // namespace

bool DeviceRatePrompt::couldHaveWritten(const QJsonObject& memory) {
    using namespace MemoryValue;
    return holds(memory, LAUNCHES, Kind::Count) && holds(memory, COUNTING_SINCE, Kind::Day) &&
           holds(memory, SETTLED, Kind::Flag);
}

void DeviceRatePrompt::create(const RatePromptTexts& promptTexts) {
    texts = promptTexts;
    connect(&device.stage.navigator(), &Navigator::viewActivated, this, &DeviceRatePrompt::showSoonIfDue);
}

void DeviceRatePrompt::onLaunch() {
    if (!texts || isSettled())
        return;
    // Without a valid start date, counting has not begun, and this launch is the first. The count
    // stops at 5, which satisfies the test and spares later launches a write.
    if (!countingSince().isValid())
        startCounting(1);
    else if (const int launches = device.memory->value(LAUNCHES).toInt(); launches < LAUNCHES_BEFORE_ASKING)
        device.memory->store({{LAUNCHES, launches + 1}});
    showSoonIfDue();
}

bool DeviceRatePrompt::isSettled() const {
    return device.memory->value(SETTLED).toBool();
}

QDate DeviceRatePrompt::countingSince() const {
    return QDate::fromString(device.memory->value(COUNTING_SINCE).toString(), Qt::ISODate);
}

void DeviceRatePrompt::startCounting(int launches) {
    device.memory->store({{LAUNCHES, launches}, {COUNTING_SINCE, today().toString(Qt::ISODate)}});
}

void DeviceRatePrompt::showSoonIfDue() {
    later([this] {
        // Tested inside the queued call, since the view, a pop-up or the memory may change before
        // it runs. Counting since 1 March, the prompt is due from 4 March, if five launches were
        // counted by then.
        const bool isDue = !isSettled() && device.memory->value(LAUNCHES).toInt() >= LAUNCHES_BEFORE_ASKING &&
                           countingSince().daysTo(today()) >= DAYS_BEFORE_ASKING;
        // Both ways here, onLaunch() and the signal connected in create(), need the texts to be
        // set, so they can be dereferenced.
        if (isDue && device.stage.navigator().isAtFirstView() && !device.stage.topPopUp())
            device.screens.showRatePrompt(*texts, [this](auto choice) { onChosen(choice); });
    });
}

void DeviceRatePrompt::onChosen(ServiceScreens::RateChoice choice) {
    using enum ServiceScreens::RateChoice;
    // This launch was counted before, so the new count starts at 0 and asks for five more
    // launches.
    if (choice == Later)
        startCounting(0);
    else
        device.memory->store({{SETTLED, true}});
    if (choice == Rate)
        device.runtime.openAddress(storePage);
}

} // namespace tavik
