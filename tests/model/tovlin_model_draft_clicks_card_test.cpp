// Selecting the champion the ban or pick card shows for a typed name: a hover of the card's
// champion on the player's own action, and nothing at all without a card.
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/champion_ids.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/given_champions.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using tovlin::test::draftBanActionPath;
using tovlin::test::draftBanTurn;
using tovlin::test::draftDeclaring;
using tovlin::test::draftPickActionPath;
using tovlin::test::setDraftAction;
namespace routes = tovlin::test::routes;
using namespace tovlin::test::champions;

// Each test gets its own rig with the model already in champion select and a client connected. The
// FakeClientState holds the session that the fake client serves, and every member starts fresh, so
// requests and clock don't leak between tests.
class CardSelect : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::giveChampions(*model, {{jax, "Jax"}, {amumu, "Amumu"}, {ahri, "Ahri"}, {zed, "Zed"}}, {.fresh = true});
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        client = *model->connection().discover()();
        test::clientOf(*model) = client;
        // The four champions named above are all pickable, so a selection that sends nothing can't
        // be blamed on the pickable set.
        rig.answer("/lol-champ-select/v1/pickable-champion-ids", "[24,32,103,238]");
    }
    Match& match() { return test::editMatch(*model); }
    // Gives the fake client the session and runs a sync at once, so client and model agree before
    // the next select. A failed ASSERT here only leaves this helper; the test itself goes on.
    void show(Json session) {
        state.setSession(std::move(session));
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(test::heldMatch(*model), client)));
    }
    void select(const char* text, bool ban) {
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().selectCardChampion(QString::fromLatin1(text), ban)));
    }
    std::vector<Json> patches(const QByteArray& path) const {
        std::vector<Json> out;
        // Other requests to the same path are skipped, so the result holds the writes alone.
        for (const auto& r : rig.client->requestsTo(path))
            if (r.method == "PATCH") out.push_back(Json::parse(r.body.toStdString()));
        return out;
    }
    static Json hover(std::int64_t champion) {
        // The body has no "completed" entry. The tests compare whole Json values, so a lock-in
        // would not pass for a hover.
        Json b = Json::object();
        b["championId"] = champion;
        return b;
    }

    test::ModelRig rig;
    // Built from rig.client, so rig has to stay declared before it.
    tovlin::test::FakeClientState state{*rig.client};
    TovlinModel* model = nullptr;
    client::LCUClient client;
};

TEST_F(CardSelect, TheCardsChampionIsHoveredOnTheOwnAction) {
    Json session = draftBanTurn();
    setDraftAction(session, 1, ahri, false, true);  // a teammate hovers Ahri to ban
    show(session);
    // "a" begins both Amumu and Ahri; with Ahri hovered by the teammate, Amumu is what remains to
    // be hovered.
    select("a", true);
    EXPECT_EQ(patches(draftBanActionPath), (std::vector<Json>{hover(amumu)})) << "the card passes over the teammate's";
    EXPECT_FALSE(match().banLock) << "a card only hovers";

    show(draftDeclaring(jax));
    // Lets time pass after the switch from the ban turn to declaring, since a pick made right at
    // that switch may be ignored.
    rig.advance(std::chrono::seconds(1));
    select("ahr", false);
    EXPECT_EQ(patches(draftPickActionPath), (std::vector<Json>{hover(ahri)}));
}

TEST_F(CardSelect, NoCardAsksNothingOfTheClient) {
    struct Case {
        const char* what;
        Json session;
        const char* text;
        bool ban;
    };
    // The second text does name a champion, Zed, so there the phase alone is what leaves no card.
    const std::vector<Case> cases{
        {"a name that matches no champion", draftBanTurn(), "qqq", true},
        {"a ban outside the ban turn", draftDeclaring(jax), "zed", true},
    };
    for (const Case& c : cases) {
        show(c.session);
        rig.advance(std::chrono::seconds(1));
        // The sync in show() may have sent requests of its own; only those of select() should
        // count.
        rig.client->clearRequests();
        select(c.text, c.ban);
        // Not even the session is read, so the refusal comes before the client is asked.
        EXPECT_TRUE(rig.client->requestsTo(routes::champSelectSession).empty()) << c.what;
        EXPECT_TRUE(patches(draftBanActionPath).empty()) << c.what;
        EXPECT_TRUE(patches(draftPickActionPath).empty()) << c.what;
    }
}

}  // namespace
}  // namespace tovlin::model
