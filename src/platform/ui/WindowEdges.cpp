#include "platform/ui/WindowEdges.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <type_traits>

#if defined(Q_OS_LINUX) && QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#define TAVIK_X11_EDGES
#include <dlfcn.h>
#include <xcb/xcb.h>
#endif

namespace tavik {

#ifdef TAVIK_X11_EDGES

/// The calls of the X library that Qt's platform has loaded already; the game links none of it, so that it
/// needs it only where it runs on X11.
struct WindowEdges::X11 {
    xcb_connection_t* connection = nullptr;
    decltype(&xcb_generate_id) generateId = nullptr;
    decltype(&xcb_create_gc) createGc = nullptr;
    decltype(&xcb_free_gc) freeGc = nullptr;
    decltype(&xcb_copy_area) copyArea = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_gcontext_t gc = XCB_NONE;

    static std::unique_ptr<X11> find() {
        const auto* application =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        void* library = application ? dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
        if (!library)
            return nullptr;
        auto found = std::make_unique<X11>();
        found->connection = application->connection();
        const auto resolve = [library](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
            return call != nullptr;
        };
        const bool resolved = resolve(found->generateId, "xcb_generate_id") &&
                              resolve(found->createGc, "xcb_create_gc") &&
                              resolve(found->freeGc, "xcb_free_gc") &&
                              resolve(found->copyArea, "xcb_copy_area") && resolve(found->flush, "xcb_flush");
        dlclose(library); // Qt's platform holds it still.
        return resolved && found->connection ? std::move(found) : nullptr;
    }

    ~X11() {
        if (gc != XCB_NONE)
            freeGc(connection, gc);
    }

    /// A graphics context for the window, which reports nothing of what it could not copy.
    void drawOn(xcb_window_t onto) {
        if (onto == window)
            return;
        if (gc != XCB_NONE)
            freeGc(connection, gc);
        window = onto;
        gc = generateId(connection);
        const std::uint32_t noExposures = 0;
        createGc(connection, gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }

    /// Copies the last column and row of those painted over the `beyond` after each; the window clips what
    /// lies past its pixels.
    void extend(QSize painted, int beyond) {
        const auto width = static_cast<std::int16_t>(painted.width());
        const auto height = static_cast<std::int16_t>(painted.height());
        for (std::int16_t column = 0; column < beyond; ++column)
            copyArea(connection, window, window, gc, width - 1, 0, width + column, 0, 1, height);
        for (std::int16_t row = 0; row < beyond; ++row)
            copyArea(connection, window, window, gc, 0, height - 1, 0, height + row, width + beyond, 1);
        flush(connection);
    }
};

WindowEdges::WindowEdges(QWidget& window) : window(window), x11(X11::find()) {}

WindowEdges::~WindowEdges() = default;

void WindowEdges::extend() {
    const qreal ratio = window.devicePixelRatioF();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!x11 || ratio == 1 || id == XCB_NONE) // At 1 a window's units are its pixels.
        return;
    x11->drawOn(id);
    // Qt keeps and puts on the screen the pixels of the window's size in units at the ratio, rounded to
    // the nearest; the widget may have taken a size that the window system has not confirmed.
    const QSize painted = window.size().boundedTo(window.windowHandle()->size()) * ratio;
    x11->extend(painted, static_cast<int>(std::ceil(ratio)));
}

#else

struct WindowEdges::X11 {};

WindowEdges::WindowEdges(QWidget& window) : window(window) {}

WindowEdges::~WindowEdges() = default;

void WindowEdges::extend() {}

#endif

} // namespace tavik
