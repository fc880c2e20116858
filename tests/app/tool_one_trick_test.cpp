#include "app/tool_one_trick.h"

#include "tool_rig.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using test::ToolRig;
using tovlin::test::runTask;

// The leaderboard of the fixture and each player's match list by name.
ToolRig::Script ahriOneTricks() {
    // Answers depend on the tool and, for match lists, on the player's name. An empty optional
    // makes the rig send an error result.
    return [](const std::string& tool, const json::Json& a) -> std::optional<std::string> {
        if (tool == "lol_list_champion_leaderboard") return test::appFixture("leaderboard_ahri.txt");
        if (tool != "lol_list_summoner_matches") return std::nullopt;
        const std::string name = a["game_name"];
        if (name == "Foxy") return test::appFixture("matches_foxy.txt");
        if (name == "Nine Tails") return test::appFixture("matches_nine_tails.txt");
        if (name == "Aram Only") return test::appFixture("matches_aram_only.txt");
        return std::nullopt;
    };
}

// The result is all that the rig has collected so far, not just this run's output. A second run on
// the same rig needs printed cleared first.
QStringList run(ToolRig& rig, const char* champion, const char* position, const char* region) {
    const OneTrickArguments a{QString::fromUtf8(champion), QString::fromUtf8(position), QString::fromUtf8(region)};
    (void)runTask(oneTrickBuild(a, rig.services(), rig.print()));
    return rig.printed;
}

// The keystone's 5/7 is its games out of all the games counted, and 7 games are few enough for the
// thin mark.
const QStringList ahriReport{
    QStringLiteral("Ahri mid EUW · 2 players · 7 games · 4 wins · thin"),
    QStringLiteral("items:    Luden's Companion, Shadowflame, Archangel's Staff"),
    QStringLiteral("boots:    Sorcerer's Shoes"),
    QStringLiteral("spells:   Flash + Ignite"),
    QStringLiteral("keystone: Electrocute (Domination / Sorcery) 5/7"),
};

TEST(OneTrick, PrintsTheAggregateWithoutTheDiskCache) {
    ToolRig rig(ahriOneTricks());
    const QStringList printed = run(rig, "ahri", "mid", "euw");
    ASSERT_EQ(printed.size(), 1);
    // The report is one message with line feeds inside, so it is split before comparing.
    EXPECT_EQ(printed[0].split(QLatin1Char('\n')), ahriReport);
    const auto board = rig.calls("lol_list_champion_leaderboard");
    ASSERT_EQ(board.size(), 1u);
    // The typed ahri and euw must reach the server in upper case.
    EXPECT_EQ(board[0]["champion"], "AHRI");
    EXPECT_EQ(board[0]["region"], "EUW");
    // Three players are asked for their matches although the report counts two: being on the
    // leaderboard is not enough to be counted.
    EXPECT_EQ(rig.calls("lol_list_summoner_matches").size(), 3u);
    EXPECT_FALSE(QDir(rig.dir.file(QStringLiteral("opgg"))).exists());  // nothing on disk

    // A second run asks again.
    rig.printed.clear();
    EXPECT_EQ(run(rig, "Ahri", "mid", "EUW"), QStringList{ahriReport.join(QLatin1Char('\n'))});
    // The rig's call log spans both runs, so 2 means one request per run and no answer reused.
    EXPECT_EQ(rig.calls("lol_list_champion_leaderboard").size(), 2u);
}

TEST(OneTrick, FailureLines) {
    {
        ToolRig rig(ahriOneTricks());
        EXPECT_EQ(run(rig, "Teemo", "top", "EUW"), QStringList{QStringLiteral("unknown champion: Teemo")});
        // The champion is checked before any OP.GG request goes out.
        EXPECT_TRUE(rig.mcp.calls().empty());
    }
    {
        ToolRig rig;  // the leaderboard fails
        EXPECT_EQ(run(rig, "Ahri", "mid", "EUW"), QStringList{QStringLiteral("error: the OTP build failed (OPGGError)")});
    }
    {
        ToolRig rig(ahriOneTricks());
        // Static data is loaded first, so its failure also leaves the MCP server without a call.
        rig.staticData.stop();
        EXPECT_EQ(run(rig, "Ahri", "mid", "EUW"), QStringList{QStringLiteral("error: the OTP build failed (StaticDataError)")});
        EXPECT_TRUE(rig.mcp.calls().empty());
    }
}

