/*
 * Checks the one-trick build from its separate steps up to the fetcher that joins them: reading
 * the leaderboard, counting games, sorting items into kinds, laying the result over a base build,
 * and fetching with kept copies. The separate steps get hand-made games and small id tables. The
 * fetch tests use a Rig whose script answers the leaderboard call and the match call of each
 * player, and each test has its own Rig so that kept results do not leak between them.
 */
#include "opgg/one_trick.h"

#include "opgg_rig.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

using otp::Game;
using otp::Kind;

// With the defaults this is a won game that counts for champion 266 on top. The keystone stands
// before the primary style here but after it in Game, so take care when passing both.
Game ranked(std::vector<std::int64_t> items, std::vector<std::int64_t> spells = {4, 14}, std::int64_t keystone = 8010,
            std::int64_t primary = 8000, std::int64_t sub = 8400, bool win = true) {
    return Game{QStringLiteral("SOLORANKED"), 266, QStringLiteral("top"), std::move(items), std::move(spells), primary, keystone, sub, win};
}

// Every id but 1038 and 3047 is a finished item, which lets the tests use short made-up ids such
// as 10 and 20.
Kind finishedAll(std::int64_t id) { return id == 1038 ? Kind::other() : id == 3047 ? Kind::boots(3047) : Kind::finished(id); }

TEST(OneTrick, LeaderboardPlayers) {
    const auto players = otp::leaderboardPlayers(QString::fromStdString(test::fixtureText("leaderboard.txt")), 5);
    ASSERT_EQ(players.size(), 5u);
    EXPECT_EQ(players[0], (otp::RiotId{QStringLiteral("Alpha"), QStringLiteral("EUW")}));
    EXPECT_EQ(players[1].tag, QStringLiteral("KR1"));
    EXPECT_EQ(players[2].name, QStringLiteral("Delta"));
    EXPECT_EQ(players[4].name, QStringLiteral("Zeta"));
    // Prose instead of records gives an empty list, not an error.
    EXPECT_TRUE(otp::leaderboardPlayers(QStringLiteral("Service unavailable"), 5).empty());
}

