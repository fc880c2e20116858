// The panel's layout rules at the edges of their numbers.
#include "ui/panel_layout.h"

#include "ui/draft_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tovlin::ui::panel_layout {
namespace {

TEST(PanelLayout, WidthClassesAndNarrowness) {
    struct Case {
        double width;
        bool railless;
        bool narrow, veryNarrow;
        int widthClass;
    };
    const std::vector<Case> cases{
        {1035.9, false, true, false, 0}, {1036, false, false, false, 1}, {1855.9, false, false, false, 1},
        {1856, false, false, false, 2},  {2600, true, true, false, 0},   {899, false, true, true, 0},
        {900, false, true, false, 0},    {899, true, true, true, 0},     {0, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.railless ? " railless" : ""));
        EXPECT_EQ(narrow(c.width, c.railless), c.narrow);
        EXPECT_EQ(veryNarrow(c.width, c.railless), c.veryNarrow);
        EXPECT_EQ(widthClass(c.width, c.railless), c.widthClass);
    }
}

TEST(PanelLayout, TheLobbyStacksBelowItsThreshold) {
    EXPECT_TRUE(lobbyStacked(1163, true));   // 1131 of room
    EXPECT_FALSE(lobbyStacked(1164, true));
    EXPECT_TRUE(lobbyStacked(787, false));
    EXPECT_FALSE(lobbyStacked(788, false));
    EXPECT_FALSE(lobbyStacked(900, false));  // the wide layout never stacks without the plan
}

TEST(PanelLayout, BandsByHeight) {
    const std::vector<std::pair<double, std::string>> cases{
        {1000, "full"}, {999, "compact"}, {880, "compact"}, {879.9, "row"}, {720, "row"}, {719, "note"}, {0, "note"}};
    for (const auto& [height, word] : cases) EXPECT_EQ(band(height).toStdString(), word) << height;
}

TEST(PanelLayout, ThePlanFitsBesideABuildOnlyWhenWideEnough) {
    struct Case {
        double width;
        int positions;
        bool planShown, pickSet, fits;
    };
    const std::vector<Case> cases{
        {2335, 2, true, true, false}, {2336, 2, true, true, true},  {2336, 5, true, true, true},
        {1919, 1, true, true, false}, {1920, 1, true, true, true},  {1855, 0, true, true, false},
        {1856, 0, true, true, true},  {2600, 2, false, true, false}, {2600, 2, true, false, false},
        {2600, -1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " with " + std::to_string(c.positions));
        EXPECT_EQ(lobbyPlanFits(c.width, c.positions, c.planShown, c.pickSet), c.fits);
    }
}

TEST(PanelLayout, TheBuildTitleShowsWhenThePlanDoesNotFit) {
    EXPECT_TRUE(showsBuildTitle(1036, false, true, true, true, false));
    EXPECT_FALSE(showsBuildTitle(1035.9, false, true, true, true, false));
    EXPECT_FALSE(showsBuildTitle(1500, true, true, true, true, false));   // without the rail
    EXPECT_FALSE(showsBuildTitle(1500, false, false, true, true, false));  // no build yet
    EXPECT_FALSE(showsBuildTitle(1500, false, true, false, true, false));  // no pick
    EXPECT_FALSE(showsBuildTitle(1500, false, true, true, false, false));  // no plan
    EXPECT_FALSE(showsBuildTitle(2400, false, true, true, true, true));    // the plan fits beside it
}

TEST(PanelLayout, RoomUnderTheColumnsAndTheLeftoverPreview) {
    EXPECT_EQ(roomBelow(760, 600), 132);
    EXPECT_EQ(roomBelow(100, 600), 0);
    EXPECT_TRUE(leftoverShown(true, 760, 668.1, 10));   // 63.9 of room
    EXPECT_FALSE(leftoverShown(true, 760, 668, 10));    // 64
    EXPECT_FALSE(leftoverShown(true, 760, 700, 0));     // the lists do not outgrow the side
    EXPECT_FALSE(leftoverShown(false, 760, 700, 10));
}

