/*
 * Checks how text answers of the OP.GG service become a rank, champion figures, match sides and an
 * average tier. The parser tests hand fixture text, sometimes with an entry replaced, straight to
 * the static parsers of OPGGProfile, so no service takes part. The averages test works on plain
 * tier scores, the same scale that the match tier is computed on. The last test goes through the
 * rig's fake service to see which request is sent and what reaches the log.
 */
#include "opgg/player_profile.h"

#include "opgg_rig.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

QString playerProfileFixture(const char* name) { return QString::fromStdString(test::fixtureText(name)); }

TEST(PlayerProfile, ReadsTheSummonerRecord) {
    const auto p = OPGGProfile::parseSummonerProfile(playerProfileFixture("profile.txt"));
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->rank);
    EXPECT_EQ(p->rank->tier, QStringLiteral("GOLD"));  // the first solo entry, not the flex one
    EXPECT_EQ(p->rank->rank, QStringLiteral("II"));
    EXPECT_EQ(p->rank->leaguePoints, 61);
    EXPECT_EQ(p->rank->wins, 12);
    EXPECT_EQ(p->rank->losses, 8);
    EXPECT_EQ(p->rank->hotStreak, true);
    EXPECT_EQ(p->rank->queueType, QStringLiteral("RANKED_SOLO_5x5"));
    EXPECT_EQ(p->rankedGames, 12);
    ASSERT_EQ(p->champions.size(), 2u);  // the entry without "play" is left out
    EXPECT_EQ(p->champions[0], (OPGGProfile::Champion{64, 6, 4, 50, 30, 70, 1500, 80000, 150000, 14400, 12}));
    EXPECT_EQ(p->champions[1].kills, 0);
    ASSERT_EQ(p->jungle.size(), 1u);
    EXPECT_EQ(p->jungle.at(64), (OPGGProfile::Jungle{6, 12, 50, 2, 3}));  // the later entry wins
    EXPECT_EQ(p->level, 312);
    EXPECT_EQ(p->recent, (OPGGProfile::Recent{8, 3}));
    EXPECT_EQ(p->pro, QStringLiteral("Faker"));
    EXPECT_EQ(p->proTeam, QStringLiteral("T1"));
    EXPECT_FALSE(p->matchesTier);

    // Text without a usable profile gives an empty result, whether it begins like a data answer or
    // is a plain error message.
    EXPECT_FALSE(OPGGProfile::parseSummonerProfile(QStringLiteral("class Data: x\nData(1)")));
    EXPECT_FALSE(OPGGProfile::parseSummonerProfile(QStringLiteral("Internal error")));
}

TEST(PlayerProfile, EdgeValues) {
    QString text = playerProfileFixture("profile.txt");
    // Division 5 has no Roman numeral, so the rank stays empty while the entry itself is kept. A
    // quoted "true" does not count as the boolean.
    text.replace(QStringLiteral("TierInfo(\"GOLD\",2,61),12,8,true"), QStringLiteral("TierInfo(\"GOLD\",5,61),12,8,\"true\""));
    // An empty player name discards the team as well, although the team is still in the text.
    text.replace(QStringLiteral("Player(\"Faker\""), QStringLiteral("Player(\"\""));
    const auto p = OPGGProfile::parseSummonerProfile(text);
    ASSERT_TRUE(p && p->rank);
    EXPECT_FALSE(p->rank->rank);
    EXPECT_EQ(p->rank->hotStreak, false);
    EXPECT_FALSE(p->pro || p->proTeam);

    QString noTier = playerProfileFixture("profile.txt");
    // A null tier empties the rank but not the profile, and the flex entry does not take its
    // place.
    noTier.replace(QStringLiteral("LeagueStat(\"SOLORANKED\",TierInfo(\"GOLD\",2,61),12,8,true)"),
                   QStringLiteral("LeagueStat(\"SOLORANKED\",null,12,8,true)"));
    EXPECT_FALSE(OPGGProfile::parseSummonerProfile(noTier)->rank);
}