TEST(OneTrick, AggregationCountsAndRanks) {
    std::vector<std::vector<Game>> lists(3);
    // player 0: B first, then A more often; keystone 8010 in 5 games (3 with 8400), 8005 in 4
    lists[0] = {ranked({20, 3047, 3031, 3031, 1038}), ranked({20, 10}), ranked({10, 20}), ranked({10, 30}), ranked({10, 30}, {14, 4}, 8010, 8000, 8300)};
    lists[0][1].keystone = 8010;
    lists[0][4].spells = {14, 4};
    // player 1 plays other things only
    lists[1] = {Game{QStringLiteral("NORMAL"), 266, QStringLiteral("top"), {}, {}, 0, 0, 0, true},
                Game{QStringLiteral("SOLORANKED"), 1, QStringLiteral("top"), {}, {}, 0, 0, 0, true},
                Game{QStringLiteral("FLEXRANKED"), 266, QStringLiteral("mid"), {}, {}, 0, 0, 0, true}};
    // Player 1 above adds nothing: one game has the wrong queue, one the wrong champion, one the
    // wrong lane. These five all count, including the lost one and the one with a single spell.
    lists[2] = {ranked({}, {4}, 8005), ranked({}, {4, 14}, 8005), ranked({}, {4, 14}, 8005), ranked({}, {4, 14}, 8005, 8000, 8300, false),
                ranked({}, {4, 14}, 8010, 8000, 8300)};
    // Flex games count like solo ones; without this game the total below would be 9.
    lists[2][4].queue = QStringLiteral("FLEXRANKED");
    const otp::Aggregate a = otp::aggregate(lists, 266, QStringLiteral("top"), &finishedAll);
    EXPECT_EQ(a.players, 2);
    // Holds the indexes of the lists with at least one counted game, so player 1 is left out but
    // the numbering keeps its gap.
    EXPECT_EQ(a.counted, (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(a.games, 10);
    EXPECT_EQ(a.wins, 9);
    // 10:4, 20:3, 30:2, 3031:1 (once per game)
    EXPECT_EQ(a.coreItemIds, (std::vector<std::int64_t>{10, 20, 30, 3031}));
    // Boots are counted apart and stay out of the core items, and 1038 appears in neither.
    EXPECT_EQ(a.bootsId, 3047);
    EXPECT_EQ(a.spellIds, (std::vector<std::int64_t>{4, 14}));
    EXPECT_EQ(a.keystone, 8010);
    // Five games of player 0 and the flex game of player 2, against four games with 8005.
    EXPECT_EQ(a.keystoneGames, 6);
    EXPECT_EQ(a.primaryStyleId, 8000);
    EXPECT_EQ(a.subStyleId, 8400);

    const std::vector<otp::RiotId> board = {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")},
                                            {QStringLiteral("C"), QStringLiteral("3")}};
    // The indexes 0 and 2 pick from the board, so it must be in the same order as the match lists.
    EXPECT_EQ(otp::countedPlayers(a, board), (std::vector<otp::RiotId>{board[0], board[2]}));

    // Ties keep the first seen: B:3, A:3, C:2 with B first gives B, A, C.
    const std::vector<std::vector<Game>> ties = {{ranked({2, 1}), ranked({2, 1, 3}), ranked({1, 2, 3})}};
    EXPECT_EQ(otp::aggregate(ties, 266, QStringLiteral("top"), &finishedAll).coreItemIds, (std::vector<std::int64_t>{2, 1, 3}));

    // Keystone 0 means that the game has no runes to count. Its styles 8000 and 8400 are then
    // dropped as well.
    const std::vector<std::vector<Game>> noKeystone = {{ranked({}, {4, 14}, 0)}};
    const auto none = otp::aggregate(noKeystone, 266, QStringLiteral("top"), &finishedAll);
    EXPECT_FALSE(none.keystone || none.primaryStyleId || none.subStyleId);
    EXPECT_EQ(none.keystoneGames, 0);
}

TEST(OneTrick, BootsLookupEndsOnCycles) {
    gamedata::GameData game;
    // Maps an item to its parts. 5000 and 5001 are parts of each other, so a search that did not
    // remember its path would not end.
    game.itemParts = {{3006, {1001, 1042}}, {3172, {3006, 1042}}, {5000, {5001}}, {5001, {5000}}, {3031, {1038, 1037}}};
    game.itemEnds = {3031};
    game.itemBases = {{7031, 3031}};
    EXPECT_EQ(otp::bootsItem(3006, game), 3006);
    // The search goes down through the parts: 3172 contains 3006, which is built from 1001.
    EXPECT_EQ(otp::bootsItem(3172, game), 3006);
    // Plain 1001 is a part of boots but does not count as finished boots.
    EXPECT_FALSE(otp::bootsItem(1001, game));
    EXPECT_FALSE(otp::bootsItem(5000, game));
    EXPECT_EQ(otp::itemKind(3172, game), Kind::boots(3006));
    // 7031 is counted under its base 3031, which is listed as a finished item.
    EXPECT_EQ(otp::itemKind(7031, game), Kind::finished(3031));
    EXPECT_EQ(otp::itemKind(1038, game), Kind::other());

    league::Build base;
    base.champion = QStringLiteral("GAREN");
    base.spellIds = {4, 12};
    base.perkIds = {1, 2, 3};
    base.games = 500;
    otp::Aggregate a;
    a.coreItemIds = {3031};
    a.spellIds = {4};
    const league::Build b = otp::applyingOTP(a, base);
    // One spell is not a pair, so the base build's spells stay.
    EXPECT_EQ(b.spellIds, base.spellIds);
    EXPECT_EQ(b.coreItemIds, a.coreItemIds);
    // The aggregate has no keystone, so the base runes stay too.
    EXPECT_EQ(b.perkIds, base.perkIds);
    // The count is the aggregate's own 0, not the 500 games behind the base build.
    EXPECT_EQ(b.games, 0);
}

// A match list for "<name>": ranked Garen top games, or a failure for names starting with "x".
std::optional<std::string> matchList(const std::string& name) {
    // rfind with position 0 looks at the first character alone, which makes it a prefix test.
    if (name.rfind('x', 0) == 0) return std::nullopt;
    // The class lines name the fields of each record in order. Of the three games below only the
    // first is counted, so every readable list adds exactly one game.
    return "class R: data\nclass D: game_history\nclass G: game_type,participants\n"
           "class P: champion_id,items,position,role_bound_item,spells,rune,stats\nclass Rn: primary_page_id,primary_rune_id,secondary_page_id\n"
           "class S: result\n"
           "R(D([G(\"SOLORANKED\",[P(86,[3071,3047,2003],\"TOP\",null,[4,14],Rn(8000,8010,8400),S(\"WIN\"))]),"
           "G(\"SOLORANKED\",[P(86,[3071],\"TOP\",3867,[4,12],Rn(8000,8010,8400),S(\"LOSE\")),P(86,[],\"TOP\",null,[],Rn(1,1,1),S(\"WIN\"))]),"
           "G(\"ARAM\",[P(86,[3071],\"NONE\",null,[4,14],Rn(8000,8010,8400),S(\"WIN\"))])]))";
}

// Names are pasted in without escaping, so they must not contain a quote.
std::string leaderboard(const std::vector<std::string>& names) {
    std::string entries;
    for (const auto& n : names) entries += (entries.empty() ? "" : ",") + ("E(S(\"" + n + "\",\"EUW\"))");
    return "class L: leaderboard\nclass E: summoner\nclass S: game_name,tagline\nL([" + entries + "])";
}

// Knows just the ids used by matchList; 2003 falls under other and stays out of the build.
Kind kinds(std::int64_t id) { return id == 3047 ? Kind::boots(3047) : id == 3071 ? Kind::finished(3071) : Kind::other(); }

TEST(OneTrick, FetchStoresCompleteResultsOnly) {
    std::vector<std::string> names = {"p1", "p2", "x3"};
    // names is captured by reference, so assigning to it later changes the next leaderboard.
    test::Rig rig([&names](const std::string& tool, const json::Json& a) -> std::optional<std::string> {
        if (tool == "lol_list_champion_leaderboard") return leaderboard(names);
        return matchList(a["game_name"]);
    });
    tovlin::test::LogCapture capture;
    const auto garen = championKey(QStringLiteral("Garen"));
    auto first = test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds));
    ASSERT_TRUE(first);
    // One game each from p1 and p2. The failed list of x3 lowers the counts but does not fail the
    // request.
    EXPECT_EQ(first->aggregate.games, 2);
    EXPECT_EQ(first->aggregate.players, 2);
    EXPECT_EQ(first->aggregate.coreItemIds, std::vector<std::int64_t>{3071});
    EXPECT_EQ(first->players.size(), 2u);
    EXPECT_TRUE(capture.contains("OTP build GAREN top euw: 2 players, 2 games, 1 lists failed"));
    const auto matchCall = rig.calls("lol_list_summoner_matches").at(0);
    EXPECT_EQ(matchCall["limit"], 20);
    EXPECT_EQ(matchCall["desired_output_fields"].size(), 4u);
    EXPECT_FALSE(capture.contains("p1"));  // quiet: no names in the log
    // Not stored: the next request fetches again.
    names = {"p1", "p2"};
    auto second = test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds));
    ASSERT_TRUE(second);
    EXPECT_EQ(rig.calls("lol_list_champion_leaderboard").size(), 2u);
    EXPECT_EQ(second->aggregate.games, 2);
    EXPECT_EQ(second->players.size(), 2u);
    // Complete: kept, and written to disk.
    (void)test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds));
    // Still two leaderboard calls, so the third request was answered from the kept result.
    EXPECT_EQ(rig.calls("lol_list_champion_leaderboard").size(), 2u);
    EXPECT_TRUE(QFile::exists(rig.dir.file(QStringLiteral("15.12.1/otp-GAREN-top-euw.json"))));
    // It expires like the other answers.
    rig.offset = 86400;
    (void)test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds));
    EXPECT_EQ(rig.calls("lol_list_champion_leaderboard").size(), 3u);
}

