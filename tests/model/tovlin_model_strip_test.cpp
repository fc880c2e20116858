#include "model_rig.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

league::PositionStats stats(std::int64_t games) {
    league::PositionStats s;
    s.games = games;
    return s;
}

StripSlot slot(std::int64_t champion, bool mine) {
    StripSlot s;
    s.champion = champion;
    s.mine = mine;
    return s;
}

TEST(TeamStrip, AramStatisticsUnderASlot) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    Match& m = model.current();
    m.benchStats.set({{12, stats(900)}});
    league::Build own;
    own.championStats = stats(4000);
    m.build.set(own);

    struct Case {
        const char* what;
        std::optional<QString> mode;
        StripSlot slot;
        std::optional<std::int64_t> games;
    };
    const QString aram = QStringLiteral("aram");
    const std::vector<Case> cases{
        {"a bench champion", aram, slot(12, false), 900},
        {"not loaded", aram, slot(64, false), std::nullopt},
        {"the own slot: the build's figures", aram, slot(103, true), 4000},
        {"no champion", aram, slot(0, false), std::nullopt},
        {"another queue, loaded statistics", QStringLiteral("ranked"), slot(12, false), std::nullopt},
        {"mode not known", std::nullopt, slot(103, true), std::nullopt},
    };
    for (const Case& c : cases) {
        m.queueMode.set(c.mode);
        const auto shown = model.aramSlotStats(c.slot);
        EXPECT_EQ(shown ? std::optional(shown->games) : std::nullopt, c.games) << c.what;
    }
    m.queueMode.set(aram);
    m.build.set(std::nullopt);
    EXPECT_EQ(model.aramSlotStats(slot(103, true)), std::nullopt) << "the own slot without a build";
}

TEST(TeamStrip, GameJoinedWithoutChampionSelect) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    model.phase.set(QStringLiteral("InProgress"));
    EXPECT_FALSE(model.gameStartedInGame());
    model.current().startedInGame.set(true);
    EXPECT_TRUE(model.gameStartedInGame());
    model.phase.set(QStringLiteral("EndOfGame"));
    EXPECT_FALSE(model.gameStartedInGame()) << "the summary step";
}

TEST(TeamStrip, NextSkillPoint) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    league::Build build;
    build.champion = QStringLiteral("AHRI");
    build.skillOrder = {QStringLiteral("Q"), QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("Q")};
    const auto active = [](std::int64_t level, std::map<QString, std::int64_t> skills) {
        records::ActivePlayer a;
        a.level = level;
        a.skills = std::move(skills);
        return a;
    };
    const auto at = [&](const std::optional<records::ActivePlayer>& live, const std::optional<league::Build>& b) {
        model.live.set(live);
        model.current().build.set(b);
        return model.nextSkillToLevel();
    };
    const QString q = QStringLiteral("Q"), w = QStringLiteral("W"), e = QStringLiteral("E");
    EXPECT_EQ(at(active(1, {}), build), q) << "a free point now";
    EXPECT_EQ(at(active(2, {{q, 1}, {e, 1}}), build), w) << "none free: the next level's point";
    EXPECT_EQ(at(std::nullopt, build), std::nullopt) << "no live data";
    EXPECT_EQ(at(active(1, {}), std::nullopt), std::nullopt) << "no build";
    league::Build empty = build;
    empty.skillOrder.clear();
    EXPECT_EQ(at(active(1, {}), empty), std::nullopt) << "a build without a skill order";
    EXPECT_EQ(at(active(18, {{q, 5}, {w, 5}, {e, 5}, {QStringLiteral("R"), 3}}), build), std::nullopt)
        << "every point spent at the last level";
}

}  // namespace
}  // namespace tovlin::model
