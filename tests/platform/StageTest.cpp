#include "driver/StagePlayer.h"
#include "fixtures/Printers.h"
#include "platform/ui/Timeline.h"
#include "platform/ui/controls/List.h"
#include "platform/ui/controls/Picture.h"
#include "platform/ui/rendering/RenderCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QStyleHints>
#include <QTest>
#include <QThread>

#include <atomic>
#include <future>

namespace tavik {

namespace {

using testing::ElementsAre;

QStringList lifecycle;

/// Counts in its data how often it was made, and pops itself when tapped.
class Page : public View {
public:
    struct Data {
        QString name;
        int made = 0;
    };

    explicit Page(Data& data) : View(Stage::getInstance().area()), data(data) {
        note("made " + QString::number(++data.made));
        onTap([this] {
            Stage::getInstance().navigator().popView();
            note("still alive");
        });
    }
    ~Page() override { note("deleted"); }

protected:
    void onReturn(const std::any& returned) override { note("got " + std::any_cast<QString>(returned)); }
    void onViewActivate() override { note("active"); }
    void onRemoving() override { note("removing"); }
    std::any createReturnObject() const override { return data.name; }

private:
    void note(const QString& what) const { lifecycle.append(data.name + u' ' + what); }

    Data& data;
};

struct Row : Element {
    explicit Row(int) : Element({0, 0, 480, 100}) {}
};

/// A list of thirty rows under two keys.
class Board : public View {
public:
    Board() : View(Stage::getInstance().area()) {
        auto& list = add<List>("list", QRectF(0, 100, 480, 700), Layout{.columns = 1});
        list.setRows<Row>(std::vector<int>(30));
        connect(&list, &List::selected, this, [this](int row) { taps.append(QString::number(row)); });
        add<Element>("left", QRectF(0, 0, 240, 100)).onTap([this] { taps.append("left"); });
        add<Element>("right", QRectF(240, 0, 240, 100)).onTap([this] { taps.append("right"); });
    }

    QStringList taps;
};

class StageTest : public testing::Test {
protected:
    Board& showBoard() {
        stage.navigator().pushView<Board>();
        return static_cast<Board&>(*stage.navigator().activeView());
    }
    List& list() const { return player.part<List>("list"); }
    /// The pages pushed in turn, the top one then replaced if asked, settled, their lifecycle so far
    /// forgotten.
    void stackPages(std::initializer_list<const char*> pushed, const char* replacingTop = nullptr) {
        for (const char* name : pushed)
            stage.navigator().pushView<Page>({name});
        if (replacingTop)
            stage.navigator().replaceView<Page>({replacingTop});
        player.settle();
        lifecycle.clear();
    }

    ManualAnimationClock clock;
    Stage stage{{480, 800}, Qt::black};
    StagePlayer player{stage, clock};
};

TEST(StageSize, TakesTheWholeHeightAndAtMostThreeByFour) {
    EXPECT_EQ(Stage::areaFor({480, 800}), QSize(480, 800));
    EXPECT_EQ(Stage::areaFor({1080, 2340}), QSize(1080, 2340));
    EXPECT_EQ(Stage::areaFor({1000, 1000}), QSize(750, 1000));
    EXPECT_EQ(Stage::designSizeFor({1080, 2340}), QSizeF(1080, 1920));
    EXPECT_EQ(Stage::designSizeFor({768, 1024}), QSizeF(768, 1024));
    EXPECT_EQ(Stage::windowSizeFor({768, 1024}, {768, 990}), QSize(768, 1024));
    EXPECT_EQ(Stage::windowSizeFor({1920, 1080}, {1920, 1040}), QSize(561, 935));
}

TEST(StageSize, AWindowCoversEveryPixelOfAPortraitScreenAtAnyRatio) {
    const std::pair<QSize, qreal> screens[] = {
        {{1440, 3200}, 3.5}, {{1080, 2340}, 2.5}, {{1080, 2520}, 2.75}, {{720, 1600}, 2}, {{768, 1024}, 1}};
    for (const auto& [pixels, ratio] : screens) {
        // The screen's size in units, as the window system rounds it.
        const QSize units(qRound(pixels.width() / ratio), qRound(pixels.height() / ratio));
        const QSize window = Stage::windowSizeFor(units, units, ratio);
        const QSize covered(qRound(window.width() * ratio), qRound(window.height() * ratio));
        const QSize beyond = covered - pixels;
        EXPECT_GE(std::min(beyond.width(), beyond.height()), 0) << ratio;
        EXPECT_LE(std::max(beyond.width(), beyond.height()), 2 * ratio) << ratio;
    }
}

TEST(StageBands, AWideWindowShowsWhatSpreadsBesideTheAreaAndTakesTapsInIt) {
    ManualAnimationClock clock;
    Stage stage{{1000, 900}, Qt::black};
    const StagePlayer player{stage, clock};
    stage.navigator().pushView<Board>();
    auto& board = static_cast<Board&>(*stage.navigator().activeView());
    const Drawing red{[](QPainter& painter, QSizeF size) { painter.fillRect(QRectF({}, size), Qt::red); }};
    board.add<Picture>("spread", &red, stage.areaWithBands());
    EXPECT_EQ(stage.area(), QRectF(0, 0, 675, 900));
    EXPECT_EQ(stage.areaWithBands(), QRectF(-162, 0, 1000, 900));

    const QImage shown = stage.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 450), Qt::red);
    EXPECT_EQ(shown.pixelColor(999, 0), Qt::red);
    QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, {170, 50});
    QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, {100, 50});
    EXPECT_THAT(board.taps, ElementsAre("left"));
}

