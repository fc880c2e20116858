// The draft's matchup guides against the OP.GG stand-in: the opponent of the request, the
// empty guide after three failed loads, the cancel with the match, lane verdicts and a side's scaling steps.
#include "draft_stand_ins.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/team_comparison.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::runTask;
using Entries = std::vector<std::pair<std::int64_t, QString>>;
using namespace tovlin::test::champions;

opgg::MetaChampion guidesRow(const char* name, std::int64_t rank) {
    opgg::MetaChampion r;
    r.name = QString::fromLatin1(name);
    r.rank = rank;
    return r;
}

class Guides : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::useChampions(*model,
                           {{ahri, "Ahri"}, {zed, "Zed"}, {garen, "Garen"}, {darius, "Darius"}, {leeSin, "LeeSin"}});
        test::setLanes(*model, opgg::LaneTables{{QStringLiteral("mid"), {guidesRow("Ahri", 1), guidesRow("Zed", 2)}},
                                          {QStringLiteral("top"), {guidesRow("Garen", 2), guidesRow("Darius", 1)}},
                                          {QStringLiteral("jungle"), {guidesRow("LeeSin", 1)}}});
        test::serveTools(rig.mcp, [this](const std::string& tool, const json::Json& args) -> std::optional<std::string> {
            if (tool != test::matchupTool || !guidesUp) return std::nullopt;
            asked.push_back(args["my_champion"].get<std::string>() + " vs " + args["opponent_champion"].get<std::string>() +
                            " " + args["position"].get<std::string>());
            return test::matchupText({{zed, 40, 10}}, std::nullopt, {{0, 0.5}, {25, 0.5}});
        });
    }

    TeamComparison::GuideResult load(const Entries& entries) {
        return runTask(model->teamComparison().loadMatchupGuides(entries, test::heldMatch(*model))).value_or(TeamComparison::GuideResult{});
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    bool guidesUp = true;
    std::vector<std::string> asked;
};

TEST_F(Guides, AskedAgainstTheBestRankedOtherChampionOfTheLane) {
    const TeamComparison::GuideResult result = load({{garen, QStringLiteral("top")}, {ahri, QStringLiteral("mid")}});
    EXPECT_EQ(asked, (std::vector<std::string>{"GAREN vs DARIUS top", "AHRI vs ZED mid"}));
    ASSERT_TRUE(result.at(QStringLiteral("86|top")));
    EXPECT_EQ(result.at(QStringLiteral("86|top"))->counters.size(), 1u);

    // A finished guide is kept for the match: no second request.
    const TeamComparison::GuideResult again = load({{garen, QStringLiteral("top")}, {garen, QStringLiteral("top")}});
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(again, (TeamComparison::GuideResult{{QStringLiteral("86|top"), result.at(QStringLiteral("86|top"))}}));
}

TEST_F(Guides, NoOtherChampionGivesTheEmptyGuideWithoutARequest) {
    const TeamComparison::GuideResult result =
        load({{leeSin, QStringLiteral("jungle")}, {ahri, QStringLiteral("support")}, {9999, QStringLiteral("mid")}});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(result.at(QStringLiteral("64|jungle")), opgg::Matchup{});     // only itself in the lane
    EXPECT_EQ(result.at(QStringLiteral("103|support")), opgg::Matchup{});  // a lane without a table
    EXPECT_EQ(result.at(QStringLiteral("9999|mid")), opgg::Matchup{});     // unknown champion
}

TEST_F(Guides, NothingAskedWithoutLaneTablesOrGameData) {
    test::setLanes(*model, {});
    EXPECT_TRUE(load({{ahri, QStringLiteral("mid")}}).empty());
    EXPECT_TRUE(model->current().guides.empty());
    EXPECT_TRUE(asked.empty());
}

TEST_F(Guides, GivenUpAfterThreeFailuresAsTheEmptyGuide) {
    guidesUp = false;
    const Entries entries{{ahri, QStringLiteral("mid")}};
    const QString key = QStringLiteral("103|mid");
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        const TeamComparison::GuideResult result = load(entries);
        ASSERT_TRUE(result.contains(key));
        // The first three loads fail; from then on the key settles on the empty guide, so a
        // comparison waiting for it is complete.
        EXPECT_EQ(TeamComparison::guideMissing(result.at(key)), attempt <= 3);
        if (attempt > 3) {
            EXPECT_EQ(result.at(key), opgg::Matchup{});
        }
        EXPECT_EQ(test::callsOf(rig.mcp, test::matchupTool), std::min(attempt, 3));
        EXPECT_EQ(model->current().guideFails.at(key), std::min(attempt, 3));
        EXPECT_EQ(model->current().guides.contains(key), attempt >= 3);
    }
    // A new match asks again.
    model->resetMatch();
    guidesUp = true;
    EXPECT_FALSE(TeamComparison::guideMissing(load(entries).at(key)));
}

