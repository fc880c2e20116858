// The team comparison's data: counter rows in both languages, lane-meta entries, the
// teammates' builds with a failed one, and the game-length curves per champion.
#include "draft_stand_ins.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "foundation/formatters.h"
#include "settings/app_settings.h"
#include "model/champ_select_seam.h"
#include "model/team_comparison.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::runTask;
using namespace tovlin::test::champions;

// Rank and pick rate are what the tests tell rows apart by: the rank shows which lane's entry was
// found, the pick rate decides a champion's main lane.
opgg::MetaChampion metaRow(const char* name, std::int64_t rank, double pickRate) {
    opgg::MetaChampion r;
    r.name = QString::fromLatin1(name);
    r.rank = rank;
    r.pickRate = pickRate;
    r.winRate = 0.51;
    return r;
}

class CompareData : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::useChampions(*model, {{ahri, "Ahri"}, {zed, "Zed"}, {garen, "Garen"}, {jinx, "Jinx"}, {nami, "Nami"}});
        // Zed stands in two lanes with opposite strengths: the better rank in mid, the larger pick
        // rate in top. Jinx and Nami are known champions that no lane lists.
        test::setLanes(*model, opgg::LaneTables{{QStringLiteral("mid"), {metaRow("Ahri", 1, 0.2), metaRow("Zed", 2, 0.1)}},
                                          {QStringLiteral("top"), {metaRow("Garen", 1, 0.2), metaRow("Zed", 3, 0.3)}}});
        test::serveTools(rig.mcp, [this](const std::string& tool, const json::Json& args) -> std::optional<std::string> {
            if (tool == test::matchupTool) {
                asked.push_back(args["my_champion"].get<std::string>());
                return test::matchupText({}, std::nullopt, {{25, 0.52}});
            }
            if (tool != test::analysisTool) return std::nullopt;
            const std::string champion = args["champion"].get<std::string>();
            // Logged before the failure check, so a build that fails still shows up in the log.
            asked.push_back(champion + "@" + args["position"].get<std::string>());
            if (champion == failing) return std::nullopt;
            return test::analysisText("MID", {});
        });
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    // Compared with the name the tool receives, which is in upper case. While it is empty, no
    // build request fails.
    std::string failing;
    std::vector<std::string> asked;
};

TEST_F(CompareData, CounterRowInBothLanguages) {
    // The row shows the counter's own rate. Working it out as 5900 of 12,345 would give 47.8%
    // instead of 52.3%.
    const league::Counter counter{zed, QStringLiteral("Zed"), 12345, 5900, 0.523};
    ChampionRow row = model->teamComparison().counterRow(counter, QStringLiteral("mid"));
    EXPECT_EQ(row.detail, QStringLiteral("52.3% · 12,345"));
    EXPECT_EQ(row.name, QStringLiteral("Zed"));
    EXPECT_EQ(row.detailGames, 12345);
    EXPECT_EQ(row.detailRate, 0.523);
    EXPECT_EQ(row.detailTone, opgg::Sample::rated(12345, 0.523));
    EXPECT_EQ(row.icon, model->gameData().championIconURL(zed));
    ASSERT_TRUE(row.meta);
    // Rank 2 is Zed's entry in mid, the lane asked for; his entry in top has rank 3.
    EXPECT_EQ(row.meta->rank, 2);

    rig.settings->setLang(Lang::hu);
    row = model->teamComparison().counterRow(counter, QStringLiteral("mid"));
    // Hungarian groups thousands with a no-break space, U+00A0. An ordinary space would look the
    // same in a failure message and still not match.
    EXPECT_EQ(row.detail, L10n::percent(0.523, 1, Lang::hu) + QStringLiteral(" · 12") + QChar(0x00A0) + QStringLiteral("345"));

    // A champion the data lacks keeps the counter's name; one in no lane list has no meta entry.
    const ChampionRow unknown = model->teamComparison().counterRow(league::Counter{4242, QStringLiteral("Nobody"), 3, 1, 0.66}, QStringLiteral("mid"));
    EXPECT_EQ(unknown.name, QStringLiteral("Nobody"));
    EXPECT_EQ(unknown.meta, std::nullopt);
    // Jinx is in the champion data, so this case rests on the lane list alone.
    EXPECT_EQ(model->teamComparison().counterRow(league::Counter{jinx, {}, 3, 1, 0.66}, QStringLiteral("mid")).meta, std::nullopt);
}

TEST_F(CompareData, BuildTargetsInTheMainLane) {
    const TeamComparison::BuildTarget zedTarget = model->teamComparison().buildTarget(QStringLiteral("Zed"), zed);
    EXPECT_EQ(zedTarget.key, QStringLiteral("ZED"));
    EXPECT_EQ(zedTarget.lane, QStringLiteral("top"));  // the lane with the larger pick rate
    EXPECT_EQ(zedTarget.name, QStringLiteral("Zed"));
    const TeamComparison::BuildTarget unknown = model->teamComparison().buildTarget(QStringLiteral("Nobody"), 4242);
    // With no lane entry to go by, the target falls back to mid and keeps the name it was given.
    EXPECT_EQ(unknown.lane, QStringLiteral("mid"));
    EXPECT_EQ(unknown.name, QStringLiteral("Nobody"));
}

TEST_F(CompareData, LaneBuildsLeaveOutTheFailedOne) {
    // An empty list gives an empty result, not a missing one, and reaches no tool.
    EXPECT_TRUE(runTask(model->teamComparison().laneBuilds({}))->empty());
    EXPECT_TRUE(asked.empty());

    failing = "JINX";
    std::vector<TeamComparison::BuildTarget> targets;
    for (const char* name : {"Ahri", "Zed", "Jinx", "Garen", "Nami"})
        targets.push_back(TeamComparison::BuildTarget{QString::fromLatin1(name).toUpper(), QStringLiteral("mid"), QString::fromLatin1(name)});
    const auto builds = runTask(model->teamComparison().laneBuilds(targets));
    ASSERT_TRUE(builds);
    std::vector<std::size_t> indexes;
    for (const auto& [index, build] : *builds) indexes.push_back(index);
    // Each build carries the index of its target. The gap at 2, where Jinx stood, keeps Garen at 3
    // and Nami at 4, so a caller can still match builds to targets.
    EXPECT_EQ(indexes, (std::vector<std::size_t>{0, 1, 3, 4}));
    // Five requests for five targets: the failed one is asked for once and not retried.
    EXPECT_EQ(asked.size(), 5u);
}

// Ahri is listed twice but asked for once, and 4242 takes an entry without any request. Four ids
// thus give three curves and two tool calls.
TEST_F(CompareData, GameLengthCurvesOncePerChampion) {
    const auto curves = runTask(model->teamComparison().gameLengthCurves({ahri, garen, ahri, 4242}, test::heldMatch(*model)));
    ASSERT_TRUE(curves);
    // The unknown champion gets the empty guide, which has no game lengths but counts as a guide.
    EXPECT_EQ(curves->size(), 3u);
    EXPECT_EQ(curves->at(ahri), (TeamComparison::GameLengths{{25, 0.52}}));
    EXPECT_TRUE(curves->at(4242).empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"AHRI", "GAREN"}));

    const auto ranked = runTask(model->teamComparison().rankedBuild(QStringLiteral("Zed"), QStringLiteral("mid")));
    ASSERT_TRUE(ranked);
    // The build is asked for in the lane handed in, mid, although Zed's main lane by pick rate is
    // top. The @ shows that the request went to the build tool.
    EXPECT_EQ(asked.back(), "ZED@mid");
}

}  // namespace
}  // namespace tovlin::model
