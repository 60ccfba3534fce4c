#include "Tavik.h"

#include "common/utilities/InputXmlParser.h"
#include "common/view/art/Palette.h"
#include "common/view/components/screens/HomeView.h"
#include "platform/outside/device/DeviceServices.h"
#include "vos/ConfigVO.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QThread>

#include <exception>
#include <new>

namespace tavik {

namespace {

Q_LOGGING_CATEGORY(services, "tavik.services")

constexpr auto EXTRA_BOLD = ":/fonts/Nunito_800ExtraBold.ttf";
constexpr auto BOLD = ":/fonts/Nunito_700Bold.ttf";
constexpr auto SEMI_BOLD = ":/fonts/Nunito_600SemiBold.ttf";
constexpr auto HANDWRITING = ":/fonts/PatrickHand_400Regular.ttf";

constexpr Typefaces::Face FACES[] = {
    // Nunito has no heavier face to draw on than its extra bold.
    {"Hero", FontWeight::Normal, EXTRA_BOLD},
    {"Hero", FontWeight::Bold, EXTRA_BOLD},
    {"MyriadProBold", FontWeight::Normal, EXTRA_BOLD},
    {"MyriadProBold", FontWeight::Bold, EXTRA_BOLD},
    {"MyriadProSemiBold", FontWeight::Normal, BOLD},
    {"MyriadProSemiBold", FontWeight::Bold, EXTRA_BOLD},
    {"MyriadProRegular", FontWeight::Normal, BOLD},
    {"Helvetica", FontWeight::Normal, SEMI_BOLD},
    {"HelveticaLight", FontWeight::Normal, SEMI_BOLD},
    {"HelveticaRegular", FontWeight::Normal, SEMI_BOLD},
    {"HelveticaRegular", FontWeight::Bold, BOLD},
    {"SegoePrint", FontWeight::Normal, HANDWRITING},
    {"SegoePrintRegular", FontWeight::Normal, HANDWRITING},
};

} // namespace

Tavik::Tavik(Runtime& runtime, QSize windowSize, const ServicesFactory& makeServices, PacksReadAhead packs)
    : typefaces(FACES),
      window(windowSize, art::INK),
      outside(makeServices(runtime, window, sheets)),
      wiring(runtime, outside, &window.navigator()) {
    HomeView::renderAhead();
    onCreationComplete();
    wiring.takePacks(std::move(packs));
    wiring.startup();
    window.navigator().pushView<HomeView>();
}

/// The screens, the pop-ups and their mediators hold references to the wiring and to the services, so they
/// go before those, whatever the order of the members.
Tavik::~Tavik() {
    window.clear();
}

Tavik::StartAhead Tavik::startAhead() {
    QThread::currentThread();
    return {
        .packs = LevelPacksModel::readAhead(std::make_shared<InputXmlParser>()),
        .systemFonts = Typefaces::readSystemFontsAhead(),
    };
}

std::span<const Typefaces::Face> Tavik::faces() {
    return FACES;
}

OutsideServices Tavik::onDeviceServices(Runtime& runtime, Stage& stage, ServiceScreens& screens) {
    const DeviceServiceSettings settings{
        .memoryFile = "DeviceServices.json",
        .storePage = QUrl(ConfigVO::TAVIK_QUIZ_URL),
        .offerPage = QUrl(ConfigVO::VENDRAL_GAMES_URL),
    };
    return makeDeviceServices(runtime, stage, screens, settings);
}

void Tavik::onCreationComplete() {
    connect(&window, &Stage::activated, this, &Tavik::onActivateApplication);
    connect(&window, &Stage::deactivated, this, &Tavik::onDeactivateApplication);
    connect(&window, &Stage::hardwareKey, this, &Tavik::handleHardwareKey);
}

void Tavik::onActivateApplication() {
    launchRateBox();
    startFlurrySession();
}

void Tavik::onDeactivateApplication() {
    stopFlurrySession();
}

void Tavik::handleHardwareKey(QKeyEvent& event) {
    event.accept(); // So that no key ends the application by the platform's default.
}

void Tavik::launchRateBox() {
    try {
        outside.ratePrompt->onLaunch();
    } catch (const std::bad_alloc&) {
        throw; // Not the prompt's failure: the game cannot go on either.
    } catch (const std::exception& error) {
        // A prompt that fails must not keep the player from the game.
        qCWarning(services) << "The rate prompt failed:" << error.what();
    }
}

void Tavik::startFlurrySession() {
    outside.analytics->setKeys(ConfigVO::FLURRY_ANDROID_KEY, ConfigVO::FLURRY_IOS_KEY);
    outside.analytics->startSession();
}

void Tavik::stopFlurrySession() {
    outside.analytics->endSession();
}

} // namespace tavik