// Once the build title is due the build shows exactly once: beside the lists in the leftover
// preview, or under the columns, also with little room when the side column is the taller.
TEST(PanelLayout, TheBuildTitleShowsWhereTheLeftoverPreviewDoesNot) {
    struct Case {
        const char* what;
        double columnsBottom, leftover;
        bool under;
    };
    for (const Case& c : std::vector<Case>{
             {"room under the columns", 600, 10, true},
             {"little room, the lists outgrow the side", 700, 10, false},
             {"little room, the side as tall as the lists", 700, 0, true},
             {"little room, the side taller", 700, -40, true},
             {"no room at all", 900, -40, true},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(buildTitleUnder(true, 760, c.columnsBottom, c.leftover), c.under);
        EXPECT_NE(buildTitleUnder(true, 760, c.columnsBottom, c.leftover), leftoverShown(true, 760, c.columnsBottom, c.leftover));
        EXPECT_FALSE(buildTitleUnder(false, 760, c.columnsBottom, c.leftover)) << "no title due";
    }
}

TEST(PanelLayout, TheLobbyHeadersWidest) {
    const double unlimited = std::numeric_limits<double>::infinity();
    EXPECT_EQ(lobbyHeaderMaxWidth(true, true, 1300), 724);
    EXPECT_EQ(lobbyHeaderMaxWidth(false, true, 1300), unlimited);
    EXPECT_EQ(lobbyHeaderMaxWidth(false, false, 0), unlimited);
    EXPECT_EQ(lobbyHeaderMaxWidth(false, false, 1300), 1300);
}

TEST(PanelLayout, HomeCardsSideBySideFromElevenHundred) {
    EXPECT_FALSE(homeSideBySide(1099.9));
    EXPECT_TRUE(homeSideBySide(1100));
}

// Five equal columns 12 apart while each card keeps 120; fewer where it would not, one at least
// (10 at least however narrow).
TEST(PanelLayout, TheAramGridGivesUpColumnsBeforeItsCardsGetUnreadable) {
    struct Case {
        double width;
        int columns;
        double cell;
    };
    // The bench's grid at the laptop panels (1036, 1216, 1302, 1472) and at 1856: the sections'
    // width less the card's padding of 12 a side; then the edges of the column counts.
    const std::vector<Case> cases{{132, 1, 132},
                                  {312, 2, 150},
                                  {398, 3, 398.0 / 3 - 8},
                                  {568, 4, 133},
                                  {952, 5, 180.8},
                                  {5 * 120 + 4 * 12, 5, 120},
                                  {5 * 120 + 4 * 12 - 1, 4, (647 - 36) / 4.0},
                                  {2 * 120 + 12 - 1, 1, 251},
                                  {0, 1, 10},
                                  {-20, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(aramGridColumns(c.width), c.columns);
        EXPECT_DOUBLE_EQ(aramGridCell(c.width), c.cell);
    }
}

// The ARAM columns at every width of a wide panel: team 320, sections, build 500, 14 apart; the
// sections take what is left, and where that is less than five readable cards (672) the build
// stands under them and they take its width too; nothing below 0.
TEST(PanelLayout, TheAramColumnsPutTheBuildUnderTheSectionsWhereTheyWouldNotBeRead) {
    struct Case {
        const char* what;
        double room;
        double sectionsWidth;
        bool buildUnder;
    };
    const std::vector<Case> cases{
        {"the narrowest wide panel, 1036", 1004, 670, true},
        {"1280 with the rail", 1184, 850, true},
        {"1366 with the rail", 1270, 936, true},
        {"1536 with the rail", 1440, 1106, true},
        {"just five cards beside the build", 320 + 500 + 28 + 672, 672, false},
        {"just short of five cards", 320 + 500 + 28 + 671, 671 + 514, true},
        {"1920 with the rail", 1824, 976, false},
        {"no room", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AramColumns a = aramColumns(c.room);
        EXPECT_EQ(a.teamWidth, 320);
        EXPECT_EQ(a.buildWidth, 500);
        EXPECT_DOUBLE_EQ(a.sectionsWidth, c.sectionsWidth);
        EXPECT_EQ(a.buildUnder, c.buildUnder);
        EXPECT_EQ(a.gap, 14);
    }
}

// Every window from the narrowest that shows the ARAM page to 1920 (the rail 64, the page's
// padding 16 a side, the section card's 12 a side): the bench never loses a column as the window
// grows, and it has its five from a 1102 window on.
TEST(PanelLayout, TheAramBenchNeverLosesAColumnAsTheWindowGrows) {
    int last = 0;
    for (int window = 1100; window <= 1920; ++window) {
        SCOPED_TRACE(window);
        const AramColumns a = aramColumns(window - 64 - 32);
        const int columns = aramGridColumns(a.sectionsWidth - 24);
        EXPECT_GE(columns, last);
        EXPECT_EQ(columns, window >= 1102 ? 5 : 4);
        EXPECT_GE(aramGridCell(a.sectionsWidth - 24), aramCardLeast);
        EXPECT_EQ(a.buildUnder, window < 1616);
        last = columns;
    }
}

TEST(PanelLayout, AStepSlidesInFromItsSideOfTheOrder) {
    struct Case {
        const char* step;
        const char* shown;
        bool hadShown;
        int direction;
    };
    const std::vector<Case> cases{
        {"draft", "game", true, -1}, {"game", "draft", true, 1},  {"lobby", "summary", true, -1},
        {"summary", "summary", true, 1}, {"", "lobby", true, -1}, {"lobby", "", true, 1},
        {"draft", "game", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " to " + c.step);
        EXPECT_EQ(stepDirection(QString::fromLatin1(c.step), QString::fromLatin1(c.shown), c.hadShown), c.direction);
    }
}

TEST(PanelLayout, TheHeaderArtAndItsTopCrop) {
    EXPECT_EQ(artWidth(2800), 2496);
    EXPECT_EQ(artWidth(-5), 0);
    const TopCrop beside = topCrop(1000, 700);
    EXPECT_EQ(beside.x, 724);
    EXPECT_EQ(beside.width, 276);
    EXPECT_TRUE(beside.shown);
    const TopCrop cramped = topCrop(1000, 900);
    EXPECT_EQ(cramped.width, 76);
    EXPECT_FALSE(cramped.shown);
    const TopCrop early = topCrop(1000, 0);  // the crop never starts before 36 % of the art
    EXPECT_EQ(early.x, 360);
    const TopCrop none = topCrop(500, 700);
    EXPECT_EQ(none.width, 0);
    EXPECT_FALSE(none.shown);
}

TEST(PanelLayout, TheHerosColumnsByItsWidth) {
    struct Case {
        double width;
        bool wide;
        bool narrow;
        double matchups, runes, skills, build;
        int levels;
    };
    const std::vector<Case> cases{
        {850, false, true, 272, 0, 0, 320, 8},
        {899, false, true, 272, 0, 0, 320, 11},
        {900, false, false, 272, 0, 0, 320, 11},
        {1200, false, false, 272, 0, 0, 320, 24},   // ⌊500 ÷ 18⌋ = 27, at most 24
        {1855, false, false, 272, 0, 0, 320, 24},
        {2000, true, false, 282, 470, 601, 526, 24},  // ⌊(601 − 80) ÷ 18⌋ = 28 is under 32
        {2169, true, false, 307, 512, 656, 574, 32},
        {2600, true, false, 356, 594, 760, 665, 32},  // laid out as 2496
        {717, false, true, 272, 0, 0, 320, 1},       // ⌊17 ÷ 18⌋ = 0: at least one level
        {400, false, true, 272, 0, 0, 320, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const HeroColumns h = heroColumns(c.width);
        EXPECT_EQ(h.wide, c.wide);
        EXPECT_EQ(h.narrow, c.narrow);
        EXPECT_EQ(h.matchups, c.matchups);
        EXPECT_EQ(h.runes, c.runes);
        EXPECT_EQ(h.skills, c.skills);
        EXPECT_EQ(h.build, c.build);
        EXPECT_EQ(h.levels, c.levels);
    }
    EXPECT_EQ(heroColumns(std::numeric_limits<double>::quiet_NaN()).levels, 1);
}

// The page for the step: the first case that holds wins, in the order the panel tests them.
TEST(PanelLayout, ThePageOfTheStepFirstMatchWins) {
    const auto parts = [](std::initializer_list<bool PartsPresent::*> held) {
        PartsPresent p;
        for (bool PartsPresent::*part : held) p.*part = true;
        return p;
    };
    const PartsPresent all = parts({&PartsPresent::lobby, &PartsPresent::draft, &PartsPresent::build,
                                    &PartsPresent::game, &PartsPresent::home, &PartsPresent::summary});
    struct Case {
        const char* what;
        PageInputs in;
        double width;
        const char* page;
    };
    const std::vector<Case> cases{
        {"a hero before all", {true, all, false, true, QStringLiteral("draft"), true}, 1500, "hero"},
        {"an ARAM build without its part", {false, parts({}), true, false, QStringLiteral("draft"), true}, 1500,
         "empty"},
        {"the summary, even without the client", {false, all, false, true, QStringLiteral("lobby"), false}, 1500,
         "summary"},
        {"the client off", {false, parts({&PartsPresent::lobby}), false, false, QStringLiteral("lobby"), false}, 1500,
         "clientOff"},
        {"a mode without advice", {false, parts({&PartsPresent::lobby}), true, true, QStringLiteral("lobby"), false},
         1500, "unsupported"},
        {"the draft step", {false, parts({&PartsPresent::draft, &PartsPresent::lobby}), true, false,
                            QStringLiteral("draft"), false},
         1500, "draft"},
        {"the draft part on another step", {false, parts({&PartsPresent::draft}), true, false, QStringLiteral("build"),
                                            false},
         1500, "empty"},
        {"the build step", {false, parts({&PartsPresent::build, &PartsPresent::lobby}), true, false,
                            QStringLiteral("build"), false},
         1500, "build"},
        {"the game step", {false, parts({&PartsPresent::game, &PartsPresent::lobby}), true, false,
                           QStringLiteral("game"), false},
         1500, "game"},
        {"the game step without its part", {false, parts({&PartsPresent::lobby}), true, false, QStringLiteral("game"),
                                            false},
         1500, "lobby"},
        {"home", {false, parts({&PartsPresent::home}), true, false, QString(), false}, 1500, "home"},
        {"nothing", {false, parts({}), true, false, QStringLiteral("draft"), false}, 1500, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(arrange(c.width, false, c.in).pageKind, QString::fromLatin1(c.page));
    }
}

// An ARAM champion select (the draft and the ARAM build parts both held): on a wide panel the
// draft with the pick beside it while the player has a pick action, else the ARAM page; a
// narrow panel (under 1036, or without the rail at any width) never has the ARAM page but the
// draft's layouts: its narrow column with a pick action, else the draft column beside (here:
// over) the build column.
TEST(PanelLayout, AnAramChampionSelectsPageByWidthRailAndPick) {
    PartsPresent present;
    present.draft = true;
    present.build = true;
    struct Case {
        double width;
        bool railless, pick;
        const char* page;  // the panel's page, and for the draft the arrangement it takes
    };
    const std::vector<Case> cases{
        {1036, false, false, "aram"},           {1036, false, true, "draft/wide"},
        {2400, false, false, "aram"},           {2400, false, true, "draft/wide"},
        {1035.9, false, false, "draft/column"}, {1035.9, false, true, "draft/narrow"},
        {699, false, false, "draft/column"},    {699, false, true, "draft/narrow"},
        {1036, true, false, "draft/column"},    {1036, true, true, "draft/narrow"},
        {2400, true, false, "draft/column"},    {2400, true, true, "draft/narrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.railless ? " railless" : "") + (c.pick ? " with a pick" : ""));
        PageInputs in{false, present, true, false, QStringLiteral("draft"), true, c.pick};
        QString page = arrange(c.width, c.railless, in).pageKind;
        if (page == QLatin1String("draft")) {
            DraftFacts facts;
            facts.hasPick = c.pick;
            page += QLatin1Char('/') + draft_layout::arrange(c.width, 1000, c.railless, facts).arrangement;
        }
        EXPECT_EQ(page, QString::fromLatin1(c.page));
    }
    // The pick beside needs the draft part: without it the ARAM page where wide, and nothing
    // to draw where narrow.
    present.draft = false;
    const PageInputs buildOnly{false, present, true, false, QStringLiteral("draft"), true, true};
    EXPECT_EQ(arrange(1036, false, buildOnly).pageKind, QStringLiteral("aram"));
    EXPECT_EQ(arrange(1035.9, false, buildOnly).pageKind, QStringLiteral("empty"));
}

TEST(PanelLayout, TheArrangementCarriesTheWidthClassAndTheBuildForm) {
    struct Case {
        double width;
        bool railless, client, noData;
        const char* step;
        bool narrow, veryNarrow;
        int widthClass;
        bool wideBuild;
    };
    const std::vector<Case> cases{
        {1036, false, true, false, "build", false, false, 1, true},
        {1035.9, false, true, false, "build", true, false, 0, false},
        {899.9, false, true, false, "build", true, true, 0, false},
        {1856, false, true, false, "build", false, false, 2, true},
        {1856, true, true, false, "build", true, false, 0, false},
        {1856, false, false, false, "build", false, false, 2, false},
        {1856, false, true, true, "build", false, false, 2, false},
        {1856, false, true, false, "draft", false, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.railless ? " railless " : " ") + c.step);
        PageInputs in;
        in.client = c.client;
        in.noData = c.noData;
        in.step = QString::fromLatin1(c.step);
        const PanelArrangement a = arrange(c.width, c.railless, in);
        EXPECT_EQ(a.narrow, c.narrow);
        EXPECT_EQ(a.veryNarrow, c.veryNarrow);
        EXPECT_EQ(a.widthClass, c.widthClass);
        EXPECT_EQ(a.wideBuild, c.wideBuild);
    }
}

}  // namespace
}  // namespace tovlin::ui::panel_layout
