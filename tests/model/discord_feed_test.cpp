/*
 * Checks what the Discord side gets from the model: a snapshot of its current state and a signal
 * that it changed. The first test sets the settings and the model's fields directly, through the
 * test seams, then compares the snapshot field by field. The second counts how often the observer
 * runs when several fields change in one go.
 */
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/discord_feed.h"

#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model_rig.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

TEST(DiscordFeed, ReadsTheModelAndTheSettingsAsTheyStand) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    rig.settings->setDiscordPresence(true);
    rig.settings->setDiscordRank(false);
    rig.settings->setLang(Lang::hu);
    test::phaseOf(m).set(QStringLiteral("InProgress"));
    test::runningOf(m).set(true);
    test::editMatch(m).queueId.set(420);
    test::queueNameOf(m).set(QStringLiteral("Ranked Solo/Duo"));
    client::Profile profile;
    profile.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 10, 8};
    test::profileOf(m).set(profile);
    records::LiveClient::Player me;
    me.skinID = 3;
    me.level = 9;
    // Kills come first and the creep score fourth, as the checks of 4 and 120 below show.
    me.scores = records::LiveClient::Player::Scores{4, 2, 7, 120, std::nullopt};
    tovlin::model::test::LiveGameSeam::me(m.liveGame()).set(me);
    tovlin::model::test::LiveGameSeam::gold(m.liveGame()).set(1234.5);

    const discord::PresenceSource s = presenceSource(m);
    EXPECT_TRUE(s.presenceOn);
    EXPECT_FALSE(s.showRank);
    EXPECT_EQ(s.lang, Lang::hu);
    EXPECT_EQ(s.phase, QStringLiteral("InProgress"));
    EXPECT_TRUE(s.clientRunning);
    EXPECT_EQ(s.matchQueueId, 420);
    EXPECT_EQ(s.queueName, QStringLiteral("Ranked Solo/Duo"));
    ASSERT_TRUE(s.profile);
    EXPECT_EQ(s.profile->rank, profile.rank);
    EXPECT_FALSE(s.profile->icon);
    ASSERT_TRUE(s.me);
    EXPECT_EQ(s.me->skinId, 3);
    EXPECT_EQ(s.me->kills, 4);
    EXPECT_EQ(s.me->creepScore, 120);
    EXPECT_EQ(s.me->level, 9);
    EXPECT_EQ(s.gold, 1234.5);
    // The game's locale stays apart from the program's language, which was set to Hungarian above.
    EXPECT_EQ(s.locale, QStringLiteral("en_US"));
    // An id without a known champion gives its number after "#" instead of an empty name.
    EXPECT_EQ(s.championName(99999), QStringLiteral("#99999"));
}

TEST(DiscordFeed, ObservesTheModelsCoalescedChange) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    const discord::DiscordDriver::Hooks hooks = discordHooks(m);
    QObject context;
    int calls = 0;
    const auto connection = hooks.observe(&context, [&] { ++calls; });
    test::phaseOf(m).set(QStringLiteral("Lobby"));
    test::runningOf(m).set(true);
    // Both changes are made before the event loop turns, so they must arrive as one call. Without
    // this turn the count would be read before the notice is delivered.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hooks.lcu());
}

}  // namespace
}  // namespace tovlin::model
