/*
 * Checks the line joinedLocalized makes of a lane, a win rate and either the games or the pick
 * rate, in English and Hungarian.
 */
#include "model/meta_texts.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

opgg::MetaChampion meta(std::int64_t games, double winRate, double pickRate) {
    opgg::MetaChampion m;
    m.name = QStringLiteral("Ahri");
    m.games = games;
    m.winRate = winRate;
    m.pickRate = pickRate;
    return m;
}

TEST(JoinedLocalized, LaneWinRateAndGamesOrPickRate) {
    struct Case {
        std::optional<opgg::MetaChampion> meta;
        const char* lane;
        Lang lang;
        const char* expected;
    };
    // The last part changes between 999 and 1000 games: below that the count is shown, from there
    // the pick rate. The pick rate has no decimals, so 0.071 gives 7%, and the exact half 0.125
    // gives 12%, not 13%. Without a meta, the word for rare comes before the lane.
    const Case cases[] = {
        {meta(999, 0.5234, 0.071), "mid", Lang::en, "Mid · 52.3% · 999 games"},
        {meta(1000, 0.5234, 0.071), "mid", Lang::en, "Mid · 52.3% · 7% pick rate"},
        {meta(999, 0.5234, 0.071), "mid", Lang::hu, "Mid · 52,3% · 999 meccs"},
        {meta(125000, 0.5, 0.125), "support", Lang::hu, "Support · 50,0% · 12% választás"},
        {std::nullopt, "mid", Lang::en, "rare · Mid"},
        {std::nullopt, "mid", Lang::hu, "ritka · Mid"},
        {std::nullopt, "all", Lang::en, "rare · Any"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinedLocalized(c.meta, QString::fromLatin1(c.lane), c.lang), QString::fromUtf8(c.expected))
            << c.expected;
    }
}

}  // namespace
}  // namespace tovlin::model
