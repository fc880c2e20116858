// The typed reads and writes of the client area against the loopback League client: the
// request each one sends, what its answer decodes to, and how a refused or malformed answer
// reaches the caller.
#include "client/applier.h"
#include "client/champ_select_requests.h"
#include "client/game_data_requests.h"
#include "client/gameflow_requests.h"
#include "client/honor_requests.h"
#include "client/lcu_events.h"
#include "client/lobby_requests.h"
#include "client/perk_requests.h"
#include "client/ready_check_requests.h"
#include "client/region_requests.h"
#include "client/replay_requests.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace tovlin::client {
namespace {

// Kept in the tables, so each coroutine's closure outlives its run.
using Run = std::function<QCoro::Task<QString>(LCUClient)>;

QString ids(const std::vector<std::int64_t>& list) {
    QStringList out;
    for (const auto id : list) out << QString::number(id);
    return out.join(QLatin1Char(','));
}

QString orNothing(const std::optional<QString>& text) { return text.value_or(QStringLiteral("-")); }

struct Read {
    const char* name;
    QByteArray target;  // the GET the stand-in sees
    QByteArray answer;
    Run run;
    QString decoded;
    bool nullIsNothing;  // a null answer gives nothing instead of a decoding failure
};

const std::vector<Read>& reads() {
    static const std::vector<Read> table{
        {"phase", "/lol-gameflow/v1/gameflow-phase", R"("ChampSelect")",
         [](LCUClient c) -> QCoro::Task<QString> { co_return co_await GameflowRequests::phase(c); },
         QStringLiteral("ChampSelect"), false},
        {"gameflow session", "/lol-gameflow/v1/session",
         R"({"phase":"InProgress","map":{"id":12,"gameMode":"ARAM"},"gameData":{"gameId":77,"queue":{"id":450}}})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const GameflowSession s = co_await GameflowRequests::session(c);
             co_return orNothing(s.phase) + QLatin1Char(' ') + QString::number(*s.gameData->gameId) + QLatin1Char(' ') +
                 orNothing(s.statsMode());
         },
         QStringLiteral("InProgress 77 aram"), false},
        {"gameflow session if any", "/lol-gameflow/v1/session", R"({"phase":"Lobby"})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto s = co_await GameflowRequests::sessionIfAny(c);
             co_return s ? orNothing(s->phase) : QStringLiteral("nothing");
         },
         QStringLiteral("Lobby"), true},
        {"champion select session", "/lol-champ-select/v1/session",
         R"({"localPlayerCellId":2,"myTeam":[{"cellId":2,"championId":103}],"theirTeam":[],
             "actions":[[{"id":7,"actorCellId":2,"type":"pick","championId":103,"completed":true}]],"id":"s-1"})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const ChampSelectSnapshot s = co_await ChampSelectRequests::session(c);
             const auto locked = s.myLockedPick();
             co_return orNothing(s.id) + QStringLiteral(" locked ") +
                 (locked ? QString::number(locked->championId) : QStringLiteral("-"));
         },
         QStringLiteral("s-1 locked 103"), false},
        {"pickable champions", "/lol-champ-select/v1/pickable-champion-ids", "[1,103,22]",
         [](LCUClient c) -> QCoro::Task<QString> { co_return ids(co_await ChampSelectRequests::pickableChampionIds(c)); },
         QStringLiteral("1,103,22"), false},
        {"offered champions", "/lol-lobby-team-builder/champ-select/v1/subset-champion-list", "[84,91]",
         [](LCUClient c) -> QCoro::Task<QString> { co_return ids(co_await ChampSelectRequests::offeredChampionIds(c)); },
         QStringLiteral("84,91"), false},
        {"offered champions if any", "/lol-lobby-team-builder/champ-select/v1/subset-champion-list", "[]",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto list = co_await ChampSelectRequests::offeredChampionIdsIfAny(c);
             co_return list ? QStringLiteral("[") + ids(*list) + QLatin1Char(']') : QStringLiteral("nothing");
         },
         QStringLiteral("[]"), true},
        {"lobby", "/lol-lobby/v2/lobby", R"({"gameConfig":{"queueId":480,"gameMode":"SWIFTPLAY"},"members":[]})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const Lobby l = co_await LobbyRequests::lobby(c);
             co_return orNothing(l.gameConfig->gameMode) + QLatin1Char(' ') + QString::number(*l.gameConfig->queueId);
         },
         QStringLiteral("SWIFTPLAY 480"), false},
        {"player slots", "/lol-lobby/v1/lobby/members/localMember/player-slots",
         R"([{"championId":103,"perks":"","positionPreference":"MIDDLE","skinId":0,"spell1":4,"spell2":14}])",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto slots = co_await LobbyRequests::playerSlots(c);
             QStringList out;
             for (const auto& s : slots) out << QString::number(s.championId) + QLatin1Char('@') + s.positionPreference;
             co_return out.join(QLatin1Char(','));
         },
         QStringLiteral("103@MIDDLE"), false},
        {"ready check", "/lol-matchmaking/v1/ready-check", R"({"state":"InProgress","playerResponse":"None","timer":3})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const ReadyCheck r = co_await ReadyCheckRequests::readyCheck(c);
             co_return orNothing(r.state) + QLatin1Char('/') + orNothing(r.playerResponse);
         },
         QStringLiteral("InProgress/None"), false},
        {"ballot", "/lol-honor-v2/v1/ballot", R"({"eligibleAllies":[{"puuid":"p-1"},{"championId":1}]})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const Ballot b = co_await HonorRequests::ballot(c);
             co_return QString::number(b.allies().size());
         },
         QStringLiteral("1"), false},
        {"ballot if any", "/lol-honor-v2/v1/ballot", R"({"honoredPlayers":[]})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto b = co_await HonorRequests::ballotIfAny(c);
             co_return b ? QStringLiteral("allies ") + QString::number(b->allies().size()) : QStringLiteral("nothing");
         },
         QStringLiteral("allies 0"), true},
        {"replay state", "/lol-replays/v1/metadata/9001", R"({"state":"downloading","gameId":9001})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const ReplayState r = co_await ReplayRequests::metadata(c, 9001);
             co_return orNothing(r.state) + QLatin1Char(' ') +
                 (r.downloadProgress ? QString::number(*r.downloadProgress) : QStringLiteral("-"));
         },
         QStringLiteral("downloading -"), false},
        {"recommended pages, mid on the Rift", "/lol-perks/v1/recommended-pages/champion/103/position/MIDDLE/map/11",
         R"([{"position":"MIDDLE","primaryPerkStyleId":8100,"secondaryPerkStyleId":8300,"perks":[{"id":8112}]}])",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto pages = co_await PerkRequests::recommendedPages(c, 103, QStringLiteral("mid"), 11);
             co_return QString::number(pages.size()) + QLatin1Char(' ') + QString::number(pages.at(0).perks.at(0).id);
         },
         QStringLiteral("1 8112"), false},
        {"recommended pages, no lane", "/lol-perks/v1/recommended-pages/champion/22/position/NONE/map/12", "[]",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto pages = co_await PerkRequests::recommendedPages(c, 22, QStringLiteral("aram"), 12);
             co_return QString::number(pages.size());
         },
         QStringLiteral("0"), false},
        {"region", "/riotclient/region-locale", R"({"region":"EUNE","locale":"hu_HU"})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const RegionLocale r = co_await RegionRequests::regionLocale(c);
             co_return orNothing(r.region);
         },
         QStringLiteral("EUNE"), false},
        {"client champion", "/lol-game-data/assets/v1/champions/103.json",
         R"({"roles":["mage","assassin"],"tacticalInfo":{"damageType":"kMagic"}})",
         [](LCUClient c) -> QCoro::Task<QString> {
             const auto champion = co_await GameDataRequests::champion(c, 103);
             co_return champion ? QStringList(champion->roles->begin(), champion->roles->end()).join(QLatin1Char(',')) + QLatin1Char(' ') +
                                      orNothing(champion->tacticalInfo->damageType)
                                : QStringLiteral("nothing");
         },
         QStringLiteral("mage,assassin kMagic"), true},
        {"watched path", "/lol-gameflow/v1/gameflow-phase", R"("Lobby")",
         [](LCUClient c) -> QCoro::Task<QString> { co_return co_await LCUEvents::read<QString>(c, LCUEvents::phasePath); },
         QStringLiteral("Lobby"), false},
    };
    return table;
}

