/*
 * Checks what the screens are built on: layout measures, picture sets, embedded typefaces,
 * buttons, toasts, the header's counters and the full-screen dialog. Drawings are painted onto
 * small canvases and compared as images, while the rest is read from a running game. `start` fixes
 * the shape that `LayoutFactory` and `ImageFactory` then answer for, so it comes before they are
 * asked. Times in the animation tests are moved on with `game->wait`.
 */
#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/LayoutFactory.h"
#include "common/view/components/Toast.h"
#include "common/view/components/dialogs/FullScreenDialogBox.h"
#include "fixtures/GameFixture.h"
#include "platform/ui/rendering/Typefaces.h"

#include <QAbstractEventDispatcher>
#include <QPainter>

#include <ranges>

namespace tavik {

namespace {

using testing::ElementsAre;
using FoundationTest = GameFixture;

// Paints onto a transparent canvas of fixed size, so two drawings can be compared pixel by pixel.
QImage rendered(const Drawing& drawing) {
    QImage canvas(96, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    drawing.paint(painter, canvas.size());
    // The painter must let go of the canvas before the image is handed out.
    painter.end();
    return canvas;
}

TEST_F(FoundationTest, ARatioOfExactly145IsLowAndTheShapeNeverChanges) {
    // 928 / 640 is exactly 1.45 and takes the lower header; 929 / 640 is about 1.4516 and takes
    // the higher one.
    start({640, 928});
    EXPECT_DOUBLE_EQ(LayoutFactory::headerHeight, 640 * 0.16276);
    start({640, 929});
    // A later resize to a wide window must not choose again: the header keeps the factor and the
    // width of the start.
    game->stage.resize(900, 400);
    game->settle();
    EXPECT_DOUBLE_EQ(LayoutFactory::headerHeight, 640 * 0.18375);
}

TEST_F(FoundationTest, BothSetsDrawSomethingForAll166Keys) {
    start();
    const ImageSet high = ImageHigh();
    const ImageSet low = ImageLow();
    EXPECT_EQ(high.pictures.size() + high.sounds.size(), 166u);
    // Compares the keys in order, so a key carried by one set alone fails here, before it could be
    // missed on one of the shapes.
    EXPECT_TRUE(std::ranges::equal(std::views::keys(high.pictures), std::views::keys(low.pictures)));
    for (const ImageSet* set : {&high, &low}) {
        for (const auto& [key, drawing] : set->pictures) {
            // An empty drawing leaves the canvas transparent, so equality with it means that the
            // key draws nothing.
            EXPECT_TRUE(rendered(drawing) != rendered({[](QPainter&, QSizeF) {}})) << key;
        }
    }
    const QImage shownWhenTall = rendered(*ImageFactory::getImageClass("IMG_BTN_HINTUP"));
    EXPECT_TRUE(shownWhenTall == rendered(low.pictures.at("IMG_BTN_HINTUP")));
    // The two sets must differ for this key, or the check above could not tell which of them was
    // used.
    EXPECT_TRUE(shownWhenTall != rendered(high.pictures.at("IMG_BTN_HINTUP")));
    // Keys match to the letter: neither case nor a leading space is forgiven, and an unknown key
    // gives null.
    for (const char* key : {"lp0", " LP0", "LP7", "LLP10", "IMG_SPR_STAR0"})
        EXPECT_EQ(ImageFactory::getImageClass(key), nullptr) << key;
}

TEST_F(FoundationTest, EveryFamilyAndWeightThatAStyleNamesIsDrawnInItsOwnEmbeddedFace) {
    start();
    const std::tuple<std::string_view, FontWeight, QString, QString> faces[] = {
        {"Hero", FontWeight::Normal, "Nunito", "ExtraBold"},
        {"Hero", FontWeight::Bold, "Nunito", "ExtraBold"},
        {"MyriadProBold", FontWeight::Normal, "Nunito", "ExtraBold"},
        {"MyriadProBold", FontWeight::Bold, "Nunito", "ExtraBold"},
        {"MyriadProSemiBold", FontWeight::Normal, "Nunito", "Bold"},
        {"MyriadProSemiBold", FontWeight::Bold, "Nunito", "ExtraBold"},
        {"MyriadProRegular", FontWeight::Normal, "Nunito", "Bold"},
        {"HelveticaRegular", FontWeight::Normal, "Nunito", "SemiBold"},
        {"HelveticaRegular", FontWeight::Bold, "Nunito", "Bold"},
        // Carried in one weight, which a bold style gets too.
        {"Helvetica", FontWeight::Bold, "Nunito", "SemiBold"},
        {"HelveticaLight", FontWeight::Normal, "Nunito", "SemiBold"},
        {"SegoePrint", FontWeight::Normal, "Patrick Hand", "Regular"},
        {"SegoePrintRegular", FontWeight::Normal, "Patrick Hand", "Regular"},
    };
    for (const auto& [family, weight, face, style] : faces) {
        SCOPED_TRACE(std::string(family) + (weight == FontWeight::Bold ? " bold" : ""));
        const bool isCarried = std::ranges::any_of(Tavik::faces(), [&](const Typefaces::Face& carried) {
            return carried.family == family && carried.weight == weight;
        });
        // The bold Helvetica row is the one pair without a face of its own; it must fall back to
        // the SemiBold that the family has.
        EXPECT_EQ(isCarried, family != "Helvetica");
        // `QFontInfo` tells which font was really matched, where the `QFont` would only repeat
        // what was asked for.
        const QFontInfo matched(Typefaces::font(family, weight));
        EXPECT_EQ(matched.family(), face);
        EXPECT_EQ(matched.styleName(), style);
    }
}

TEST_F(FoundationTest, AButtonSoundsAndSinksAtThePress) {
    start();
    auto& play = game->part<Button>("playButton");
    const QPointF labelAtRest = game->part("labelDisplay").pos();
    // Pressed and not released: the sound, the picture and the sunken label must all come before
    // the finger lifts.
    game->press(game->centreOf(play));
    EXPECT_THAT(runtime.heard, ElementsAre("button_click"));
    EXPECT_EQ(play.source(), ImageFactory::getImageClass("IMG_BTN_PLAYDOWN"));
    EXPECT_GT(game->part("labelDisplay").y(), labelAtRest.y());
    // Losing the focus lets the button up again, though no release ever arrives.
    game->setFocused(false);
    EXPECT_EQ(play.source(), ImageFactory::getImageClass("IMG_BTN_PLAYUP"));
}

TEST_F(FoundationTest, AToastIsSizedByItsLength) {
    start();
    // Length, width as a share of the screen, and the distance of the top edge above the middle,
    // as a share of the width. On 480 by 800, 12 letters give a width of 230.6 and a top of 400 -
    // 72.9 = 327.1. The lengths lie on both sides of each step, 12 to 13 and 25 to 26.
    const std::tuple<int, double, double> cases[] = {
        {12, 0.48046875, 0.1518}, {13, 0.85625, 0.132}, {25, 0.85625, 0.132}, {26, 0.92375, 0.132}};
    for (const auto& [length, width, aboveMiddle] : cases) {
        Toast::showOver(*game->stage.navigator().activeView(), QString(length, u'x'));
        EXPECT_EQ(game->all("toast").last()->geometry(),
                  QRectF(240 - 240 * width, 400 - 480 * aboveMiddle, 480 * width, 93))
            << length;
    }
}

TEST_F(FoundationTest, AToastFadesInHoldsFadesOutAndLetsTapsThrough) {
    start();
    Toast::showOver(*game->stage.navigator().activeView(), "Hello", 2.9);
    // The pointer turns null once the toast is deleted, which the last check relies on.
    const QPointer<Element> toast = &game->part("toast");
    double now = 0;
    for (const auto& [time, opacity] :
         {std::pair{0.0, 0.0}, {0.35, 0.75}, {0.72, 1.0}, {2.65, 1.0}, {3.05, 0.25}}) {
        // The table holds times since the start, and the exchange turns them into steps: from 0.35
        // to 0.72 it waits 0.37 seconds.
        game->wait(time - std::exchange(now, time));
        EXPECT_NEAR(toast->opacity(), opacity, 0.05) << time;
    }
    EXPECT_EQ(game->stage.inputTargetAt(game->centreOf(*toast)), &game->part("getHintsButton"));
    game->wait(0.36);
    EXPECT_FALSE(toast);
}

TEST_F(FoundationTest, TheHeaderFollowsBothCountersAndSwapsThemAtATap) {
    startWith(2, 0);
    game->tap("getHintsButton");
    EXPECT_EQ(game->text("tavikSummary"), "taviks|2");
    game->tap("tavikSummary");
    EXPECT_EQ(game->text("hintSummary"), "hints|0");

    // One solve raises both counters: hints go from 0 to 1 in view, and taviks from 2 to 3 while
    // hidden, as the next tap shows.
    game->bus.solve(0, 5);
    EXPECT_EQ(game->text("hintSummary"), "hints|1");
    game->tap("hintSummary");
    EXPECT_EQ(game->text("tavikSummary"), "taviks|3");
    EXPECT_FALSE(game->sees("hintSummary"));
}

TEST_F(FoundationTest, TheFullScreenDialogClosesOnceAndCommitsOnlyByItsButton) {
    start();
    for (const auto& [part, commits] :
         {std::pair{"btnContinue", true}, {"sprClose", false}, {"sprInfo", false}}) {
        auto& dialog = createPopUp<FullScreenDialogBox>();
        std::vector<bool> closes;
        // Records each closing with its commit flag, so a second closing fails the test as surely
        // as a wrong flag.
        QObject::connect(&dialog, &PopUp::closed, [&](bool commit) { closes.push_back(commit); });
        dialog.open();
        dialog.setTitleText("Set while open");
        EXPECT_EQ(game->text("txtTitle"), "Set while open");
        game->tap(part);
        EXPECT_THAT(closes, ElementsAre(commits)) << part;
    }
}

TEST_F(FoundationTest, TheFullScreenDialogStandsInTheMiddleOfATallPhone) {
    for (const QSize size : {QSize(360, 800), QSize(432, 936)}) {
        start(size);
        createPopUp<FullScreenDialogBox>().open();
        // Starts as a null rectangle, which a union ignores, so it grows to the bounds of the
        // parts alone.
        QRectF notice;
        for (const char* part : {"sprInfo", "txtTitle", "txtSummary", "txtDescription", "btnContinue"})
            notice |= game->part(part).geometry();
        EXPECT_NEAR(notice.center().y(), size.height() / 2.0, 1) << size.height();
    }
}

TEST_F(FoundationTest, AtRestNoAnimationOrTimerRuns) {
    start();
    game->openLevel(0, 0);
    // A wrong answer sets off a shake and a toast, and the wait lets both run out.
    game->type("ITAEAZ");
    game->wait(4);

    QObjectList owners{&game->stage};
    for (QGraphicsItem* item : game->stage.items())
        owners.append(item->toGraphicsObject());
    for (QObject* owner : owners) {
        // `findChildren` leaves out the object it is called on, so the owner is added to be
        // checked for timers too.
        for (QObject* object : owner->findChildren<QObject*>() + QObjectList{owner})
            EXPECT_THAT(QAbstractEventDispatcher::instance()->registeredTimers(object), testing::IsEmpty())
                << object->metaObject()->className();
    }
    EXPECT_FALSE(game->isAnimating());
}

} // namespace

} // namespace tavik
