#pragma once

#include "common/context/TavikContext.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/MobileAspects.h"
#include "common/view/components/dialogs/ServiceSheets.h"
#include "platform/outside/OutsideServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Stage.h"
#include "platform/ui/rendering/Typefaces.h"

#include <functional>
#include <span>

namespace tavik {

/// The application. It owns everything that exists once in a run, and opens on the home screen.
class Tavik : public QObject {
public:
    using ServicesFactory = std::function<OutsideServices(Runtime&, Stage&, ServiceScreens&)>;

    /// The place to hand in a vendor's adapters is `makeServices`.
    Tavik(Runtime& runtime, QSize windowSize, const ServicesFactory& makeServices = onDeviceServices,
          PacksReadAhead packs = {});
    ~Tavik() override;

    /// What a start does while the application connects to the window system.
    struct StartAhead {
        PacksReadAhead packs;
        std::shared_future<void> systemFonts;
    };

    /// Starts reading the levels and the system's font configuration on threads of their own; call it
    /// first in `main`. Qt takes the first thread that touches it for its main thread, and the window of
    /// an application made elsewhere takes no input, so the calling thread is claimed before the others
    /// start, however they are scheduled.
    static StartAhead startAhead();

    static OutsideServices onDeviceServices(Runtime& runtime, Stage& stage, ServiceScreens& screens);

    /// Every family that a style names, in each weight that it carries.
    static std::span<const Typefaces::Face> faces();

    Stage& stage() { return window; }
    TavikContext& context() { return wiring; }

private:
    void onCreationComplete();
    void onActivateApplication();
    void onDeactivateApplication();
    void handleHardwareKey(QKeyEvent& event);
    void launchRateBox();
    void startFlurrySession();
    void stopFlurrySession();

    Typefaces typefaces;
    StringLocaliserUtility texts;
    Stage window;
    MobileAspects aspects{window.area().size()};
    ImageFactory images;
    ServiceSheets sheets;
    OutsideServices outside;
    TavikContext wiring;
};

} // namespace tavik