TEST_F(StageTest, ACoveredViewIsMadeAnewAndAViewMayPopItself) {
    stackPages({"a", "b"}, "c");

    player.tapAt({10, 10});
    EXPECT_THAT(lifecycle,
                ElementsAre("c removing", "a made 2", "a got c", "a active", "c still alive", "c deleted"));

    lifecycle.clear();
    player.back();
    EXPECT_THAT(lifecycle, ElementsAre()) << "the first view is never popped";
}

TEST_F(StageTest, OnlyTheTopPopUpTakesInputAndClosesOnce) {
    const Board& board = showBoard();
    QStringList events;
    const auto open = [&](const QString& name) {
        auto& popUp = createPopUp<PopUp>(QRectF(100, 300, 200, 200));
        popUp.onTap([&popUp] {
            popUp.close(true, 7);
            popUp.close(false);
        });
        QObject::connect(&popUp, &PopUp::closed, [&events, name](bool commit, int data) {
            events.append(QString("%1 %2 %3").arg(name).arg(commit).arg(data));
        });
        popUp.open();
    };

    player.press({50, 50});
    open("lower");
    open("upper");
    player.release({50, 50});
    player.tapAt({50, 50});
    player.drag({400, 700}, {400, 300});
    EXPECT_THAT(board.taps, ElementsAre());
    EXPECT_EQ(list().scrollPosition(), 0);

    player.tapAt({200, 400});
    player.tapAt({200, 400});
    player.tapAt({200, 450});
    EXPECT_THAT(events, ElementsAre("upper 1 7", "lower 1 7"));
    EXPECT_THAT(board.taps, ElementsAre("3"));
}

TEST_F(StageTest, APopUpTakesNoTapForItsFirstMomentAndAKeyAtOnce) {
    /// Closes at a tap and at the back key.
    struct Box : PopUp {
        Box() : PopUp({0, 0, 480, 400}) {
            onTap([this] { close(); });
        }
        bool handleKey(int key) override { return key == Qt::Key_Back && (close(), true); }
    };
    const Board& board = showBoard();
    auto& box = createPopUp<Box>();
    box.keepFor(board);
    const QPointF onBoxAndKey(50, 50);

    box.open();
    player.wait(0.2);
    player.press(onBoxAndKey);
    player.release(onBoxAndKey);
    EXPECT_TRUE(box.isOpen());
    EXPECT_THAT(board.taps, ElementsAre()) << "the hurried tap went through";
    player.wait(0.15);
    player.press(onBoxAndKey);
    player.release(onBoxAndKey);
    EXPECT_FALSE(box.isOpen());

    box.open();
    player.back();
    EXPECT_FALSE(box.isOpen());
    box.open();
    player.press(onBoxAndKey);
    player.release(onBoxAndKey);
    EXPECT_TRUE(box.isOpen()) << "reopened, the box has a first moment again";
}

