/*
 * Feeds canned and inline reply text to the parsers for synergies, augments, lane tables and
 * matchup guides, and compares the typed results and the parse errors with exact values. The later
 * tests reach the same parsers through a Rig, whose scripted loopback server records the tool
 * calls, so that shared requests, the age of kept answers and the exact call arguments can be
 * checked. Time in those tests is the Rig's own clock, moved by setting its offset.
 */
#include "opgg/matchup.h"
#include "opgg/meta_parsers.h"

#include "opgg_rig.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

QString fixture(const char* name) { return QString::fromStdString(test::fixtureText(name)); }

// Hands back a thrown OPGGError as a value, so that kind and text are compared in one EXPECT_EQ. A
// call that does not throw gives nullopt, which equals no error and so fails the comparison.
// Exceptions of other types pass through to gtest.
template <class F>
std::optional<OPGGError> errorOf(F f) {
    try {
        f();
    } catch (const OPGGError& e) {
        return e;
    }
    return std::nullopt;
}

TEST(Synergies, GamesAndPositions) {
    const auto one = parseSynergies(QStringLiteral(
        R"(Synergie(1,"Ahri","MID",64,"Jarvan IV","UTILITY",1,0.1,40,22,0.5,SynergyTierData(2)),Synergie(1,"Ahri","MID",x,"Vi","BOTTOM",1,0.1,10,5,0.5,SynergyTierData(1)),Synergie(1,"Ahri","MID",5,"Vi","BOTTOM",1,0.1,10,5,0.5,SynergyTierData(99999999999999999999)))"));
    // The middle record has x where the champion id belongs and is skipped alone, so one[1] is the
    // third record.
    ASSERT_EQ(one.size(), 2u);
    // The rate comes from the counts, 22 / 40 = 0.55, not from the 0.5 in the record. UTILITY is
    // read as support, and BOTTOM below as adc.
    EXPECT_EQ(one[0], (league::Synergy{64, QStringLiteral("Jarvan IV"), QStringLiteral("support"), 0.55, 40, 2}));
    EXPECT_EQ(one[1].position, QStringLiteral("adc"));
    EXPECT_FALSE(one[1].tier);  // too large for 64 bits
    // A reply whose sole record has 0 games is a parse error, not an empty list.
    EXPECT_EQ(errorOf([] { (void)parseSynergies(QStringLiteral(R"(Synergie(1,"A","MID",2,"B","TOP",1,0.1,0,0,0.5,SynergyTierData(1)))")); }),
              OPGGError::parse(QStringLiteral("synergies")));
}

TEST(Augments, OrderLimitEscapesAndMarkup) {
    const auto all = parseAugments(fixture("augments.txt"), 10);
    ASSERT_EQ(all.size(), 3u);  // a tier that is no integer does not match the record
    EXPECT_EQ(all[0].id, 3);
    EXPECT_EQ(all[1].id, 2);
    EXPECT_EQ(all[1].name, QStringLiteral("Quote \"Me\""));
    EXPECT_EQ(all[2].id, 1);
    EXPECT_EQ(all[2].text, QStringLiteral("A bold move.\nNext line & more."));
    // The limit cuts the three readable records to two.
    EXPECT_EQ(parseAugments(fixture("augments.txt"), 2).size(), 2u);
    // A limit of 0 would leave an empty list, and that is reported like an unreadable reply.
    EXPECT_EQ(errorOf([] { (void)parseAugments(fixture("augments.txt"), 0); }), OPGGError::parse(QStringLiteral("augments")));
}

