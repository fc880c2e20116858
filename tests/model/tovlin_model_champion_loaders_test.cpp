// The champion page's tab loaders against the OP.GG, static-data and store stand-ins.
#include "model_rig.h"
#include "model/champion_page.h"
#include "model/stored_games_seam.h"

#include "foundation/formatters.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using namespace tovlin::test::champions;

// Ahri and Zed; Dr. Mundo shows an alias that differs from the English name.
void championLoadersSmallData(TovlinModel& m, const gamedata::DataDragon& source) {
    auto data = std::make_shared<gamedata::GameData>(source);
    data->version = QStringLiteral("15.24.1");
    for (const auto& [id, alias, english] : {std::tuple{ahri, "Ahri", "Ahri"}, std::tuple{zed, "Zed", "Zed"},
                                             std::tuple{std::int64_t{36}, "DrMundo", "Dr. Mundo"}}) {
        gamedata::GameData::Champion c;
        c.alias = QString::fromLatin1(alias);
        c.name = c.english = QString::fromLatin1(english);
        // The champions map is keyed by int while the ids are 64-bit, hence the cast.
        data->champions[static_cast<int>(id)] = c;
    }
    data->online = true;
    // The time is taken from the model's own clock, so it agrees with whatever time the model
    // reads later.
    m.gameTried = m.clock->now();
    m.game.set(data);
}

// Every tool call answers `text`; `fail` answers a tool error instead.
void answerTools(FakeMcpServer& mcp, std::string text, bool fail = false) {
    // The text and the flag are captured by value because the handler runs later, when the
    // parameters of this function are gone.
    mcp.onTool([text, fail](const json::Json& message) {
        // The answer repeats the id of the request, which is how a JSON-RPC client matches the
        // two.
        return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), fail ? "failed" : text, fail);
    });
}

// Gives the arguments of the latest tool call, or a null value if no tool was called yet.
json::Json lastArguments(const FakeMcpServer& mcp) {
    const auto calls = mcp.toolCalls();
    return calls.empty() ? json::Json() : calls.back().message["params"]["arguments"];
}

// The rig is declared before the reference to its model, and SetUp puts in the small champion set
// before each test body runs.
struct ChampionLoaders : testing::Test {
    ModelRig rig;
    TovlinModel& m = rig.model();
    void SetUp() override { championLoadersSmallData(m, rig.staticData.dragon); }
};

TEST_F(ChampionLoaders, BuildAsksByAliasInCapitalsWithTheModeOfThePosition) {
    // Both cases below get Ahri's mid fixture, whatever they ask for. The cases are therefore told
    // apart by the arguments sent, not by the build that comes back.
    answerTools(rig.mcp, tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString());
    struct Case {
        std::int64_t champion;
        const char* position;
        const char* champion_sent;
        const char* mode;
    };
    // Dr. Mundo shows that the alias is sent: "DrMundo" in capitals is DRMUNDO, while the English
    // name would bring a dot and a space. The position "aram" also becomes the game mode; the lane
    // "mid" gives "ranked".
    for (const Case& c : {Case{ahri, "mid", "AHRI", "ranked"}, Case{36, "aram", "DRMUNDO", "aram"}}) {
        SCOPED_TRACE(c.position);
        const auto built = tovlin::test::runTask(m.championPage().loadChampionBuild(c.champion, QString::fromLatin1(c.position)));
        // The outer value says that the task delivered a result, the inner one that the load
        // succeeded. The failure checks below rely on this split: a failed load is a delivered
        // result that is empty.
        ASSERT_TRUE(built && *built);
        EXPECT_FALSE((*built)->second.keystone.name.isEmpty());
        const json::Json args = lastArguments(rig.mcp);
        EXPECT_EQ(args.value("champion", std::string()), c.champion_sent);
        EXPECT_EQ(args.value("game_mode", std::string()), c.mode);
    }

    // Champion 999 is not in the static data, so there is no alias to send. The call count taken
    // here has to stay the same.
    const std::size_t asked = rig.mcp.toolCalls().size();
    const auto unknown = tovlin::test::runTask(m.championPage().loadChampionBuild(999, QStringLiteral("mid")));
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(*unknown);
    EXPECT_EQ(rig.mcp.toolCalls().size(), asked);  // no request for an unknown champion

    answerTools(rig.mcp, "", true);
    // Zed is a known champion without an earlier successful load in this test, so the empty result
    // comes from the tool error.
    const auto failed = tovlin::test::runTask(m.championPage().loadChampionBuild(zed, QStringLiteral("mid")));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
}

