/*
 * Lays out the player's statistics as four cards in a scrolled column. sectionsOf turns the
 * figures into a table of sections and rows, addSection builds a card from each section and addRow
 * fills its lines. Sizes are settled from the inside out: each section is arranged and measured
 * before the column that holds it. The figures are read once, in the constructor.
 */
#include "common/view/components/screens/StatisticsView.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/art/Palette.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/components/bars/Footer.h"
#include "common/view/components/bars/MobileHeader.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Scroller.h"

#include <optional>
#include <vector>

namespace tavik {

namespace {

/// The boxes of a row's caption and value. Their texts may use the free room beside them.
struct Widths {
    Metric caption;
    Metric value;
};

constexpr Widths WITH_PERCENTAGE{ofWidth(0.3), ofWidth(0.2)};
constexpr Widths SINGLE_VALUE{ofWidth(0.35), ofWidth(0.1)};
constexpr Widths DATE{ofWidth(0.32), ofWidth(0.15)};
constexpr Metric PERCENTAGE_WIDTH = ofWidth(0.4);

/// A caption's text key is "statisticsScreen." followed by the name of its row or section.
struct Row {
    QByteArray name;
    QString value;
    // Empty means that the row gets no percentage label. A percentage of 0 still counts as present
    // and is shown.
    std::optional<int> percentage;
    // Members are initialised in the order of declaration, so percentage must stay above this
    // line. A row given a name, a value and 58 gets WITH_PERCENTAGE; one given just a name and a
    // value gets SINGLE_VALUE.
    Widths widths = percentage ? WITH_PERCENTAGE : SINGLE_VALUE;
    // Completes the name of the value's label: the row "points" has a label called "pointsCount".
    const char* valueSuffix = "Count";
};

struct Section {
    const char* groupName;
    QByteArray name;
    QColor color;
    Metric gap;
    Metric paddingTop;
    std::vector<Row> rows;
};

constexpr Metric CARD_MARGIN = ofWidth(0.05);
constexpr Metric CARD_GAP = ofWidth(0.032);
constexpr Metric CARD_PADDING_BOTTOM = ofWidth(0.05);
constexpr Metric TITLE_HEIGHT = ofWidth(0.06);
constexpr Metric ROW_HEIGHT = ofWidth(0.042);

// Across the screen: the caption, the value and, at the right, the percentage.
constexpr Metric ROW_PADDING = ofWidth(0.1);
constexpr Metric VALUE_X = ofWidth(0.45);
// A caption starts at 0.1 of the width and can run to 0.43, just short of the values at 0.45.
constexpr Metric CAPTION_ROOM = ofWidth(0.33);
// A value can run to 0.77, while the percentage's box already starts at 1 - 0.1 - 0.4 = 0.5. The
// boxes overlap, and it is the opposite alignment of the two texts that keeps them apart.
constexpr Metric VALUE_ROOM = ofWidth(0.32);

constexpr LabelStyle CAPTION =
    LabelStyle{StyleValues::HELVETICA_REGULAR, ofWidth(0.046), art::SLATE, StyleValues::FONT_BOLD_WEIGHT}
        .aligned(Qt::AlignLeft);

constexpr LabelStyle figure(QColor color, Qt::Alignment alignment) {
    return LabelStyle{StyleValues::HERO_FONT, ofWidth(0.046), color}.aligned(alignment);
}

std::vector<Section> sectionsOf(const StatisticsVO& figures) {
    const std::vector<Row> taviks{
        {"guessedTaviks", figures.solvedTaviksCount, figures.solvedTaviksPercentage},
        {"points", figures.overallPointsCount, figures.overallPointsPercentage},
        {"stars", figures.overallPointsCount, figures.overallPointsPercentage},
    };
    const std::vector<Row> levels{
        {"guessTries", QString::number(figures.guessTriesCount)},
        {"unlockedLevels", figures.unlockedLevelsCount},
        {"fullComplete", figures.fullCompleteCount},
    };
    const std::vector<Row> hints{
        {"unusedHints", QString::number(figures.unusedHintsCount)},
        {"usedHints", QString::number(figures.usedHintsCount), figures.usedHintsPercentage},
    };
    // The first row names its fields so that it can set the width and the suffix while its
    // percentage stays empty.
    const std::vector<Row> other{
        {.name = "firstRun", .value = figures.firstRunInfo, .widths = DATE, .valueSuffix = "Date"},
        {"appSince", figures.appSinceData},
    };
    // The order here is the order of the cards on the screen. The second string serves both as the
    // name of the title's label and as the end of its text key.
    return {
        {"tavikStatisticsVGroup", "taviks", art::BLUE, ofWidth(0.057), ofWidth(0.031), taviks},
        {"levelStatisticsVGroup", "levels", art::PLUM, ofWidth(0.06), ofWidth(0.042), levels},
        {"hintStatisticsVGroup", "hints", art::TEAL, ofWidth(0.052), ofWidth(0.042), hints},
        {"otherStatisticsVGroup", "other", art::LEAF, ofWidth(0.053), ofWidth(0.044), other},
    };
}

void addRow(Group& group, const Row& row, const QColor& accent) {
    // The line spans the whole application width, so the x values inside it are the same as places
    // across the screen.
    auto& line = group.add<Element>(row.name + "HGroup", QRectF(0, 0, applicationArea().width(), ROW_HEIGHT));
    const QRectF caption(ROW_PADDING, 0, row.widths.caption, ROW_HEIGHT);
    line.add<Label>(row.name, CAPTION, caption, localised("statisticsScreen." + row.name))
        .setRoom(CAPTION_ROOM);
    const QRectF value(VALUE_X, 0, row.widths.value, ROW_HEIGHT);
    line.add<Label>(row.name + row.valueSuffix, figure(art::INK, Qt::AlignLeft), value, row.value)
        .setRoom(VALUE_ROOM);
    if (row.percentage) {
        const QRectF share(line.width() - ROW_PADDING - PERCENTAGE_WIDTH, 0, PERCENTAGE_WIDTH, ROW_HEIGHT);
        line.add<Label>(row.name + "Percentage", figure(accent, Qt::AlignRight), share,
                        QString::number(*row.percentage) + u'%');
    }
}

void addSection(Group& column, const Section& section) {
    const qreal width = applicationArea().width();
    auto& frame = column.add<Element>("section");
    // Starts with an empty rectangle, as the card's height is known only once the rows have been
    // arranged.
    auto& card = frame.add<Picture>("card", ImageFactory::getImageClass("IMG_BKG_DIALOG_BOX2"), QRectF());
    auto& group = frame.add<Group>(section.groupName,
                                   Layout{.columns = 1,
                                          .verticalGap = section.gap,
                                          .padding = {0, section.paddingTop, 0, CARD_PADDING_BOTTOM}});

    const LabelStyle title{StyleValues::HERO_FONT, ofWidth(0.06), section.color};
    group.add<Label>(section.name, title, QRectF(0, 0, width, TITLE_HEIGHT),
                     localised("statisticsScreen." + section.name));
    for (const Row& row : section.rows)
        addRow(group, row, section.color);
    // Must follow the last row and come before size() is read, or the frame would take a size that
    // does not cover the rows.
    group.arrange();

    frame.setSize(group.size());
    // The frame keeps the full width and only the picture is inset: at a width of 1000 it runs
    // from 50 to 950.
    card.setGeometry(frame.boundingRect().adjusted(CARD_MARGIN, 0, -CARD_MARGIN, 0));
}

} // namespace

StatisticsView::StatisticsView(const Data& figures) : Screen(StatisticsViewSkin) {
    auto& buttonsScroller = add<Scroller>("buttonsScroller", areaUnderHeader());
    add<MobileHeader>("StatisticsViewHeader", localised("statisticsScreen.title"));
    // Made before the layout because its height goes into the bottom padding, which lets the last
    // card scroll clear of it.
    const auto& footer = add<Footer>("StatisticsViewFooter");

    const Layout cards{
        .columns = 1, .verticalGap = CARD_GAP, .padding = {0, CARD_GAP, 0, CARD_GAP + footer.height()}};
    auto& statistics = buttonsScroller.content().add<Group>("statistics", cards);
    for (const Section& section : sectionsOf(figures))
        addSection(statistics, section);
    // Each section has set its frame's size by now, and this places the frames below one another.
    statistics.arrange();
}

} // namespace tavik