TEST_F(Guides, CancellingTheMatchCancelsAGuideInFlight) {
    // The match is dropped while OP.GG works on the request: the answer that comes back is
    // not taken, the key stays held (cancelled) and no failure is counted.
    test::serveTools(rig.mcp, [this](const std::string& tool, const json::Json&) -> std::optional<std::string> {
        if (tool != test::matchupTool) return std::nullopt;
        test::editMatch(*model).cancelAll();
        return test::matchupText({{zed, 40, 10}}, std::nullopt, {{0, 0.5}});
    });
    const QString key = QStringLiteral("103|mid");
    const TeamComparison::GuideResult result = load({{ahri, QStringLiteral("mid")}, {garen, QStringLiteral("top")}});
    EXPECT_EQ(test::callsOf(rig.mcp, test::matchupTool), 2);
    ASSERT_TRUE(result.contains(key));
    EXPECT_TRUE(TeamComparison::guideMissing(result.at(key)));
    const Match& m = model->current();
    ASSERT_EQ(m.guides.size(), 2u);
    for (const auto& [held, guide] : m.guides) EXPECT_TRUE(guide.token.isCancelled()) << held.toStdString();
    EXPECT_TRUE(m.guideFails.empty());
}

TEST_F(Guides, LaneVerdicts) {
    opgg::Matchup guide;
    guide.counters = {league::Counter{zed, QStringLiteral("Zed"), 40, 10, 0.75},
                      league::Counter{darius, QStringLiteral("Darius"), 5, 1, 0.8}};
    const TeamComparison::GuideResult result{{QStringLiteral("103|mid"), guide}, {QStringLiteral("86|top"), std::nullopt}};
    const auto verdict = TeamComparison::laneVerdict(4, ahri, QStringLiteral("mid"), darius, result);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->first, 4);
    EXPECT_EQ(verdict->second, guide.counters[1]);
    EXPECT_FALSE(TeamComparison::laneVerdict(4, ahri, QStringLiteral("mid"), garen, result));  // not among the counters
    EXPECT_FALSE(TeamComparison::laneVerdict(4, ahri, QStringLiteral("top"), zed, result));    // no guide for that lane
    EXPECT_FALSE(TeamComparison::laneVerdict(2, garen, QStringLiteral("top"), zed, result));   // a failed guide

    const auto curve = TeamComparison::guideGameLengths({garen, QStringLiteral("top")}, result);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->second, std::nullopt);
    EXPECT_FALSE(TeamComparison::guideGameLengths({zed, QStringLiteral("mid")}, result));
}

// A curve whose early, middle and late values relative to its own mean are e, 0 and -e.
TeamComparison::GameLengths curveOf(double e) { return {{0, e}, {25, 0}, {30, 0}, {35, -e}, {40, -e}}; }

TEST_F(Guides, ScalingStepsRoundHalfToEvenAndStopAtTwo) {
    struct Case {
        double early;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0.012, {2, 0, -2}},  // 1.5 rounds to 2, -1.5 to -2
        {0.004, {0, 0, 0}},   // 0.5 rounds to the even 0
        {-0.02, {-2, 0, 2}},  // -2.5 rounds to -2
        {-0.03, {-2, 0, 2}},  // past the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.early);
        const auto scaling = model->teamComparison().teamScaling({ahri}, {{ahri, curveOf(c.early)}});
        ASSERT_TRUE(scaling);
        EXPECT_EQ(scaling->steps, c.steps);
        EXPECT_TRUE(scaling->missing.empty());
    }
}

TEST_F(Guides, ScalingListsTheChampionsWithoutAFullCurve) {
    TeamComparison::GameLengths gap = curveOf(0.012);
    gap.erase(35);
    const auto scaling = model->teamComparison().teamScaling({ahri, zed, garen, 4242},
                                            {{ahri, curveOf(0.012)}, {zed, gap}, {garen, std::nullopt}});
    ASSERT_TRUE(scaling);
    EXPECT_EQ(scaling->steps, (std::vector<int>{2, 0, -2}));  // only Ahri counts
    EXPECT_EQ(scaling->missing, (std::vector<QString>{QStringLiteral("Zed"), QStringLiteral("Garen"), QStringLiteral("#4242")}));
    EXPECT_EQ(model->teamComparison().teamScaling({}, {}), std::nullopt);
    const auto none = model->teamComparison().teamScaling({zed}, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->steps.empty());
}

}  // namespace
}  // namespace tovlin::model