/// A stage that reports its scene on standard error, as a test from outside has it do.
class SceneReportTest : public testing::Test {
protected:
    struct Reporting {
        Reporting() { qputenv("TAVIK_REPORT_SCENE", "1"); }
        ~Reporting() { qunsetenv("TAVIK_REPORT_SCENE"); }
    };

    /// What the stage wrote while it was drawn and its timers ran, for so many seconds of animation.
    QStringList reportAfter(double seconds) {
        testing::internal::CaptureStderr();
        player.wait(seconds);
        stage.viewport()->repaint();
        player.settle();
        return QString::fromStdString(testing::internal::GetCapturedStderr())
            .split(u'\n', Qt::SkipEmptyParts);
    }

    Reporting reporting;
    ManualAnimationClock clock;
    Stage stage{{480, 800}, Qt::black};
    StagePlayer player{stage, clock};
};

TEST_F(SceneReportTest, NamesWhatATapReachesOnceNothingMovesAndTheSceneAfterEachInput) {
    struct Box : PopUp {
        Box() : PopUp({0, 0, 480, 400}) {
            add<Element>("ok", QRectF(140, 300, 200, 50)).onTap([this] { close(); });
        }
    };
    stage.navigator().pushView<Board>();
    auto& box = createPopUp<Box>();
    box.keepFor(*stage.navigator().activeView());
    // The classes declare no meta-object of their own, so their bases name them. Rows below the list's
    // edge take no tap.
    const QString board =
        "scene View row@240,150 row@240,250 row@240,350 row@240,450 row@240,550 row@240,650 "
        "row@240,750 left@120,50 right@360,50";
    EXPECT_THAT(reportAfter(0), testing::Contains(board));

    box.open();
    EXPECT_THAT(reportAfter(0.2), ElementsAre()) << "nothing is still while the box takes no tap";
    EXPECT_THAT(reportAfter(0.2), ElementsAre("scene PopUp ok@240,325")) << "the board lies under the box";
    EXPECT_THAT(reportAfter(0), ElementsAre()) << "an unchanged scene comes once";

    testing::internal::CaptureStderr();
    player.tapAt({240, 325});
    player.key(Qt::Key_F12);
    stage.viewport()->repaint();
    player.settle();
    const QStringList afterInputs =
        QString::fromStdString(testing::internal::GetCapturedStderr()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_THAT(afterInputs,
                ElementsAre("input release", "took View", board, "input key", "took View", board));
}

TEST_F(StageTest, OnlyElementsArePartsAndOnlyPopUpsAreModal) {
    const Board& board = showBoard();
    new QGraphicsRectItem(0, 0, 480, 800, stage.navigator().activeView());
    stage.popUpLayer().add<Element>("banner", QRectF(0, 0, 480, 100));
    EXPECT_EQ(stage.topPopUp(), nullptr);
    player.tapAt({100, 50});
    EXPECT_THAT(board.taps, ElementsAre("left"));
}

TEST_F(StageTest, ADragMovesTheListAndTapsNothing) {
    const Board& board = showBoard();
    player.drag({200, 690}, {200, 390});
    EXPECT_EQ(list().scrollPosition(), 300);
    player.drag({200, 120}, {200, 180}); // The same row stays under the finger.
    EXPECT_EQ(list().scrollPosition(), 240);
    EXPECT_THAT(board.taps, ElementsAre());

    player.drag({200, 400}, {206, 405}); // A trembling tap.
    player.drag({20, 50}, {200, 60});    // Outside a list a finger may slide on its key,
    player.drag({20, 50}, {300, 60});    // but not off it.
    EXPECT_THAT(board.taps, ElementsAre("5", "left"));
}

TEST_F(StageTest, ARestingFingerTapsNothingOnceAnotherHasDraggedTheList) {
    const Board& board = showBoard();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(stage.windowHandle(), screen.get()); };
    touch().press(0, {50, 410}).press(1, {400, 700});
    touch().stationary(0).move(1, {400, 660});
    touch().release(0, {50, 410}).stationary(1);
    touch().release(1, {400, 660});
    EXPECT_THAT(board.taps, ElementsAre());
}

