/*
 * Walks one game through its screens at three window sizes and measures, in window coordinates,
 * how far the drawn parts reach. At each stop `check` looks at whatever the navigator shows at
 * that moment, so the taps and `back` calls between the checks have to keep their order. The exit
 * prompt's mask and the language list's pop-up lie over a screen and are tested for coverage
 * alone.
 */
#include "common/view/components/bars/Footer.h"
#include "common/view/components/bars/MobileHeader.h"
#include "fixtures/GameFixture.h"

namespace tavik {

namespace {

/// Every screen covers the window: a phone taller than 9:16 shows no band above or below it, and a
/// window wider than 3:4 shows the screen's own background beside it.
class EdgeToEdgeTest : public GameFixture, public testing::WithParamInterface<QSize> {
protected:
    QRectF inWindow(const Element& part) const {
        return game->stage.viewportTransform().mapRect(part.sceneBoundingRect());
    }

    // Returns the first visible part of type T, or null if the screen has none, which lets `check`
    // skip the header on screens without one.
    template <class T>
    const T* onScreen() const {
        for (Element* part : game->visibleParts(game->stage.navigator()))
            if (const auto* found = qobject_cast<T*>(part))
                return found;
        return nullptr;
    }

    QRectF window() const { return game->stage.viewport()->rect(); }

    // Allows no tolerance: a background that ends a fraction of a pixel inside the window fails.
    bool covers(const Element& part) const { return inWindow(part).contains(window()); }

    /// The part that should reach the bottom edge is the footer, unless another is named.
    void check(const QString& screen, const QString& bottomPart = {}) const {
        SCOPED_TRACE(screen.toStdString());
        EXPECT_TRUE(covers(*game->visibleParts(game->stage.navigator(), "bkg").first()));

        const Element* bottom = bottomPart.isEmpty() ? onScreen<Footer>() : &game->part(bottomPart);
        ASSERT_TRUE(bottom);
        EXPECT_NEAR(inWindow(*bottom).bottom(), window().bottom(), 0.01);

        if (const MobileHeader* header = onScreen<MobileHeader>()) {
            const QRectF bar = inWindow(*header);
            EXPECT_NEAR(bar.top(), 0, 0.01);
            EXPECT_NEAR(bar.center().x(), window().center().x(), 0.5);
            // The bar is as wide as the window up to 3:4 of its height: 1080 for 1080x2340, but
            // 675 for 1000x900, centred at x = 500.
            EXPECT_NEAR(bar.width(), std::min(window().width(), window().height() * 3 / 4), 1);
        }
    }
};

TEST_P(EdgeToEdgeTest, EveryScreenReachesTheEdgesOfTheWindow) {
    // Solving the first level beforehand gives the last check a solved level to open, while row 1
    // is still unsolved.
    prepareProgress(runtime, [](const BusPlayer& player) { player.solve(0, 0); });
    start(GetParam());
    check("home", "bkg");
    game->back();
    EXPECT_TRUE(covers(game->part("exitConfirmMask")));
    game->back();

    game->tap("btnSettings");
    check("settings", "buttonsScroller");
    game->tap("localeDropDownList");
    EXPECT_TRUE(covers(*game->stage.topPopUp()));
    game->tap("localeItem");
    game->back();
    game->tap("btnStatistics");
    check("statistics");
    game->back();
    game->tap("getHintsButton");
    check("free hints", "scroller");
    game->back();

    game->tap("playButton");
    check("packs");
    game->tap("row");
    check("grid");
    game->tap("row", 1);
    game->awaitEntryAnimation();
    check("level");
    EXPECT_LT(game->part("keypad").geometry().bottom(), game->part("GamePlayNormalFooter").y());
    game->back();
    game->tap("row", 0);
    game->awaitEntryAnimation();
    check("solved");
}

INSTANTIATE_TEST_SUITE_P(, EdgeToEdgeTest,
                         testing::Values(QSize(1080, 2340), QSize(720, 1440), QSize(1000, 900)),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width()) + "x" +
                                    std::to_string(shape.param.height());
                         });

} // namespace

} // namespace tavik