TEST(OneTrick, ACancelledFetchAsksNoMoreAndKeepsNothing) {
    test::Rig rig([](const std::string& tool, const json::Json& a) -> std::optional<std::string> {
        if (tool == "lol_list_champion_leaderboard") return leaderboard({"p1", "p2"});
        return matchList(a["game_name"]);
    });
    CancelToken cancel;
    cancel.cancel();
    const auto garen = championKey(QStringLiteral("Garen"));
    const auto result = test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds, cancel));
    // Cancelling is not an error: the task ends normally with an empty aggregate.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->aggregate.games, 0);
    EXPECT_TRUE(rig.calls("lol_list_summoner_matches").empty());
    (void)test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds));
    // The cancelled request had asked for the leaderboard, and its empty result was not kept, so
    // this one asks again.
    EXPECT_EQ(rig.calls("lol_list_champion_leaderboard").size(), 2u);
    EXPECT_EQ(rig.calls("lol_list_summoner_matches").size(), 2u);
}

TEST(OneTrick, DiskCopyStandsInForADay) {
    test::Rig rig([](const std::string&, const json::Json&) -> std::optional<std::string> { return std::nullopt; });
    const QString file = QStringLiteral("15.12.1/otp-GAREN-top-euw.json");
    otp::Aggregate saved;
    saved.coreItemIds = {3071};
    saved.games = 30;
    // The time is set after writing, because writing would reset it. Ages count from the real
    // time, which the Rig's clock follows while offset is 0.
    auto writeAged = [&](double hours) {
        rig.dir.write(file, QByteArray::fromStdString(json::encodeText(saved)));
        QFile f(rig.dir.file(file));
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(static_cast<qint64>(-hours * 3600)), QFileDevice::FileModificationTime);
    };
    const auto garen = championKey(QStringLiteral("Garen"));
    writeAged(23);
    const auto fromDisk = test::runTask(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds));
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(fromDisk->aggregate, saved);
    // The file holds the aggregate alone, so an answer from disk has no player names.
    EXPECT_TRUE(fromDisk->players.empty());
    writeAged(25);
    // After 25 hours the copy no longer helps and the tool's own error comes through. The answer
    // read from disk before was not kept in memory either, or it would be returned here.
    const auto error = test::runTask(test::failure(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("euw"), &kinds)));
    ASSERT_TRUE(error && *error);
    EXPECT_EQ((*error)->kind(), OPGGError::Kind::tool);
    // A region that is no plain code never reaches a file name.
    writeAged(1);
    const auto odd = test::runTask(test::failure(rig.oneTricks.otp(garen, 86, QStringLiteral("top"), QStringLiteral("../euw"), &kinds)));
    EXPECT_TRUE(odd && *odd);
}

}  // namespace
}  // namespace tovlin::opgg