TEST_F(ChampionLoaders, MatchupGuideNamesAnUnknownOpponentByItsRowAndComposesTheAgainstBuild) {
    league::Build page;
    page.champion = QStringLiteral("AHRI");
    page.position = QStringLiteral("mid");
    page.counters = {league::Counter{zed, QStringLiteral("Zed"), 200, 90, 0.45}};

    answerTools(rig.mcp, tovlin::test::fixture(QStringLiteral("opgg/matchup_ahri_zed.json")).toStdString());
    // Id 5000 is not in the static data, so the name comes from the row: "Brand New" is sent as
    // BRAND_NEW, in capitals with an underscore for the space.
    const league::Counter stranger{5000, QStringLiteral("Brand New"), 40, 20, 0.5};
    const auto guide = tovlin::test::runTask(m.championPage().loadMatchupGuide(ahri, stranger, page));
    ASSERT_TRUE(guide && *guide);
    const json::Json args = lastArguments(rig.mcp);
    EXPECT_EQ(args.value("my_champion", std::string()), "AHRI");
    EXPECT_EQ(args.value("opponent_champion", std::string()), "BRAND_NEW");
    EXPECT_EQ(args.value("position", std::string()), "mid");
    ASSERT_TRUE((*guide)->first.against);
    ASSERT_TRUE((*guide)->second);
    // The display is the page build's champion and lane, with the guide's runes.
    EXPECT_EQ((*guide)->second->position, L10n::laneName(u"mid", Lang::en));  // the guide's own says support
    // The page build says AHRI, as the tool writes it, while the display carries the name from the
    // static data.
    EXPECT_EQ((*guide)->second->champion, QStringLiteral("Ahri"));

    // An empty data object is still a valid guide: the load succeeds, but there is no against part
    // and so no build to compose.
    answerTools(rig.mcp, R"({"my_champion":"AHRI","opponent_champion":"ZED","position":"mid","data":{}})");
    // For an opponent in the static data the row's name has no effect, and ZED is sent instead of
    // "ignored".
    const league::Counter known{zed, QStringLiteral("ignored"), 40, 20, 0.5};
    const auto bare = tovlin::test::runTask(m.championPage().loadMatchupGuide(ahri, known, page));
    ASSERT_TRUE(bare && *bare);
    EXPECT_EQ(lastArguments(rig.mcp).value("opponent_champion", std::string()), "ZED");
    EXPECT_FALSE((*bare)->first.against);
    EXPECT_FALSE((*bare)->second);

    const std::size_t asked = rig.mcp.toolCalls().size();
    // The unknown champion is now the player's own. The row's name cannot help here, so the load
    // ends empty without a request.
    const auto unknown = tovlin::test::runTask(m.championPage().loadMatchupGuide(999, known, page));
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(*unknown);
    EXPECT_EQ(rig.mcp.toolCalls().size(), asked);
}

TEST_F(ChampionLoaders, SynergiesOfAKnownChampionOnly) {
    // The partner, id 64, is not in the small champion set. Only the asked champion has to be
    // known; the partner is taken from the answer as it stands.
    answerTools(rig.mcp, R"(Synergie(1,"Ahri","MID",64,"Jarvan IV","JUNGLE",1,0.1,40,22,0.5,SynergyTierData(2)))");
    const auto partners = tovlin::test::runTask(m.championPage().loadSynergies(ahri, QStringLiteral("mid"), QStringLiteral("jungle")));
    ASSERT_TRUE(partners && *partners);
    ASSERT_EQ((*partners)->size(), 1u);
    EXPECT_EQ((*partners)->front().championId, 64);
    EXPECT_EQ(lastArguments(rig.mcp).value("champion", std::string()), "AHRI");

    const std::size_t asked = rig.mcp.toolCalls().size();
    const auto unknown = tovlin::test::runTask(m.championPage().loadSynergies(999, QStringLiteral("mid"), QStringLiteral("jungle")));
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(*unknown);
    EXPECT_EQ(rig.mcp.toolCalls().size(), asked);

    answerTools(rig.mcp, "", true);
    const auto failed = tovlin::test::runTask(m.championPage().loadSynergies(zed, QStringLiteral("mid"), QStringLiteral("top")));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
}

