// Selecting the champion the ban or pick card shows for a typed name: a hover of the card's
// champion on the player's own action, and nothing at all without a card.
#include "model_rig.h"

#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;

const QByteArray sessionPath = "/lol-champ-select/v1/session";
const QByteArray banActionPath = "/lol-champ-select/v1/session/actions/3";
const QByteArray pickActionPath = "/lol-champ-select/v1/session/actions/17";
constexpr std::int64_t jax = 24, amumu = 32, ahri = 103, zed = 238;

// A real draft: the local player (cell 3) has ban action 3 and an upcoming pick action 17.
Json capturedSession() {
    QFile file(tovlin::test::sharedDataPath(
        QStringLiteral("captures/lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return Json::parse(file.readAll().toStdString())["data"];
}

void setAction(Json& session, std::int64_t id, std::int64_t champion, bool completed, bool inProgress) {
    for (Json& group : session["actions"])
        for (Json& a : group)
            if (a["id"] == id) {
                a["championId"] = champion;
                a["completed"] = completed;
                a["isInProgress"] = inProgress;
            }
}

Json banTurn() {
    Json s = capturedSession();
    setAction(s, 3, 0, false, true);
    setAction(s, 17, 0, false, false);
    return s;
}

// The ban done, the pick to come.
Json declaring() {
    Json s = capturedSession();
    setAction(s, 3, jax, true, false);
    setAction(s, 17, 0, false, false);
    return s;
}

class CardSelect : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        auto data = std::make_shared<gamedata::GameData>(model->gameData());
        data->version = QStringLiteral("16.16.1");
        for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{
                 {jax, "Jax"}, {amumu, "Amumu"}, {ahri, "Ahri"}, {zed, "Zed"}}) {
            gamedata::GameData::Champion c;
            c.alias = c.name = c.english = QString::fromLatin1(name);
            data->champions[id] = c;
        }
        model->game.set(data);
        model->phase.set(QStringLiteral("ChampSelect"));
        client = *model->discover()();
        model->lcu = client;
        rig.answer("/lol-champ-select/v1/pickable-champion-ids", "[24,32,103,238]");
    }
    Match& match() { return model->current(); }
    void show(Json session) {
        state.setSession(std::move(session));
        ASSERT_TRUE(tovlin::test::runTask(model->syncChampSelect(model->match.get(), client)));
    }
    void select(const char* text, bool ban) {
        ASSERT_TRUE(tovlin::test::runTask(model->selectCardChampion(QString::fromLatin1(text), ban)));
    }
    std::vector<Json> patches(const QByteArray& path) const {
        std::vector<Json> out;
        for (const auto& r : rig.client->requestsTo(path))
            if (r.method == "PATCH") out.push_back(Json::parse(r.body.toStdString()));
        return out;
    }
    static Json hover(std::int64_t champion) {
        Json b = Json::object();
        b["championId"] = champion;
        return b;
    }

    test::ModelRig rig;
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
    client::LCUClient client;
};

TEST_F(CardSelect, TheCardsChampionIsHoveredOnTheOwnAction) {
    Json session = banTurn();
    setAction(session, 1, ahri, false, true);  // a teammate hovers Ahri to ban
    show(session);
    select("a", true);
    EXPECT_EQ(patches(banActionPath), (std::vector<Json>{hover(amumu)})) << "the card passes over the teammate's";
    EXPECT_FALSE(match().banLock) << "a card only hovers";

    show(declaring());
    rig.advance(std::chrono::seconds(1));
    select("ahr", false);
    EXPECT_EQ(patches(pickActionPath), (std::vector<Json>{hover(ahri)}));
}

TEST_F(CardSelect, NoCardAsksNothingOfTheClient) {
    struct Case {
        const char* what;
        Json session;
        const char* text;
        bool ban;
    };
    const std::vector<Case> cases{
        {"a name that matches no champion", banTurn(), "qqq", true},
        {"a ban outside the ban turn", declaring(), "zed", true},
    };
    for (const Case& c : cases) {
        show(c.session);
        rig.advance(std::chrono::seconds(1));
        rig.client->clearRequests();
        select(c.text, c.ban);
        EXPECT_TRUE(rig.client->requestsTo(sessionPath).empty()) << c.what;
        EXPECT_TRUE(patches(banActionPath).empty()) << c.what;
        EXPECT_TRUE(patches(pickActionPath).empty()) << c.what;
    }
}

}  // namespace
}  // namespace tovlin::model