struct TypedRequests : ::testing::Test {
    test::FakeLeagueClient fake;
    LCUClient client;

    void SetUp() override {
        ASSERT_TRUE(fake.start());
        client = LCUClient{fake.port(), fake.password(), LCUClient::leagueTimeout};
    }
};

TEST_F(TypedRequests, EachReadAsksItsOwnPathAndDecodesTheAnswer) {
    for (const auto& read : reads()) {
        SCOPED_TRACE(read.name);
        fake.clearRequests();
        fake.route("GET", read.target, test::HttpAnswer::json(read.answer));
        const auto decoded = test::runTask(read.run(client));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, read.decoded);
        ASSERT_EQ(fake.requests().size(), 1u);
        EXPECT_EQ(fake.requests()[0].method, QByteArray("GET"));
        EXPECT_EQ(fake.requests()[0].target, read.target);
        EXPECT_TRUE(fake.requests()[0].body.isEmpty());
    }
}

TEST_F(TypedRequests, RefusedMalformedAndNullAnswersReachTheCaller) {
    for (const auto& read : reads()) {
        SCOPED_TRACE(read.name);
        // A refusal keeps its status and body.
        fake.route("GET", read.target, test::HttpAnswer::json(R"({"message":"gone"})", 404));
        auto outcome = test::runTask(test::caught(read.run(client)));
        ASSERT_TRUE(outcome);
        const auto http = outcome->as<LCUError>();
        ASSERT_TRUE(http) << outcome->what();
        EXPECT_TRUE(http->isHttp(404));
        EXPECT_EQ(http->body(), QStringLiteral(R"({"message":"gone"})"));

        // Text that is not JSON, and JSON of the wrong shape, are decoding failures.
        for (const QByteArray& body : {QByteArray(R"({"cut":)"), QByteArray("true")}) {
            SCOPED_TRACE(body.toStdString());
            fake.route("GET", read.target, test::HttpAnswer::json(body));
            outcome = test::runTask(test::caught(read.run(client)));
            ASSERT_TRUE(outcome);
            EXPECT_TRUE(outcome->as<json::DecodeError>()) << outcome->what();
        }

        // Null is nothing for the forms that allow it, a decoding failure for the others.
        fake.route("GET", read.target, test::HttpAnswer::json("null"));
        outcome = test::runTask(test::caught(read.run(client)));
        ASSERT_TRUE(outcome);
        if (read.nullIsNothing) {
            EXPECT_FALSE(*outcome) << outcome->what();
        } else {
            EXPECT_TRUE(outcome->as<json::DecodeError>()) << outcome->what();
        }
    }
}

