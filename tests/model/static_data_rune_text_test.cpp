// Rune texts: one shared load per version and locale, one forced reload for a rune the texts
// lack, and an empty load tried again after its pause.
#include "model_rig.h"

#include "model/static_data.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// Tests count loads as requests to this one path, so it must match the path the load asks for;
// otherwise loads() would say nothing about the cache.
const QString runeTextPerksPath = QStringLiteral("cdragon/15.24/plugins/rcp-be-lol-game-data/global/default/v1/perks.json");

// Puts each rune under its position: {8005, 0, -3} becomes perk0 = 8005, perk1 = 0 and perk2 = -3
// on a single line. With `me` false that line is not the player's.
records::MatchDetail detailWithRunes(std::vector<double> perks, bool me = true) {
    records::MatchDetail::Line line;
    line.me = me;
    for (std::size_t i = 0; i < perks.size(); ++i) line.stats[QStringLiteral("perk") + QString::number(i)] = perks[i];
    records::MatchDetail detail;
    detail.lines.push_back(line);
    return detail;
}

struct RuneTexts : testing::Test {
    ModelRig rig;
    TovlinModel& model() {
        TovlinModel& m = rig.model();
        EXPECT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
        return m;
    }
    // A task without a result also comes back as empty descriptions, so emptiness alone does not
    // prove that a load took place; loads() is checked beside it.
    records::RuneOutcomes::Descriptions texts(TovlinModel& m, const records::MatchDetail& d) {
        return tovlin::test::runTask(m.staticData().runeTexts(d)).value_or(records::RuneOutcomes::Descriptions{});
    }
    int loads() const {
        return rig.staticData.server.requestCount(runeTextPerksPath);
    }
};

TEST_F(RuneTexts, OneLoadPerKeyAndOneReloadForAMissingRune) {
    TovlinModel& m = model();
    // Neither 0 nor -3 may count as a missing rune: either one would force a reload, and the count
    // below would be 2 instead of 1.
    const auto first = texts(m, detailWithRunes({8005, 0, -3}));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(texts(m, detailWithRunes({8005})), first);
    EXPECT_EQ(loads(), 1);

    EXPECT_FALSE(texts(m, detailWithRunes({99999}, false)).empty());  // no player line: no runes
    EXPECT_EQ(loads(), 1);

    EXPECT_FALSE(texts(m, detailWithRunes({8005, 99999})).empty());
    EXPECT_EQ(loads(), 2);
    EXPECT_FALSE(texts(m, detailWithRunes({99998})).empty());  // renewed once only
    EXPECT_EQ(loads(), 2);
}

TEST_F(RuneTexts, AnEmptyLoadIsTriedAgainAfterAMinuteNotBefore) {
    rig.staticData.server.setAnswer(runeTextPerksPath, tovlin::test::HttpAnswer::json("{}", 500));
    TovlinModel& m = model();
    EXPECT_TRUE(texts(m, detailWithRunes({8005})).empty());
    EXPECT_TRUE(texts(m, detailWithRunes({8005})).empty());
    EXPECT_EQ(loads(), 1);
    // The calls above share one moment on the rig's clock, so the second falls within the pause.
    // At 61 seconds the minute is over and the count goes from 1 to 2.
    rig.advance(std::chrono::seconds(61));
    EXPECT_TRUE(texts(m, detailWithRunes({8005})).empty());
    EXPECT_EQ(loads(), 2);
}

}  // namespace
}  // namespace tovlin::model::test