class OneTrickData : public ::testing::Test {
protected:
    // The rig and its server end with this function. The tests read only the heap copy, which
    // TearDownTestSuite deletes.
    static void SetUpTestSuite() {
        ToolRig rig;
        game = new gamedata::GameData(*runTask(rig.services().dataDragon.load(QStringLiteral("en_US"))));
    }
    static void TearDownTestSuite() { delete game; }
    static gamedata::GameData* game;
};
gamedata::GameData* OneTrickData::game = nullptr;

TEST_F(OneTrickData, ChampionMatchesLettersInAnyCase) {
    struct Case {
        const char* typed;
        std::optional<int> id;
    };
    // Only letters count, in any case, so K.A.I-S.A finds 145. A champion can have several
    // accepted names: MonkeyKing and wukong both give 62.
    const std::vector<Case> cases = {
        {"Ahri", 103}, {"AHRI", 103}, {" a h r i ", 103}, {"kaisa", 145}, {"Kai'Sa", 145}, {"K.A.I-S.A", 145},
        {"MonkeyKing", 62}, {"wukong", 62}, {"nunu & willump", 20}, {"NunuWillump", 20}, {"Nunu", 20},
        {"chogath", 31}, {"Teemo", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(findChampion(*game, QString::fromUtf8(c.typed)), c.id) << c.typed;
}

TEST_F(OneTrickData, ReportLines) {
    opgg::otp::Aggregate a;
    a.games = 10;
    a.players = 2;
    a.wins = 6;
    // The lambda holds the aggregate by reference, so each call sees the latest edits. Together
    // the calls fix the limits of thin: 10 games from 2 players are enough, while 9 games or a
    // single player are not.
    const auto first = [&] { return oneTrickReport(QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("KR"), a, *game).section(QLatin1Char('\n'), 0, 0); };
    EXPECT_EQ(first(), QStringLiteral("Ahri mid KR · 2 players · 10 games · 6 wins"));
    a.games = 9;
    a.players = 5;
    EXPECT_EQ(first(), QStringLiteral("Ahri mid KR · 5 players · 9 games · 6 wins · thin"));
    a.games = 30;
    a.players = 1;
    EXPECT_EQ(first(), QStringLiteral("Ahri mid KR · 1 players · 30 games · 6 wins · thin"));

    // No items, boots, spells or keystone.
    const QStringList empty = oneTrickReport(QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("KR"), a, *game).split(QLatin1Char('\n'));
    // Empty lists leave the label with its padding, while missing single values show a dash.
    EXPECT_EQ(empty.mid(1), (QStringList{QStringLiteral("items:    "), QStringLiteral("boots:    -"), QStringLiteral("spells:   "),
                                         QStringLiteral("keystone: -")}));

    // Ids that the static data lacks print as a number, such as #777. The main style is never set
    // here and so shows as #0. The 30 in 12/30 is the games value left from above.
    a.coreItemIds = {6655, 777};
    a.bootsId = 888;
    a.spellIds = {14, 99};
    a.keystone = 8112;
    a.keystoneGames = 12;
    a.subStyleId = 8200;
    const QStringList lines = oneTrickReport(QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("KR"), a, *game).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(1), (QStringList{QStringLiteral("items:    Luden's Companion, #777"), QStringLiteral("boots:    #888"),
                                         QStringLiteral("spells:   Ignite + #99"),
                                         QStringLiteral("keystone: Electrocute (#0 / Sorcery) 12/30")}));
}

TEST_F(OneTrickData, ItemsWithBootsAmongTheirPartsCountAsBoots) {
    // Sorcerer's Shoes are built from Boots; Luden's Companion is a finished item.
    EXPECT_EQ(opgg::otp::itemKind(3020, *game), opgg::otp::Kind::boots(3020));
    EXPECT_EQ(opgg::otp::itemKind(6655, *game), opgg::otp::Kind::finished(6655));
    // An item that is neither boots nor finished yields a kind without an id.
    EXPECT_EQ(opgg::otp::itemKind(2003, *game), opgg::otp::Kind::other());
}

}  // namespace
}  // namespace tovlin::app
