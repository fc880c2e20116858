/*
 * Feeds saved and inline OP.GG replies to parseAnalysis and checks the league::Build that comes
 * out, then checks the arguments and champion keys used to ask for one. The replies range from a
 * full one to ones that lack most records. Absent parts leave their fields empty, while absent
 * runes make the whole parse throw. Several records share the CoreItems name, so many checks are
 * about telling them apart by their place in the reply.
 */
#include "opgg/champion_analysis.h"
#include "opgg/opgg_error.h"

#include "opgg_rig.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

QString text(const char* fixture) { return QString::fromStdString(test::fixtureText(fixture)); }
std::vector<QString> letters(std::initializer_list<const char*> l) {
    std::vector<QString> out;
    for (const char* s : l) out.push_back(QString::fromUtf8(s));
    return out;
}

TEST(ChampionAnalysis, ReadsEveryRecordOfAFullReply) {
    const league::Build b = parseAnalysis(text("analysis_ahri_mid.txt"), QStringLiteral("AHRI"), QStringLiteral("mid"));
    EXPECT_EQ(b.champion, QStringLiteral("AHRI"));
    EXPECT_EQ(b.position, QStringLiteral("mid"));
    EXPECT_EQ(b.primaryStyleId, 8100);
    EXPECT_EQ(b.subStyleId, 8200);
    EXPECT_EQ(b.perkIds, (std::vector<std::int64_t>{8112, 8139, 8138, 8135, 8226, 8210, 5008, 5008, 5001}));
    EXPECT_EQ(b.games, 30120);
    // The rate is worked out from wins and games, 16011 / 30120 or about 0.53, hence the
    // comparison as doubles.
    EXPECT_DOUBLE_EQ(b.winRate, 16011.0 / 30120.0);
    EXPECT_DOUBLE_EQ(b.runePickRate, 0.4512);
    EXPECT_EQ(b.spellIds, (std::vector<std::int64_t>{4, 14}));
    EXPECT_EQ(b.spellStats, (league::Stats{40120, 21100, 0.7812}));
    EXPECT_EQ(b.coreItemIds, (std::vector<std::int64_t>{6655, 3020, 4645}));
    EXPECT_EQ(b.coreStats.games, 23110);
    // The boots also appear among the core items: naming them separately does not remove them
    // there.
    EXPECT_EQ(b.bootsId, 3020);
    EXPECT_EQ(b.bootsStats.games, 40210);
    // A repeated id means two of the same item, so duplicates must survive.
    EXPECT_EQ(b.starterItemIds, (std::vector<std::int64_t>{1056, 2003, 2003}));
    EXPECT_EQ(b.starterStats.games, 38800);
    for (const auto* options : {&b.lastItems, &b.fourthItems, &b.fifthItems, &b.sixthItems}) EXPECT_EQ(options->size(), 15u);
    EXPECT_EQ(b.skillMasteries, letters({"Q", "W", "E"}));
    EXPECT_EQ(b.skillOrder.size(), 15u);
    EXPECT_EQ(b.skillOrder.front(), QStringLiteral("Q"));
    EXPECT_EQ(b.skillStats.games, 21011);
    // The pick rate is the product of two shares, 0.3512 * 0.7211, or about 0.253.
    EXPECT_DOUBLE_EQ(b.skillStats.pickRate, 0.3512 * 0.7211);
    ASSERT_EQ(b.positions.size(), 4u);
    EXPECT_EQ(b.positions[1].name, QStringLiteral("top"));
    EXPECT_EQ(b.positions[2].name, QStringLiteral("adc"));
    ASSERT_TRUE(b.positionStats);
    // These games are counted for the position; championStats below has its own, larger count of
    // 51774, so the two must not be mixed up.
    EXPECT_EQ(b.positionStats->games, 48210);
    EXPECT_EQ(b.positionStats->tier, 2);
    EXPECT_EQ(b.positionStats->rank, 5);
    EXPECT_EQ(b.easyMatchups.size(), 20u);
    EXPECT_EQ(b.counters.size(), 20u);
    EXPECT_EQ(b.counters.front().championId, 320);
    EXPECT_EQ(b.synergies.size(), 40u);
    EXPECT_EQ(b.synergies.front().position, QStringLiteral("jungle"));
    EXPECT_EQ(b.synergies.front().games, 0);
    // A missing tier stays unset, unlike the game count, which is 0.
    EXPECT_FALSE(b.synergies.front().tier);
    ASSERT_EQ(b.combos.size(), 7u);
    EXPECT_EQ(b.combos[0].videoURL, QUrl(QStringLiteral("https://video.op.gg/lol/ahri/combo-0.mp4")));
    // The combo itself is kept when its link is refused; just the URL is left out.
    EXPECT_FALSE(b.combos[6].videoURL);  // ftp
    EXPECT_EQ(b.championStats, (league::PositionStats{51774, 0.5211, 0.0843, 0.0295, 2, 5}));
    EXPECT_FALSE(b.fromRiot);
    EXPECT_FALSE(b.savedAt);
    // The main position is read from the reply alone, without the caller naming one.
    EXPECT_EQ(mainPosition(text("analysis_ahri_mid.txt")), QStringLiteral("mid"));
}