TEST(LaneMeta, GroupsRowsAndDefaults) {
    const LaneTables t = parseLaneMeta(fixture("lane_meta.txt"));
    ASSERT_EQ(t.size(), 5u);
    ASSERT_EQ(t.at(QStringLiteral("top")).size(), 2u);
    const MetaChampion& garen = t.at(QStringLiteral("top"))[0];
    EXPECT_DOUBLE_EQ(garen.winRate, 0.52);
    EXPECT_EQ(garen.tier, 1);
    EXPECT_EQ(garen.rank, 3);
    EXPECT_EQ(garen.rankPrevPatch, 5);
    const MetaChampion& darius = t.at(QStringLiteral("top"))[1];
    EXPECT_DOUBLE_EQ(darius.winRate, 0.49);  // no games: the reply's rate
    EXPECT_FALSE(darius.rankPrevPatch);
    EXPECT_EQ(t.at(QStringLiteral("mid"))[0].name, QStringLiteral("Ahri"));
    EXPECT_FALSE(t.at(QStringLiteral("mid"))[0].rankPrevPatch);  // null
    EXPECT_EQ(t.at(QStringLiteral("jungle"))[0].name, QStringLiteral("Lee Sin"));
    EXPECT_DOUBLE_EQ(t.at(QStringLiteral("support"))[0].winRate, 0.53);

    // Groups get their lane by place: the first is top, the second mid. [[nested]] is balanced but
    // holds no readable row, so mid exists and is empty. [open is not closed and adds no lane, and
    // the brackets before Positions do not disturb the count.
    const LaneTables two = parseLaneMeta(QStringLiteral(R"(x]]Positions([Top("A",true,1,1,1,1,1,1,1,1,1,1)],[[nested]],[open)"));
    EXPECT_EQ(two.size(), 2u);
    EXPECT_TRUE(two.count(QStringLiteral("top")) && two.count(QStringLiteral("mid")));
    EXPECT_TRUE(two.at(QStringLiteral("mid")).empty());
    // Without a Positions list the whole text fails, unlike a lane without rows.
    EXPECT_EQ(errorOf([] { (void)parseLaneMeta(QStringLiteral("Data([Top(\"A\")])")); }), OPGGError::parse(QStringLiteral("lane meta")));
}