TEST_F(StageTest, AFlickGlidesOnUntilAPressCatchesIt) {
    const Board& board = showBoard();
    const auto flick = [&] {
        player.press({200, 700});
        for (int y = 650; y >= 400; y -= 50)
            player.moveTo({200, qreal(y)}, 16);
        player.release({200, 350}, 16);
    };
    flick();
    ASSERT_TRUE(list().isGliding());
    player.tapAt({200, 400});
    EXPECT_FALSE(list().isGliding());
    EXPECT_THAT(board.taps, ElementsAre());

    list().scrollTo(0);
    flick();
    // Qt's kinetic scroller reads the wall clock, whatever drives its frames.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        clock.step(16);
        return list().scrollPosition() > 400;
    }));
}

TEST_F(StageTest, TheWheelScrollsAndStopsAtTheEnd) {
    showBoard();
    for (const auto& [notches, position] : {std::pair{-1, 106}, {-100, 2300}, {100, 0}}) {
        QWheelEvent wheel({200, 400}, {}, {}, {0, notches * 120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(stage.viewport(), &wheel);
        EXPECT_EQ(list().scrollPosition(), position);
    }
}

TEST_F(StageTest, NoQuickSecondTapIsLost) {
    const Board& board = showBoard();
    QTest::mouseDClick(stage.windowHandle(), Qt::LeftButton, {}, {50, 150});
    EXPECT_THAT(board.taps, ElementsAre("0", "0"));

    // The second thumb comes down before the first has lifted.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(stage.windowHandle(), screen.get()); };
    touch().press(0, {50, 50});
    touch().stationary(0).press(1, {400, 50});
    touch().release(0, {50, 50}).stationary(1);
    touch().release(1, {400, 50});
    EXPECT_THAT(board.taps, ElementsAre("0", "0", "left", "right"));
}

TEST_F(StageTest, ATapThatChangesTheSceneEndsItsGesture) {
    stackPages({"a", "b", "c"});
    player.doubleTapAt({10, 10});
    EXPECT_THAT(lifecycle, testing::Contains("b active"));
    EXPECT_THAT(lifecycle, testing::Not(testing::Contains("b removing")));
    stage.navigator().popView();

    const Board& board = showBoard();
    auto& cover = createPopUp<PopUp>(QRectF(0, 0, 480, 200));
    cover.keepFor(board);
    cover.onTap([&cover] { cover.close(); });
    QObject::connect(&player.part("left"), &Element::tapped, &cover, &PopUp::open);
    QObject::connect(&player.part("right"), &Element::tapped, &stage, &Stage::noteSceneChange);

    player.doubleTapAt({50, 50});
    EXPECT_TRUE(cover.isOpen()) << "the second press closed the pop-up that the first opened";
    player.tapAt({50, 50});
    EXPECT_FALSE(cover.isOpen()) << "a later tap counts";

    // A long tap on the right key changes the scene as it lifts, while a finger rests on a row, and it is
    // tapped again at once. Only a fourth finger, elsewhere, taps something.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(stage.windowHandle(), screen.get()); };
    touch().press(0, {50, 410});
    touch().stationary(0).press(1, {400, 50});
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    touch().stationary(0).release(1, {400, 50});
    touch().stationary(0).press(2, {402, 52});
    touch().stationary(0).release(2, {402, 52});
    touch().release(0, {50, 410});
    touch().press(3, {50, 510});
    touch().release(3, {50, 510});
    EXPECT_THAT(board.taps, ElementsAre("left", "right", "4"));
}

TEST_F(StageTest, AResizedWindowScalesTheStageAndRendersAtItsPixels) {
    Board& board = showBoard();
    QList<QSizeF> canvases;
    const Drawing red{[&](QPainter& painter, QSizeF size) {
        canvases.append(size);
        painter.fillRect(QRectF({}, size), Qt::red);
    }};
    board.add<Picture>("red", &red, QRectF(0, 0, 100, 50));
    stage.grab();
    stage.grab();
    stage.resize(1160, 1600);
    player.settle();

    const QImage shown = stage.grab().toImage();
    EXPECT_THAT(canvases, ElementsAre(QSizeF(100, 50), QSizeF(200, 100)));
    EXPECT_EQ(shown.pixelColor(99, 0), Qt::black);
    EXPECT_EQ(shown.pixelColor(100, 0), Qt::red);
    EXPECT_EQ(shown.pixelColor(299, 99), Qt::red);
    QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, {600, 190});
    EXPECT_THAT(board.taps, ElementsAre("right"));
}

TEST_F(StageTest, APartPreparedWhileHiddenIsOnlyCopiedWhenShown) {
    Board& board = showBoard();
    stage.resize(1160, 1600);
    player.settle();
    QList<QSizeF> canvases;
    const Drawing red{[&](QPainter& painter, QSizeF size) {
        canvases.append(size);
        painter.fillRect(QRectF({}, size), Qt::red);
    }};
    auto& group = board.add<Element>("group", QRectF(0, 0, 100, 50));
    group.add<Picture>("red", &red, QRectF(0, 0, 100, 50));
    group.hide();

    RenderCache::getInstance().prepare(group);
    EXPECT_THAT(canvases, ElementsAre(QSizeF(200, 100)));
    group.show();
    EXPECT_EQ(stage.grab().toImage().pixelColor(150, 50), Qt::red);
    EXPECT_THAT(canvases, ElementsAre(QSizeF(200, 100)));
}

TEST_F(StageTest, ADrawingRenderedAheadOnAnotherThreadIsOnlyCopiedWhenShown) {
    Board& board = showBoard();
    std::atomic<int> paints = 0;
    std::atomic<bool> isPaintedHere = false;
    const Drawing red{.paint =
                          [&](QPainter& painter, QSizeF size) {
                              ++paints;
                              isPaintedHere = QThread::currentThread() == stage.thread();
                              painter.fillRect(QRectF({}, size), Qt::red);
                          },
                      .opaque = true,
                      .concurrent = true};
    Picture::renderAhead(red, {100, 50});
    board.add<Picture>("red", &red, QRectF(0, 0, 100, 50));

    EXPECT_EQ(stage.grab().toImage().pixelColor(99, 49), Qt::red);
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(isPaintedHere);
}

TEST_F(StageTest, TheFirstFrameRendersItsOtherPartsWhileADrawingIsStillRenderedAhead) {
    Board& board = showBoard();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const Drawing slow{.paint =
                           [released](QPainter& painter, QSizeF size) {
                               released.wait_for(std::chrono::seconds(10));
                               painter.fillRect(QRectF({}, size), Qt::red);
                           },
                       .opaque = true,
                       .concurrent = true};
    int bluePaints = 0;
    const Drawing blue{[&](QPainter& painter, QSizeF size) {
        ++bluePaints;
        painter.fillRect(QRectF({}, size), Qt::blue);
    }};
    Picture::renderAhead(slow, {100, 50});
    board.add<Picture>("slow", &slow, QRectF(0, 0, 100, 50));
    board.add<Picture>("blue", &blue, QRectF(0, 100, 100, 50));

    QElapsedTimer waited;
    waited.start();
    RenderCache::getInstance().prepareMeanwhile(stage.navigator());
    EXPECT_LT(waited.elapsed(), 5'000);
    EXPECT_EQ(bluePaints, 1);
    release.set_value();
    const QImage shown = stage.grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 25), Qt::red);
    EXPECT_EQ(shown.pixelColor(50, 125), Qt::blue);
    EXPECT_EQ(bluePaints, 1);
}

