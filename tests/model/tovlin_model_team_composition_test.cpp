/*
 * Tests how the model loads champion records from the game client and what it remembers. The
 * fixture installs game data with a version, then a client whose routes answer for two champions;
 * the tests call load and compare the records returned, the requests sent and the set of missed
 * ids. Hits and lasting misses belong to one game-data version, so SetUp sets the version before
 * anything is loaded.
 */
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::HttpAnswer;

QByteArray championPath(std::int64_t id) { return "/lol-game-data/assets/v1/champions/" + QByteArray::number(id) + ".json"; }

const QByteArray ahriRecord =
    R"({"roles":["mage","assassin"],"playstyleInfo":{"damage":3,"durability":1,"crowdControl":2,"utility":1},"tacticalInfo":{"damageType":"kMagic"}})";

// Changes a copy of the current game data and installs it as a new object. A second call with
// another version leaves the same four champions, so the version is the one thing that differs.
void giveData(TovlinModel& model, const QString& version) {
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    data->version = version;
    for (const auto& [id, alias, name] : std::vector<std::tuple<int, const char*, const char*>>{
             {103, "Ahri", "Ahri"}, {238, "Zed", "Zed"}, {36, "DrMundo", "Dr. Mundo"}, {1, "Annie", "Annie"}}) {
        gamedata::GameData::Champion c;
        c.alias = QString::fromLatin1(alias);
        c.name = c.english = QString::fromLatin1(name);
        data->champions[id] = c;
    }
    model.game.set(data);
}

class ClientChampions : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        giveData(*model, QStringLiteral("16.1.1"));
        test::clientOf(*model) = rig.lcuClient();
        rig.client->route("GET", championPath(103), HttpAnswer::json(ahriRecord));
        // A successful answer whose body is null holds no record, so 238 counts as a miss.
        rig.client->route("GET", championPath(238), HttpAnswer::json("null"));
    }
    std::map<std::int64_t, client::ClientChampion> load(std::vector<std::int64_t> ids) {
        return tovlin::test::runTask(model->loadClientChampion(std::move(ids))).value_or(std::map<std::int64_t, client::ClientChampion>{});
    }
    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(ClientChampions, ReadsEachChampionOnceAndKeepsMissesForTheVersion) {
    const auto first = load({103, 238, 103});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.at(103).roles, (std::vector<QString>{QStringLiteral("mage"), QStringLiteral("assassin")}));
    EXPECT_EQ(rig.requestsTo(championPath(103)), 1) << "a repeated id is read once";
    EXPECT_EQ(model->clientChampionsMissed, std::set<std::int64_t>{238}) << "a null body";

    EXPECT_EQ(load({103, 238}).size(), 1u);
    EXPECT_EQ(rig.requestsTo(championPath(103)), 1);
    EXPECT_EQ(rig.requestsTo(championPath(238)), 1) << "a missed champion is not asked again";

    // The miss of 238 was kept for 16.1.1; under 16.2.1 it is forgotten, so the id is requested a
    // second time, and the null body again gives no record.
    giveData(*model, QStringLiteral("16.2.1"));
    EXPECT_EQ(load({238}).size(), 0u) << "a new version empties the cache";
    EXPECT_EQ(rig.requestsTo(championPath(238)), 2);
    EXPECT_EQ(model->clientChampionsPatch, QStringLiteral("16.2.1"));
}

TEST_F(ClientChampions, FailuresThatComeAgainAndThoseThatDoNot) {
    struct Case {
        const char* what;
        HttpAnswer answer;
        bool missed;
    };
    const std::vector<Case> cases{
        {"not found", HttpAnswer::json(R"({"message":"not found"})", 404), true},
        {"a body that is not a record", HttpAnswer::json(R"({"roles":7})"), false},
        {"a server error", HttpAnswer::json("{}", 500), false},
    };
    for (const Case& c : cases) {
        // The cases share one rig and id 1, so the misses and the request log start empty for
        // each.
        model->clientChampionsMissed.clear();
        rig.client->clearRequests();
        rig.client->route("GET", championPath(1), c.answer);
        EXPECT_TRUE(load({1}).count(103) == 0) << c.what;
        EXPECT_EQ(model->clientChampionsMissed.count(1) == 1, c.missed) << c.what;
        load({1});
        // Two loads of the same id: after a 404 the first marks it and the second sends nothing, 1
        // request; the other failures leave no mark, so both loads ask, 2 requests.
        EXPECT_EQ(rig.requestsTo(championPath(1)), c.missed ? 1 : 2) << c.what;
    }
}

TEST_F(ClientChampions, NoIdOutsideTheChampionRangeReachesTheClient) {
    rig.client->clearRequests();
    EXPECT_TRUE(load({0, -3, 100000}).empty());
    EXPECT_TRUE(rig.client->requests().empty());
    EXPECT_TRUE(model->clientChampionsMissed.empty());
}

TEST_F(ClientChampions, WithoutAClientOnlyTheCache) {
    load({103});
    test::clientOf(*model).reset();
    // 103 comes from the load made while the client was there; 238 and 1 are left out without a
    // mark.
    const auto cached = load({103, 238, 1});
    EXPECT_EQ(cached.size(), 1u);
    EXPECT_EQ(model->clientChampionsMissed, std::set<std::int64_t>{}) << "nothing is marked without a client";
    EXPECT_EQ(rig.requestsTo(championPath(1)), 0);
}

}  // namespace
}  // namespace tovlin::model