// The real reply of every lane lists champion, play, win, pick rate, role rate, ban rate, tier
// and rank, without the long form's other fields.
TEST(LaneMeta, ReadsTheShortRowsOfTheRealReply) {
    QFile file(tovlin::test::sharedDataPath(QStringLiteral("captures/opgg/opgg_mcp_lol_list_lane_meta_champions_all_roles_2026-11.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const LaneTables t = parseLaneMeta(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(t.size(), 5u);
    // A lower bound for each lane catches a row pattern that fits just a few of the real rows.
    for (const auto& [lane, rows] : t) EXPECT_GT(rows.size(), 20u) << lane.toStdString();
    const MetaChampion& malphite = t.at(QStringLiteral("top")).at(0);
    EXPECT_EQ(malphite.name, QStringLiteral("Malphite"));
    EXPECT_EQ(malphite.games, 172610);
    EXPECT_EQ(malphite.wins, 89146);
    // Short rows carry no win rate, so it is computed from wins and games, here about 0.516. The
    // pick, role and ban rates are taken as the reply gives them.
    EXPECT_DOUBLE_EQ(malphite.winRate, 89146.0 / 172610.0);
    EXPECT_DOUBLE_EQ(malphite.pickRate, 0.07);
    EXPECT_DOUBLE_EQ(malphite.roleRate, 0.79);
    EXPECT_DOUBLE_EQ(malphite.banRate, 0.18);
    EXPECT_EQ(malphite.tier, 1);
    EXPECT_EQ(malphite.rank, 1);
    EXPECT_FALSE(malphite.rankPrevPatch);

    const LaneTables one = parseLaneMeta(QStringLiteral(R"(Positions([Top("B",10,6,0.1,0.9,0.2,0,4)]))"));
    ASSERT_EQ(one.at(QStringLiteral("top")).size(), 1u);
    // 6 wins in 10 games.
    EXPECT_DOUBLE_EQ(one.at(QStringLiteral("top"))[0].winRate, 0.6);
    // A tier of 0 is a value like the others and does not make the row unreadable.
    EXPECT_EQ(one.at(QStringLiteral("top"))[0].tier, 0);
}

TEST(Matchup, ReadsTheGuide) {
    const Matchup m = parseMatchup(fixture("matchup_ahri_zed.json"));
    // The guide names a champion for each advantage; the parser turns the name into a side as seen
    // from my_champion.
    EXPECT_EQ(m.advantage, Matchup::Side::me);
    EXPECT_EQ(m.soloKill, Matchup::Side::them);
    EXPECT_EQ(m.playStyle, QStringLiteral("poke and roam"));
    EXPECT_EQ(m.tip, QStringLiteral("Hold charm for his ult."));
    EXPECT_EQ(m.gameLengths, (std::map<std::int64_t, double>{{25, 0.55}, {30, 0.5}}));
    EXPECT_EQ(m.primaryRunes.size(), 2u);
    EXPECT_EQ(m.primaryRunes.at(8139), (league::Stats{80, 0, 0}));
    EXPECT_EQ(m.secondaryRunes.at(8226), (league::Stats{40, 20, 0.3}));
    ASSERT_EQ(m.counters.size(), 2u);
    // 0.75 is 1 - 10 / 40, the share of the 40 games outside the 10.
    EXPECT_EQ(m.counters[0], (league::Counter{238, QStringLiteral("Zed"), 40, 10, 0.75}));
    // A counter without a usable name stays in the list with an empty one.
    EXPECT_EQ(m.counters[1].name, QString());
    ASSERT_TRUE(m.against);
    const league::Build& b = *m.against;
    // Four primary runes, two secondary runes and three stat mods; the page ids are not among
    // them.
    EXPECT_EQ(b.perkIds.size(), 9u);
    EXPECT_DOUBLE_EQ(b.winRate, 0.55);
    EXPECT_EQ(b.coreItemIds, (std::vector<std::int64_t>{6655, 3089, 4645}));
    EXPECT_EQ(b.coreStats, league::Stats{});
    EXPECT_EQ(b.fourthItems.size(), 1u);
    EXPECT_EQ(b.lastItems.size(), 1u);
    EXPECT_EQ(b.starterItemIds, (std::vector<std::int64_t>{3865, 1056, 2003}));
    EXPECT_EQ(b.bootsId, 3020);
    EXPECT_EQ(b.spellIds, (std::vector<std::int64_t>{4, 14}));
    EXPECT_EQ(b.skillMasteries.size(), 3u);
    EXPECT_EQ(b.skillOrder.size(), 4u);
    EXPECT_DOUBLE_EQ(b.skillStats.pickRate, 0.2);
    EXPECT_EQ(b.position, QStringLiteral("support"));
    // The parser leaves the build's champion empty, so code that needs it has to set it.
    EXPECT_TRUE(b.champion.isEmpty());
}

TEST(Matchup, EdgeShapes) {
    const Matchup empty = parseMatchup(QStringLiteral(R"({"data":{}})"));
    // An empty data object is a valid guide with nothing in it, equal to a default Matchup.
    EXPECT_EQ(empty, Matchup{});
    // A name that is neither champion, and a value that is no string, both mean even instead of an
    // error.
    const Matchup third = parseMatchup(QStringLiteral(R"({"my_champion":"A","opponent_champion":"B","data":{"lane_advantage_champion":"C","lane_solo_kill_advantage_champion":7}})"));
    EXPECT_EQ(third.advantage, Matchup::Side::even);
    EXPECT_EQ(third.soloKill, Matchup::Side::even);
    // Text that is no JSON, a top level that is no object and data that is no object fail alike.
    for (const char* bad : {"not json", "[1]", R"({"data":[]})"})
        EXPECT_EQ(errorOf([&] { (void)parseMatchup(QString::fromUtf8(bad)); }), OPGGError::parse(QStringLiteral("matchup"))) << bad;

    // 8 rune ids: no build; a support guide without starters gets 3865 alone.
    const QString eight = QStringLiteral(
        R"({"position":"support","data":{"runes":[{"primary_page_id":1,"secondary_page_id":2,"primary_rune_ids":[1,2,3,4],"secondary_rune_ids":[5,6],"stat_mod_ids":[7,8]}]}})");
    // 4 + 2 + 2 ids are one short of the nine a build needs; the rest of the guide still parses.
    EXPECT_FALSE(parseMatchup(eight).against);
    QString nine = eight;
    nine.replace(QStringLiteral("[7,8]"), QStringLiteral("[7,8,9]"));
    ASSERT_TRUE(parseMatchup(nine).against);
    EXPECT_EQ(parseMatchup(nine).against->starterItemIds, std::vector<std::int64_t>{3865});
    // With the position changed and all else equal the starter is gone, so 3865 depends on
    // support.
    nine.replace(QStringLiteral("support"), QStringLiteral("mid"));
    EXPECT_TRUE(parseMatchup(nine).against->starterItemIds.empty());
}

TEST(Matchup, ConcurrentRequestsShareOneCall) {
    test::Rig rig([](const std::string&, const json::Json&) { return test::fixtureText("matchup_ahri_zed.json"); });
    // The delay keeps the first answer pending while the second request is made.
    rig.delayMs = 40;
    auto both = [](test::Rig& r) -> QCoro::Task<bool> {
        // A QCoro task starts running when it is called, so both requests are under way before the
        // first co_await. Awaiting a before creating b would test a kept answer instead of a
        // shared call.
        auto a = r.matchups.matchupGuide(championKey(QStringLiteral("Ahri")), championKey(QStringLiteral("Zed")), QStringLiteral("mid"));
        auto b = r.matchups.matchupGuide(championKey(QStringLiteral("Ahri")), championKey(QStringLiteral("Zed")), QStringLiteral("mid"));
        const Matchup x = co_await std::move(a);
        const Matchup y = co_await std::move(b);
        co_return x == y && x.against.has_value();
    };
    EXPECT_EQ(test::runTask(both(rig)), true);
    const auto calls = rig.calls("lol_get_lane_matchup_guide");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(json::dump(calls[0]), R"({"lang":"en_US","my_champion":"AHRI","opponent_champion":"ZED","position":"mid"})");
}

TEST(LaneMeta, KeptSixHoursAndClearedByItsRefresh) {
    test::Rig rig([](const std::string&, const json::Json&) { return test::fixtureText("lane_meta.txt"); });
    // The Rig starts with a patch set; this part runs without one, and the patch returns below for
    // the disk copy.
    rig.cache.setPatch(QString());
    EXPECT_TRUE(test::runTask(rig.meta.laneMeta()));
    // Six hours are 21600 seconds. One second earlier the kept tables still answer and the call
    // count stays at 1; at exactly 21600 a new call is made.
    rig.offset = 21599;
    const auto again = test::runTask(rig.meta.laneMeta());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), 5u);  // the memory copy stays whole
    EXPECT_EQ(rig.calls("lol_list_lane_meta_champions").size(), 1u);
    rig.offset = 21600;
    EXPECT_TRUE(test::runTask(rig.meta.laneMeta()));
    EXPECT_EQ(rig.calls("lol_list_lane_meta_champions").size(), 2u);

    // A stale disk copy is refreshed in the background, which clears the memory copy.
    rig.cache.setPatch(QStringLiteral("15.12.1"));
    int refreshed = 0;
    QObject::connect(&rig.cache, &ToolCache::refreshed, [&] { ++refreshed; });
    // The file name is derived from the tool and these arguments, so they must equal what the
    // fetcher sends or the copy is not found. An age of 30000 seconds is past the 21600 limit.
    rig.writeCopy(QStringLiteral("15.12.1"), QStringLiteral("lol_list_lane_meta_champions"), json::Json{{"position", "all"}, {"lang", "en_US"}},
                  QByteArray::fromStdString(test::fixtureText("lane_meta.txt")), 30000);
    EXPECT_TRUE(test::runTask(rig.meta.laneMeta()));
    // Has to be checked before the event loop spins again, since the finished refresh drops the
    // memory copy.
    EXPECT_TRUE(rig.meta.holdsLaneMeta());
    ASSERT_TRUE(test::spinUntil([&] { return refreshed == 1; }));
    EXPECT_FALSE(rig.meta.holdsLaneMeta());
}

TEST(Augments, CallArguments) {
    test::Rig rig([](const std::string&, const json::Json&) { return test::fixtureText("augments.txt"); });
    const auto list = test::runTask(rig.meta.augments(103, QStringLiteral("hu_HU"), 6));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 3u);
    // The limit of 6 is absent from the call because it is applied to the parsed list. The
    // language is passed on as given.
    EXPECT_EQ(json::dump(rig.calls("lol_list_aram_augments").at(0)),
              R"({"champion_id":103,"desired_output_fields":["data.augments[].{id,name,desc,tier,popular}"],"lang":"hu_HU"})");
}

}  // namespace
}  // namespace tovlin::opgg
