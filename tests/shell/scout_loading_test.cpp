// The teammates' scout lines of a real draft when the client answers 404 for what the scouting
// needs (its region, the match history): every line ends its loading form, without a region
// nothing is asked of OP.GG, and once a region comes the scouting runs and ends as well.
#include "shell/builders/scout_facts.h"
#include "shell/builders/team_section.h"

#include "gamedata/game_data.h"
#include "model/champ_select_seam.h"
#include "model/client_connection.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/static_data_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovlin::shell {
namespace {

using json::Json;
using tovlin::test::FakeMcpServer;
using CardState = scouting::PlayerCard::State;
namespace routes = tovlin::test::routes;

const std::string scoutEllipsis = "\u2026";

class ScoutLoading : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        model::test::giveChampions(*model, {{147, "Seraphine"}}, {.fresh = true});
        model::test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        model::test::clientOf(*model) = rig.lcuClient();
        rig.mcp.onTool([](const Json& message) {
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), "no such player", true);
        });
        const QByteArray bytes = tovlin::test::sharedData(
            QStringLiteral("captures/lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json"));
        rig.answer(routes::champSelectSession, QByteArray::fromStdString(Json::parse(bytes.toStdString())["data"].dump()));
        match().queueId.set(400);
    }
    model::Match& match() { return model::test::editMatch(*model); }
    void sync() {
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(model::test::heldMatch(*model), rig.lcuClient())));
    }
    // The player lines of the teammates' seats (the player's own seat has none).
    std::vector<std::string> playerLines() {
        std::vector<std::string> lines;
        for (const view::Slot& slot : teamSection(*model, true).slots)
            if (!slot.mine) lines.push_back(slot.player.value_or("(none)"));
        return lines;
    }
    int profileCalls() const {
        int n = 0;
        for (const auto& call : rig.mcp.toolCalls())
            if (call.message["params"].value("name", std::string()) == "lol_get_summoner_profile") ++n;
        return n;
    }
    bool anyLoading() {
        const auto& cards = match().players.get();
        return std::any_of(cards.begin(), cards.end(), [](const auto& c) { return c.state == CardState::loading; });
    }

    model::test::ModelRig rig;
    model::TovlinModel* model = nullptr;
};

TEST_F(ScoutLoading, A404RegionEndsEveryLoadingLineAndAsksNothing) {
    const std::string unranked = L10n::text(L10n::Key::playerUnranked, Lang::en).toStdString();
    const QString none = L10n::text(L10n::Key::premadeNone, Lang::en);

    // Before the client answered its region, the lines wait.
    sync();
    ASSERT_EQ(match().players->size(), 4u);
    EXPECT_EQ(playerLines(), std::vector<std::string>(4, scoutEllipsis));
    ASSERT_TRUE(scoutFacts(*model));
    EXPECT_TRUE(scoutFacts(*model)->loading);
    EXPECT_EQ(scoutLine(*scoutFacts(*model), Lang::en).line,
              QStringLiteral("Queued together: Looking for games played together…"));

    // The region read answers 404 (nothing routed): the next sync ends every line.
    ASSERT_TRUE(tovlin::test::runTask(model::test::ClientConnectionSeam::readRegion(model->connection(), rig.lcuClient())));
    ASSERT_TRUE(model->connection().regionUnread());
    sync();
    EXPECT_EQ(playerLines(), std::vector<std::string>(4, unranked));
    ASSERT_TRUE(scoutFacts(*model));
    EXPECT_FALSE(scoutFacts(*model)->loading);
    EXPECT_EQ(scoutFacts(*model)->none, none);
    EXPECT_EQ(scoutLine(*scoutFacts(*model), Lang::en).line, QStringLiteral("Queued together: no one"));
    tovlin::test::drainEvents();
    EXPECT_EQ(profileCalls(), 0) << "no region, no profile asked";
    EXPECT_GE(rig.requestsTo(routes::region), 1);

    // A region that comes later starts the scouting; OP.GG's failures end it as well.
    model::test::regionOf(*model).set(QStringLiteral("EUW"));
    // (The loopback stand-in may answer every profile within the sync itself: the calls, not
    // a loading state seen in between, say that the scouting ran.)
    sync();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return profileCalls() >= 4 && !anyLoading(); }));
    EXPECT_EQ(profileCalls(), 4);
    EXPECT_EQ(playerLines(), std::vector<std::string>(4, unranked));
    EXPECT_EQ(scoutFacts(*model)->none, none);
}

}  // namespace
}  // namespace tovlin::shell