TEST(PlayerProfile, MatchesTierAndSides) {
    // Scores: SILVER 3 -> 9, SILVER 2 -> 10, (flex), SILVER 2 -> 10, WOOD skipped, SILVER 1 -> 11, GOLD 4 -> 12, GOLD 0 -> 15
    const auto tier = OPGGProfile::parseMatchesTier(playerProfileFixture("match_tiers.txt"));
    ASSERT_TRUE(tier);
    EXPECT_EQ(tier->tier, QStringLiteral("SILVER"));  // mean 67 / 6 = 11.2 -> 11
    EXPECT_EQ(tier->rank, QStringLiteral("I"));
    QString four = playerProfileFixture("match_tiers.txt");
    // With both GOLD entries made unknown, the scores 9, 10, 10 and 11 remain. Four are too few
    // for a tier, while the six above are enough.
    four.replace(QStringLiteral("A(\"GOLD\",0)"), QStringLiteral("A(\"WOOD\",0)"));
    four.replace(QStringLiteral("A(\"GOLD\",4)"), QStringLiteral("A(\"WOOD\",4)"));
    EXPECT_FALSE(OPGGProfile::parseMatchesTier(four));

    const auto sides = OPGGProfile::gameHistory(playerProfileFixture("match_tiers.txt"));
    const std::map<QString, QString> expected = {{QStringLiteral("g1"), QStringLiteral("BLUE")},
                                                 {QStringLiteral("2"), QStringLiteral("RED")},
                                                 {QStringLiteral("g\"8"), QStringLiteral("RED")}};
    EXPECT_EQ(sides, expected);
}

TEST(PlayerProfile, Averages) {
    auto standing = [](std::vector<int> scores) {
        const auto e = LeagueEntry::average(scores);
        return e ? e->tier.value_or(QString()) + QLatin1Char(' ') + e->rank.value_or(QString()) : QStringLiteral("none");
    };
    // 47 / 5 = 9.4 goes down to 9, while 26.5 and 29.5 below go up to 27 and 30.
    EXPECT_EQ(standing({8, 9, 9, 10, 11}), QStringLiteral("SILVER III"));
    EXPECT_EQ(standing({26, 27}), QStringLiteral("DIAMOND I"));
    // CHALLENGER has no division, so nothing follows the space.
    EXPECT_EQ(standing({29, 30}), QStringLiteral("CHALLENGER "));
    EXPECT_EQ(standing({}), QStringLiteral("none"));
    EXPECT_EQ(romanDivision(4), QStringLiteral("IV"));
    EXPECT_FALSE(romanDivision(0));
    EXPECT_EQ(tierScore(QStringLiteral("IRON"), QStringLiteral("IV")), 0);
    EXPECT_EQ(tierScore(QStringLiteral("DIAMOND"), QStringLiteral("I")), 27);
    EXPECT_EQ(tierScore(QStringLiteral("MASTER"), std::nullopt), 28);
    EXPECT_FALSE(tierScore(QStringLiteral("WOOD"), std::nullopt));
}

TEST(PlayerProfile, ProfileCallIsQuiet) {
    test::Rig rig([](const std::string&, const json::Json&) -> std::optional<std::string> { return std::nullopt; });
    tovlin::test::LogCapture capture;
    // The outer optional tells whether the task gave a result at all, the inner one whether the
    // call failed.
    const auto error = test::runTask(test::failure(rig.players.summonerProfile(QStringLiteral("Secret Name"), QStringLiteral("EUW"), QStringLiteral("euw"))));
    ASSERT_TRUE(error && *error);
    EXPECT_TRUE(capture.contains("OP.GG lol_get_summoner_profile: no answer"));
    // The player's name must stay out of the log, even when the call fails.
    EXPECT_FALSE(capture.contains("Secret"));
    EXPECT_EQ(json::dump(rig.calls("lol_get_summoner_profile").at(0)),
              R"({"game_name":"Secret Name","lang":"en_US","region":"euw","tag_line":"EUW"})");
}

}  // namespace
}  // namespace tovlin::opgg
