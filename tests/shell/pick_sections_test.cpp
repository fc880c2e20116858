#include "shell/pick_sections.h"

#include "model/build_display.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

league::Build pickSectionsBuild(const char* position) {
    league::Build b;
    b.position = QString::fromLatin1(position);
    b.games = 1500;
    return b;
}

class PickSections : public ::testing::Test {
protected:
    PickSections() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        m.match().mode.set(QStringLiteral("ranked"));
    }
    view::BuildPage sections(const client::MyPick& pick, const league::Build& build) {
        m.match().build.set(build);
        view::BuildPage page;
        pickSections(m.model(), page, pick, display, build);
        return page;
    }
    test::ShellModel m;
    model::BuildDisplay display;
};

TEST(PickSectionTexts, TierAndBuildFrom) {
    EXPECT_EQ(tierText(0, Lang::en), QStringLiteral("OP"));
    EXPECT_EQ(tierText(3, Lang::en), QStringLiteral("Tier 3"));
    const league::Build mid = pickSectionsBuild("mid");
    EXPECT_EQ(buildFromChip(mid, QStringLiteral("top"), Lang::en), QStringLiteral("Build: Mid"));
    EXPECT_FALSE(buildFromChip(mid, QStringLiteral("mid"), Lang::en));
    EXPECT_FALSE(buildFromChip(mid, std::nullopt, Lang::en));
}

TEST_F(PickSections, HeaderByPosition) {
    league::Build mid = pickSectionsBuild("mid");
    mid.positionStats = league::PositionStats{2000, 0.50, 0.05, 0, 2, 4};
    mid.patch = QStringLiteral("16.16.1");
    // A pick of any lane takes the build's position.
    view::BuildPage page = sections(client::MyPick{103, QStringLiteral("all"), 4, 14, false}, mid);
    ASSERT_TRUE(page.header);
    EXPECT_EQ(page.header->position, "Mid");
    EXPECT_EQ(page.header->source, "patch 26.16");
    EXPECT_EQ(page.header->tierText, "Tier 2");
    ASSERT_EQ(page.header->stats.size(), 3u);
    EXPECT_EQ(page.header->stats[0].value, "50.0%");
    EXPECT_NEAR(*page.header->stats[0].bar, (0.50 - 0.44) / 0.14, 1e-9);
    EXPECT_DOUBLE_EQ(*page.header->stats[1].bar, 0.25);
    EXPECT_EQ(page.header->stats[2].value, "2,000");
    ASSERT_TRUE(page.hard == std::nullopt && page.easy == std::nullopt) << "no counters in the build";

    // A top pick with only a mid build: the chip says so, no statistics, the tier stays.
    page = sections(client::MyPick{103, QStringLiteral("top"), 4, 14, false}, mid);
    EXPECT_EQ(page.header->source, "Build: Mid · patch 26.16");
    EXPECT_TRUE(page.header->stats.empty());
    EXPECT_FALSE(page.header->offRole);
    EXPECT_EQ(page.header->tierText, "Tier 2");

    league::Build top = pickSectionsBuild("top");
    top.positions = {league::Build::Position{QStringLiteral("jungle"), league::PositionStats{900, 0.5, 0.1, 0, 2, 1}}};
    page = sections(client::MyPick{103, QStringLiteral("top"), 4, 14, false}, top);
    EXPECT_EQ(page.header->offRole, "Main position: Jungle (Tier 2). A rare pick in this position.");
    EXPECT_TRUE(page.header->stats.empty());
}

TEST_F(PickSections, AramLeavesTheMatchupsOut) {
    league::Build build = pickSectionsBuild("aram");
    build.counters = {{238, QStringLiteral("Zed"), 1200, 600, 0.5}};
    build.easyMatchups = {{1, QStringLiteral("Annie"), 10, 6, 0.6}};
    view::BuildPage page = sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, build);
    EXPECT_TRUE(page.hard && page.easy);
    m.match().mode.set(QStringLiteral("aram"));
    page = sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, build);
    EXPECT_FALSE(page.hard || page.easy || page.matchup);
    m.match().allyTips.set({QStringLiteral("Group up"), QStringLiteral("Poke first")});
    display.champion = QStringLiteral("Ahri");
    page = sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, build);
    ASSERT_TRUE(page.tips);
    EXPECT_EQ(page.tips->line, "Ahri (2)");
    EXPECT_FALSE(page.damage) << "the small static data know no ratings";
}

}  // namespace
}  // namespace tovlin::shell