TEST(ChampionAnalysis, SmallAndDegradedReplies) {
    const league::Build runes = parseAnalysis(text("analysis_runes_only.txt"), QStringLiteral("GAREN"), QStringLiteral("top"));
    EXPECT_EQ(runes.games, 500);
    EXPECT_DOUBLE_EQ(runes.winRate, 0.52);
    EXPECT_DOUBLE_EQ(runes.runePickRate, 0.1234);
    // Records that the reply lacks leave empty lists and unset optionals, and the parse still
    // succeeds on the runes alone.
    EXPECT_TRUE(runes.spellIds.empty() && runes.coreItemIds.empty() && runes.starterItemIds.empty() && runes.skillOrder.empty());
    EXPECT_FALSE(runes.bootsId || runes.positionStats || runes.championStats);
    // This reply has no starter items, so the single id comes from the support rule tested further
    // down.
    EXPECT_EQ(parseAnalysis(text("analysis_runes_only.txt"), QStringLiteral("NAMI"), QStringLiteral("support")).starterItemIds,
              std::vector<std::int64_t>{3865});

    // With zero games the rate must be 0 and not the result of a division by zero.
    EXPECT_EQ(parseAnalysis(text("analysis_games_zero.txt"), QStringLiteral("X"), QStringLiteral("top")).winRate, 0);

    // Without the item sequence the spell pair is never taken for items.
    const league::Build degraded = parseAnalysis(text("analysis_degraded.txt"), QStringLiteral("X"), QStringLiteral("top"));
    EXPECT_EQ(degraded.spellIds, (std::vector<std::int64_t>{4, 14}));
    EXPECT_EQ(degraded.coreItemIds, (std::vector<std::int64_t>{3157, 3089}));
    EXPECT_EQ(degraded.coreStats, (league::Stats{90, 40, 0.1}));
    // A spell pair has the same record shape as items, so a reply holding nothing else must not
    // fill the core items.
    EXPECT_TRUE(parseAnalysis(text("analysis_spells_only.txt"), QStringLiteral("X"), QStringLiteral("top")).coreItemIds.empty());

    try {
        (void)parseAnalysis(QStringLiteral("Data(CoreItems([1],[1],1,1,0.1))"), QStringLiteral("X"), QStringLiteral("top"));
        // Without this line a parse that throws nothing would pass the test unnoticed.
        ADD_FAILURE() << "no runes must fail";
    } catch (const OPGGError& e) {
        // The reply does hold an item record, so the error has to name the part that is missing.
        EXPECT_EQ(e, OPGGError::parse(QStringLiteral("runes")));
        EXPECT_EQ(e.description(), QStringLiteral("Could not parse OP.GG response (runes)"));
    }
}

TEST(ChampionAnalysis, CountersFallBackToThePositionsOwnList) {
    const league::Build b = parseAnalysis(text("analysis_own_counters.txt"), QStringLiteral("DARIUS"), QStringLiteral("top"));
    ASSERT_EQ(b.easyMatchups.size(), 1u);
    // For an easy matchup the rate is wins over games: 30 / 50 = 0.6.
    EXPECT_EQ(b.easyMatchups[0], (league::Counter{1, QStringLiteral("Annie"), 50, 30, 0.6}));
    ASSERT_EQ(b.counters.size(), 2u);
    // For a counter the rate is the opponent's: 10 wins in 40 games leave 30 / 40 = 0.75.
    EXPECT_EQ(b.counters[0], (league::Counter{24, QStringLiteral("Jax"), 40, 10, 0.75}));
    // The inverted rate must not turn an empty sample into 1 - 0 = 1.
    EXPECT_EQ(b.counters[1].winRate, 0);  // no games
    EXPECT_EQ(b.skillOrder, letters({"Q", "E", "W"}));
    // An order can be present without statistics, which then keep their default values.
    EXPECT_EQ(b.skillStats, league::Stats{});
    ASSERT_EQ(b.combos.size(), 2u);
    EXPECT_FALSE(b.combos[0].videoURL);
    EXPECT_FALSE(b.combos[1].videoURL);
    // Another position has no record of its own: no fallback list.
    EXPECT_TRUE(parseAnalysis(text("analysis_own_counters.txt"), QStringLiteral("DARIUS"), QStringLiteral("mid")).counters.empty());
    EXPECT_EQ(parseAnalysis(text("analysis_own_counters.txt"), QStringLiteral("DARIUS"), QStringLiteral("jungle")).counters.size(), 0u);
}