/// A turned edge can fall a level or two otherwise in a band, since its rasteriser counts from the band's
/// corner; a band in the wrong place differs by far more.
int levelsApart(const QImage& one, const QImage& other) {
    int most = one.size() == other.size() ? 0 : 255;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
        for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            for (const int shift : {0, 8, 16})
                most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                               static_cast<int>((b >> shift) & 0xFF)));
        }
    }
    return most;
}

TEST_F(StageTest, ALargeDrawingRendersInBandsAsInOnePiece) {
    Board& board = showBoard();
    std::atomic<int> paints = 0;
    const auto paint = [&](QPainter& painter, QSizeF size) {
        ++paints;
        painter.fillRect(QRectF({}, size), Qt::white);
        painter.scale(size.width(), size.width());
        painter.setPen(QPen(Qt::darkBlue, 0.013));
        painter.setBrush(QColor(0x40, 0x90, 0xE0));
        painter.drawEllipse(QPointF(0.5, 0.9), 0.47, 0.61);
        painter.rotate(7);
        painter.fillRect(QRectF(0.2, 0.33, 0.61, 0.47), QColor(0xE0, 0x60, 0x30, 0x90));
    };
    const auto shown = [&](const Drawing& drawing) {
        auto& picture = board.add<Picture>("picture", &drawing, stage.area());
        const QImage image = stage.grab().toImage();
        picture.dismiss();
        return image;
    };
    const Drawing inOnePiece{.paint = paint, .opaque = true};
    const Drawing inBands{.paint = paint, .opaque = true, .concurrent = true};
    const QImage whole = shown(inOnePiece);
    ASSERT_EQ(paints, 1);
    const QImage banded = shown(inBands);
    EXPECT_GT(paints, 2);
    EXPECT_THAT(levelsApart(banded, whole), testing::Le(2));
}

