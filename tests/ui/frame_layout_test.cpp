// The window frame's rules: the rail by the window's width, what the top bar reads of a shell
// record as the host converts it, and the Live layout that fits on either side of each ideal
// width.
#include "ui/frame_layout.h"

#include "ui/list_pool.h"
#include "ui/record_variant.h"
#include "view/view_state_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::ui::frame_layout {
namespace {

TEST(FrameLayout, TheRailShowsFromElevenHundred) {
    EXPECT_TRUE(railless(1099.5));
    EXPECT_FALSE(railless(1100));
    EXPECT_TRUE(railless(0));
}

class BarFactsOf : public ::testing::Test {
protected:
    // The facts on the page the window shows, Live unless said.
    BarFacts of(const view::Shell& shell, const QString& page = QStringLiteral("live")) {
        return barFacts(RecordConverter(pool).convert(shell, QStringLiteral("s")), page);
    }
    static view::Shell live() {
        view::Shell s;
        s.page = "live";
        return s;
    }

    QObject owner;
    ListPool pool{&owner};
};

TEST_F(BarFactsOf, TheSessionFormOnLiveWithAStepAnEndPhaseOrAPendingGameEnd) {
    struct Case {
        const char* what;
        std::string page, phase;
        std::optional<std::string> step;
        std::vector<std::string> open;
        bool session, endPhase;
    };
    const std::vector<Case> cases{
        {"idle", "live", "None", std::nullopt, {}, false, false},
        {"a step", "live", "ChampSelect", "draft", {}, true, false},
        {"an empty step", "live", "None", "", {}, false, false},
        {"pre-end of game", "live", "PreEndOfGame", std::nullopt, {}, true, true},
        {"waiting for stats", "live", "WaitingForStats", std::nullopt, {}, true, true},
        {"end of game", "live", "EndOfGame", std::nullopt, {}, true, true},
        {"a game end pending", "live", "None", std::nullopt, {"lobby", "summary"}, true, false},
        {"a step on another page", "coach", "ChampSelect", "draft", {"summary"}, false, false},
        {"an end phase on another page", "settings", "EndOfGame", std::nullopt, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view::Shell s;
        // The page shown decides, not the record's, which may lag behind a click.
        s.page = c.page == "live" ? "coach" : "live";
        s.phase = c.phase;
        s.step = c.step;
        s.open = c.open;
        const BarFacts f = of(s, QString::fromStdString(c.page));
        EXPECT_EQ(f.session, c.session);
        EXPECT_EQ(f.endPhase, c.endPhase);
    }
}

TEST_F(BarFactsOf, TheStatusTextTheTeamsAndTheIndicator) {
    view::Shell s = live();
    EXPECT_EQ(of(s), BarFacts{});
    s.queue = "Ranked Solo/Duo";
    EXPECT_FALSE(of(s).statusWanted);  // no step of the phase
    EXPECT_EQ(of(s).statusLine, QStringLiteral("Ranked Solo/Duo"));
    s.clientStep = "draft";
    EXPECT_TRUE(of(s).phaseStep);
    EXPECT_TRUE(of(s).statusWanted);
    s.queue.reset();
    EXPECT_FALSE(of(s).statusWanted);
    s.clientStep.reset();
    s.phase = "EndOfGame";
    EXPECT_TRUE(of(s).phaseStep);

    s.strip = view::Strip{};
    EXPECT_FALSE(of(s).teamsShown);  // a strip without seats
    view::Strip::Slot enemy;
    enemy.label = "Enemy";
    s.strip->theirs.push_back(enemy);
    EXPECT_TRUE(of(s).teamsShown);
    EXPECT_FALSE(of(s).live);
    s.live = view::LiveChip{};
    EXPECT_TRUE(of(s).live);
    EXPECT_EQ(barFacts(QVariant(), QStringLiteral("live")), BarFacts{});
}

// Widths that make each layout's ideal width a round number: full steps 400, compact 100,
// teams 200, indicator 90, status text 150, with the teams, the indicator and the text wanted.
class BarLayouts : public ::testing::Test {
protected:
    BarLayouts() {
        facts.teamsShown = true;
        facts.statusWanted = true;
        facts.live = true;
    }
    BarFacts facts;
    BarMeasures measures{400, 100, 200, 90, 150};
};

TEST_F(BarLayouts, EachIdealWidthCountsItsPieces) {
    const auto& layouts = barLayouts();
    // 40 + 400 + 128, teams 32 + 16 + 200, status 32 + 16 + 90 + 8 + 150
    EXPECT_EQ(barWidth(layouts[0], facts, measures), 1112);
    // 32 + 400 + 96, teams 24 + 16 + 200, the indicator alone 24 + 16 + 90
    EXPECT_EQ(barWidth(layouts[1], facts, measures), 898);
    // 24 + 400 + 64, no teams, the indicator 16 + 16 + 90
    EXPECT_EQ(barWidth(layouts[2], facts, measures), 610);
    // 16 + 100 + 32, the indicator 16 + 16 + 90
    EXPECT_EQ(barWidth(layouts[3], facts, measures), 270);
    // Without the indicator the text keeps its group but not the 8 before it.
    facts.live = false;
    EXPECT_EQ(barWidth(layouts[0], facts, measures), 1112 - 98);
    EXPECT_EQ(barWidth(layouts[2], facts, measures), 488);
    facts.statusWanted = false;
    facts.teamsShown = false;
    EXPECT_EQ(barWidth(layouts[0], facts, measures), 568);
}

TEST_F(BarLayouts, TheFirstLayoutThatFits) {
    struct Case {
        double available;
        int index;
        bool compact, teams, status;
        double spacing, padding;
    };
    const std::vector<Case> cases{
        {1112, 0, false, true, true, 16, 20},  {1111.9, 1, false, true, false, 12, 16},
        {898, 1, false, true, false, 12, 16},  {897.9, 2, false, false, false, 8, 12},
        {610, 2, false, false, false, 8, 12},  {609.9, 3, true, false, false, 8, 8},
        {0, 3, true, false, false, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        const BarArrangement a = arrangeBar(true, false, c.available, facts, measures);
        EXPECT_EQ(a.index, c.index);
        EXPECT_TRUE(a.live);
        EXPECT_EQ(a.compact, c.compact);
        EXPECT_EQ(a.teams, c.teams);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.spacing, c.spacing);
        EXPECT_EQ(a.padding, c.padding);
    }
    // The first layout shows no teams and no text the facts do not want.
    facts.teamsShown = false;
    facts.statusWanted = false;
    const BarArrangement bare = arrangeBar(true, false, 5000, facts, measures);
    EXPECT_EQ(bare.index, 0);
    EXPECT_FALSE(bare.teams);
    EXPECT_FALSE(bare.status);
}

TEST_F(BarLayouts, OffTheLivePageTheHeadersSpacing) {
    for (const bool isRailless : {false, true}) {
        SCOPED_TRACE(isRailless);
        const BarArrangement a = arrangeBar(false, isRailless, 5000, facts, measures);
        EXPECT_FALSE(a.live);
        EXPECT_FALSE(a.compact);
        EXPECT_FALSE(a.teams);
        EXPECT_FALSE(a.status);
        EXPECT_EQ(a.spacing, isRailless ? 10 : 14);
        EXPECT_EQ(a.padding, isRailless ? 12 : 20);
    }
    // The singleton's ideal width of an index outside the four is none.
    FrameLayout layout;
    EXPECT_EQ(layout.barWidth(4, facts, 400, 100, 200, 90, 150), 0);
    EXPECT_EQ(layout.barWidth(0, facts, 400, 100, 200, 90, 150), 1112);
}

}  // namespace
}  // namespace tovlin::ui::frame_layout