TEST_F(TypedRequests, WatchedReadRefusesAPathOutsideTheTableWithoutAsking) {
    const auto outcome =
        test::runTask(test::caught(LCUEvents::read<QString>(client, QStringLiteral("/lol-gameflow/v1/reconnect"))));
    ASSERT_TRUE(outcome);
    const auto error = outcome->as<LCUError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), LCUError::Kind::badResponse);
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(TypedRequests, WritesSendTheirMethodPathAndBody) {
    struct Write {
        const char* name;
        QByteArray method;
        QByteArray target;
        std::function<QCoro::Task<>(Applier)> run;
        QByteArray body;
    };
    const std::vector<Write> table{
        {"spells", "PATCH", "/lol-champ-select/v1/session/my-selection",
         [](Applier a) -> QCoro::Task<> { co_await a.setSpells(14, 4); }, R"({"spell1Id":14,"spell2Id":4})"},
        {"accept", "POST", "/lol-matchmaking/v1/ready-check/accept",
         [](Applier a) -> QCoro::Task<> { co_await a.acceptReadyCheck(); }, ""},
        {"play again", "POST", "/lol-lobby/v2/play-again", [](Applier a) -> QCoro::Task<> { co_await a.playAgain(); },
         ""},
        {"reconnect", "POST", "/lol-gameflow/v1/reconnect", [](Applier a) -> QCoro::Task<> { co_await a.reconnect(); },
         ""},
    };
    const Applier applier{client};
    for (const auto& write : table) {
        SCOPED_TRACE(write.name);
        fake.clearRequests();
        fake.route(write.method, write.target, test::HttpAnswer::noContent());
        ASSERT_TRUE(test::runTask(write.run(applier)));
        ASSERT_EQ(fake.requests().size(), 1u);
        const auto& seen = fake.requests()[0];
        EXPECT_EQ(seen.method, write.method);
        EXPECT_EQ(seen.target, write.target);
        EXPECT_EQ(seen.body, write.body);
        EXPECT_EQ(seen.header("Content-Type").isEmpty(), write.body.isEmpty());

        // A refused write is the client's failure, not a success.
        fake.route(write.method, write.target, test::HttpAnswer::json(R"({"message":"no"})", 409));
        const auto outcome = test::runTask(test::caught(write.run(applier)));
        ASSERT_TRUE(outcome);
        const auto http = outcome->as<LCUError>();
        ASSERT_TRUE(http) << outcome->what();
        EXPECT_TRUE(http->isHttp(409));
    }
}

}  // namespace
}  // namespace tovlin::client