TEST_F(StageTest, APictureOfOneColourIsFilledOverThePixelsThatARenderingWouldCover) {
    Board& board = showBoard();
    stage.resize(700, 1100);
    player.settle();
    int paints = 0;
    const auto paint = [&](QPainter& painter, QSizeF size) {
        ++paints;
        painter.fillRect(QRectF({}, size), Qt::darkCyan);
    };
    const Drawing rendered{.paint = paint, .opaque = true};
    const Drawing flat{.paint = paint, .opaque = true, .flat = QColor(Qt::darkCyan)};
    const auto shown = [&](const Drawing& drawing) {
        auto& picture = board.add<Picture>("picture", &drawing, QRectF(10.3, 20.6, 133.7, 71.2));
        const QImage image = stage.grab().toImage();
        picture.dismiss();
        return image;
    };
    const QImage copied = shown(rendered);
    ASSERT_EQ(paints, 1);
    EXPECT_EQ(levelsApart(shown(flat), copied), 0);
    EXPECT_EQ(paints, 1);
}

// A rendering's opaque rows are copied and its empty rows skipped, which must show what blending it whole
// would, at full opacity and in a fade.
TEST_F(StageTest, ATranslucentPictureShowsAsIfBlendedWhole) {
    Board& board = showBoard();
    const Drawing stripes{.paint =
                              [](QPainter& painter, QSizeF size) {
                                  painter.fillRect(QRectF({}, size), Qt::darkGreen);
                                  for (int x = 0; x < size.width(); x += 6)
                                      painter.fillRect(QRectF(x, 0, 3, size.height()), Qt::yellow);
                              },
                          .opaque = true};
    const auto paintPanel = [](QPainter& painter, QSizeF size) {
        QLinearGradient shades(0, 0, size.width(), 0);
        shades.setStops({{0, Qt::black}, {0.5, QColor(0x20, 0x90, 0xE0)}, {1, Qt::white}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(shades);
        painter.drawRoundedRect(QRectF(0, 30, size.width(), 100), 20, 20);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(70, 80, 1, 1), QColor(0x80, 0, 0, 0x80));
    };
    const Drawing panel{paintPanel};
    const QRectF place(40, 200, 200, 160);
    board.add<Picture>("stripes", &stripes, stage.area());
    const QImage under = stage.grab().toImage();
    ASSERT_EQ(under.size(), QSize(480, 800));
    QImage rendering(place.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    rendering.fill(Qt::transparent);
    {
        QPainter painter(&rendering);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintPanel(painter, place.size());
    }

    auto& picture = board.add<Picture>("panel", &panel, place);
    for (const qreal opacity : {1.0, 0.6, 0.93}) {
        picture.setOpacity(opacity);
        QImage expected = under.convertToFormat(QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            painter.setOpacity(opacity);
            painter.drawImage(place.topLeft(), rendering);
        }
        EXPECT_EQ(levelsApart(stage.grab().toImage(), expected), 0) << opacity;
    }
}

TEST_F(StageTest, ATimelineKeepsItsScaleAndDelayAndEndsWithItsOwner) {
    Element& box = showBoard().add<Element>("box");
    bool isComplete = false;
    Timeline::create(box, 2, 1)
        .from(box, Properties::X, 100, {.at = 1, .seconds = 2, .ease = QEasingCurve::Linear})
        .play([&] { isComplete = true; });
    player.wait(1.4);
    EXPECT_EQ(box.x(), 100);
    player.wait(0.6);
    EXPECT_NEAR(box.x(), 50, 3);

    box.dismiss();
    player.wait(2);
    EXPECT_FALSE(isComplete);
    EXPECT_FALSE(clock.isRunning());
}

} // namespace

} // namespace tavik