TEST(ChampionAnalysis, SupportStarterRule) {
    // The %1 stands in the starter record, the third CoreItems outside a list; the first holds the
    // core items and the second the boots. The empty list between them keeps the later records in
    // their places.
    const QString reply = QStringLiteral(
        "Data(CoreItems([3850],[1],10,5,0.1),[],CoreItems([3158],[1],10,5,0.1),CoreItems([%1],[1],10,5,0.1),"
        "Runes(1,8000,\"P\",[8010,9111,9104,8299],[],8400,\"R\",[8444,8242],[],[5005,5008,5001],[],10,5,0.1))");
    const auto starters = [&](const char* items, const char* position) {
        return parseAnalysis(reply.arg(QString::fromUtf8(items)), QStringLiteral("X"), QString::fromUtf8(position)).starterItemIds;
    };
    // A support build without 3865 gets it put in front, and the listed items keep their order.
    EXPECT_EQ(starters("1055,2003", "support"), (std::vector<std::int64_t>{3865, 1055, 2003}));
    // It is already there, so it is not added a second time.
    EXPECT_EQ(starters("3865,2003", "support"), (std::vector<std::int64_t>{3865, 2003}));
    // Other positions keep the starters just as the reply lists them.
    EXPECT_EQ(starters("1055,2003", "mid"), (std::vector<std::int64_t>{1055, 2003}));
}

TEST(ChampionAnalysis, LongListsNeitherCrashNorLoseTheMatch) {
    QString options;
    // Enough records that a parser recursing once per element, or a backtracking pattern, could
    // exhaust its stack or give up on the match.
    for (int i = 0; i < 20000; ++i) options += QStringLiteral("CoreItems([3089],[1],100,50,0.1),");
    // Removes the comma after the last record, which would otherwise add an empty element to the
    // list.
    options.chop(1);
    // Both %1 places receive the whole list, so the reply carries 40000 option records. The boots
    // stand right behind the first list and can be found only if that list is read to its end.
    const QString reply = QStringLiteral("Data(CoreItems([6655],[1],10,5,0.1),[%1],CoreItems([3020],[1],10,5,0.1),CoreItems([1056],[1],10,5,0.1),"
                                         "[%1],[],[],[],CoreItems([4,14],[1,1],1,1,0.1),"
                                         "Runes(1,8000,\"P\",[8010,9111,9104,8299],[],8400,\"R\",[8444,8242],[],[5005,5008,5001],[],10,5,0.1))")
                              .arg(options);
    const league::Build b = parseAnalysis(reply, QStringLiteral("X"), QStringLiteral("mid"));
    EXPECT_EQ(b.coreItemIds, std::vector<std::int64_t>{6655});
    EXPECT_EQ(b.lastItems.size(), 20000u);
    EXPECT_EQ(b.bootsId, 3020);
}

TEST(ChampionAnalysis, ArgumentsAndKeys) {
    // Columns are mode, position asked for and position sent. The first three modes ignore the
    // position: aram always sends mid, the other two none. Ranked turns all into mid, and a named
    // lane goes through as it is.
    const std::tuple<const char*, const char*, const char*> positions[] = {
        {"aram", "top", "mid"}, {"urf", "top", "none"}, {"nexus_blitz", "all", "none"},
        {"ranked", "all", "mid"}, {"ranked", "jungle", "jungle"}, {"flex", "adc", "adc"},
    };
    for (auto [mode, position, sent] : positions)
        EXPECT_EQ(positionArgument(QString::fromUtf8(mode), QString::fromUtf8(position)), QString::fromUtf8(sent)) << mode << position;
    // Comparing the dumped text pins the argument names and values together, including the fixed
    // language.
    EXPECT_EQ(json::dump(analysisArguments(QStringLiteral("AHRI"), QStringLiteral("mid"), QStringLiteral("ranked"), QStringLiteral("master_plus"))),
              R"({"champion":"AHRI","game_mode":"ranked","lang":"en_US","position":"mid","tier":"master_plus"})");

    // An apostrophe vanishes without a gap, while a run of blanks, dots or ampersands becomes a
    // single underscore: " & " gives one, not three. Blanks at either end leave nothing behind.
    const std::pair<const char*, const char*> keys[] = {
        {"Kai'Sa", "KAISA"}, {"Dr. Mundo", "DR_MUNDO"}, {"Nunu & Willump", "NUNU_WILLUMP"}, {"Jarvan IV", "JARVAN_IV"},
        {"  Lee  Sin ", "LEE_SIN"}, {"Renata Glasc", "RENATA_GLASC"},
    };
    for (auto [name, key] : keys) EXPECT_EQ(championKey(QString::fromUtf8(name)).text(), QString::fromUtf8(key)) << name;
    EXPECT_TRUE(plainKeyText(QStringLiteral("DR_MUNDO")));
    // Dots and slashes are not part of a plain key; the underscore above is.
    EXPECT_FALSE(plainKeyText(QStringLiteral("../X")));
}

}  // namespace
}  // namespace tovlin::opgg