TEST_F(ChampionLoaders, RatingProgressReadsAtMostFiftyCountedGamesOfTheChampion) {
    const QByteArray game = tovlin::test::fixture(QStringLiteral("records/game.json"));
    const QByteArray timeline = tovlin::test::fixture(QStringLiteral("records/timeline.json"));
    std::vector<client::RecentGame> rows;
    // Adds a row and stores the same game and timeline under its id. Since details exist for all
    // the rows, a row that is left out is left out because of its own fields.
    auto add = [&](std::int64_t id, std::int64_t champion, std::optional<std::int64_t> queue, bool practice = false) {
        client::RecentGame g;
        g.gameId = id;
        g.championId = champion;
        g.queueId = queue;
        g.practice = practice;
        g.position = QStringLiteral("mid");
        rows.push_back(g);
        ASSERT_TRUE(rig.store->saveDetails(id, game, timeline));
    };
    add(1, ahri, 450);           // ARAM does not count
    add(2, ahri, std::nullopt);  // nor a game without a queue
    add(3, ahri, 420, true);     // nor a practice game
    add(4, zed, 420);            // another champion
    StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("me-puuid"));
    StoredGamesSeam::games(m.storedGames()).set(rows);
    // The four rows differ from a counted one in queue, practice flag or champion, and the result
    // is an empty list rather than a failure.
    const auto none = tovlin::test::runTask(m.championPage().championRatingProgress(ahri));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // Odd numbers get queue 420 and even ones 440, and both count. That makes 70 counted games
    // with the ids 100 to 169, more than the limit of 50.
    for (int i = 0; i < 70; ++i) add(100 + i, ahri, i % 2 ? 420 : 440);
    StoredGamesSeam::games(m.storedGames()).set(rows);
    const auto progress = tovlin::test::runTask(m.championPage().championRatingProgress(ahri));
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->size(), 1u);  // every game has the same lane opponent
    // Of the 70 counted games 50 are read, and all of them fall into the single opponent's entry.
    EXPECT_EQ(progress->front().games, 50);
}

TEST(ChampionLoadersHeadless, RatingProgressWithoutAStoreIsEmpty) {
    // The row below has a champion and a queue that count in the test above; here there is no
    // store to read the game's details from.
    ModelRig rig(ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    client::RecentGame g;
    g.gameId = 1;
    g.championId = ahri;
    g.queueId = 420;
    StoredGamesSeam::games(m.storedGames()).set({g});
    const auto progress = tovlin::test::runTask(m.championPage().championRatingProgress(ahri));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->empty());
}

TEST_F(ChampionLoaders, DetailChangesAgainstThePreviousVersion) {
    // Works on a copy and then sets it as a whole, so the data the model already holds is not
    // changed in place.
    auto data = std::make_shared<gamedata::GameData>(*m.game.get());
    // The small set lacks champion 1. The alias is needed because it names the champion's file,
    // Annie.json.
    data->champions[1].alias = QStringLiteral("Annie");
    data->previous = QStringLiteral("15.23.1");
    m.game.set(data);
    const auto current = tovlin::test::runTask(rig.staticData.dragon.championDetail(1, *data));
    ASSERT_TRUE(current && *current);

    // The load gets the current detail from the caller and compares it with the file of the
    // previous version.
    const auto changed = tovlin::test::runTask(m.championPage().loadChampionDetail(**current));
    ASSERT_TRUE(changed && *changed);
    // Version 15.24.1 is shown to players as patch 25.24, ten added to the first number.
    EXPECT_EQ((*changed)->first, QStringLiteral("25.24"));  // the current version's label
    EXPECT_FALSE((*changed)->second.empty());

    auto latest = std::make_shared<gamedata::GameData>(*data);
    // Without a previous version there is nothing to compare with, so the same detail now gives an
    // empty result.
    latest->previous.reset();
    m.game.set(latest);
    const auto none = tovlin::test::runTask(m.championPage().loadChampionDetail(**current));
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

}  // namespace
}  // namespace tovlin::model::test
