// Switching the pick's build source: sources at hand shown at once, fetched sources shown while
// they load and put back when the fetch gives nothing, against the OP.GG stand-in.
#include "draft_stand_ins.h"
#include "model/gameflow_seam.h"
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/pick_build.h"
#include "opgg/build_ops.h"
#include "opgg/one_trick.h"
#include "settings/app_settings.h"
#include "model/champ_select_seam.h"
#include "model/stored_games_seam.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tovlin::model {
namespace {

using BuildSourceKind = Match::Choice::Kind;
using tovlin::test::spinUntil;
using namespace tovlin::test::champions;

// The shared base of these tests. Its second position, "top", is the one that the role source
// loads, and its counters serve to check that a fetched build keeps the meta build's identity.
league::Build metaBuild() {
    league::Build b;
    b.champion = QStringLiteral("AHRI");
    b.position = QStringLiteral("mid");
    b.games = 250;
    b.perkIds = {8112, 8139, 8138, 8135, 8226, 8210, 5008, 5008, 5001};
    b.spellIds = {4, 14};
    b.positions = {league::Build::Position{QStringLiteral("mid"), {}}, league::Build::Position{QStringLiteral("top"), {}}};
    b.counters = {league::Counter{238, QStringLiteral("Zed"), 40, 10, 0.75}};
    return b;
}

// Sets up a locked-in situation: Ahri on mid in ranked, with the meta build known and shown. Tests
// then change single fields and go through pickBuild(). The tool answers read guideGames and
// analysisUp when a call comes in, so a test can set them after SetUp but must do so before it
// starts a load.
class BuildSource : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::useChampions(*model, {{ahri, "Ahri"}, {leblanc, "Leblanc"}, {vladimir, "Vladimir"}, {238, "Zed"}});
        client::MyPick pick;
        pick.championId = ahri;
        pick.position = QStringLiteral("mid");
        match().buildPick = pick;
        match().pick.set(pick);
        match().meta.set(metaBuild());
        match().build.set(metaBuild());
        match().mode.set(QStringLiteral("ranked"));
        test::serveTools(rig.mcp, [this](const std::string& tool, const json::Json& args) -> std::optional<std::string> {
            if (tool == test::matchupTool) {
                const std::string opponent = args["opponent_champion"].get<std::string>();
                // Opponents are looked up by the key that the tool call carries, such as
                // "LEBLANC". One that the test did not list gets no text at all.
                const auto games = guideGames.find(opponent);
                if (games == guideGames.end()) return std::nullopt;
                return test::matchupText({}, games->second);
            }
            // The analysis answers for the top position and just when a test has switched it on.
            // Left off, it makes the role and Master+ loads come back empty.
            if (tool == test::analysisTool && analysisUp) return test::analysisText("TOP", {});
            return std::nullopt;
        });
    }

    Match& match() { return test::editMatch(*model); }
    // True also before a load has started, so a test that wants to see a load checks isRunning or
    // the new choice first.
    bool settled() { return !match().choiceTask.isRunning(); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    // An entry without a number gives a guide that has no build against the opponent, which
    // differs from a missing entry, where the guide itself does not come.
    std::map<std::string, std::optional<int>> guideGames;  // opponent key → games of its against build
    bool analysisUp = false;
};

// Sources whose data is in the Match or in the profile are shown within the call, with no task to
// wait for. If the data is absent, both choice and build stay as they were.
TEST_F(BuildSource, SourcesAtHandShowAtOnce) {
    // previous absent: nothing changes.
    match().choice.set(Match::Choice::of(BuildSourceKind::against));
    // The choice is set to against beforehand so that a wrong fall back to the default opgg would
    // be seen.
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::previous));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::against));
    EXPECT_EQ(match().build.get(), metaBuild());

    league::Build previous = metaBuild();
    previous.games = 900;
    match().previous.set(previous);
    // An earlier apply result belongs to the build that was shown then. Switching the source must
    // put the state back to idle, or the new build would look applied.
    match().applyState.set(ApplyState::of(ApplyState::Kind::applied));
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::previous));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));
    EXPECT_EQ(match().build.get(), previous);
    EXPECT_EQ(match().applyState.get().kind, ApplyState::Kind::idle);

    // Without a profile there are no own games: own(0) does nothing.
    model->pickBuild().loadPickBuild(Match::Choice::own(0));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));

    client::Profile profile;
    client::RecentGame game;
    game.gameId = 4401;
    game.championId = ahri;
    game.position = QStringLiteral("mid");
    // The game carries its own runes and spells. applyingOwnBuild lays them over the meta build,
    // so the expected value is built with the same function.
    game.build = client::OwnBuild{8100, 8200, {1, 2, 3, 4, 5, 6}, {4, 14}, {}, std::nullopt};
    profile.games = {game};
    test::profileOf(*model).set(profile);
    model->pickBuild().loadPickBuild(Match::Choice::own(0));  // a place in the list, not a game
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));
    // The choice names a game by its id. 4401 finds the game, while 0 found none, although the
    // list has an entry at that place.
    model->pickBuild().loadPickBuild(Match::Choice::own(4401));
    EXPECT_EQ(match().choice.get(), Match::Choice::own(4401));
    EXPECT_EQ(match().build.get(), opgg::applyingOwnBuild(*game.build, metaBuild()));
    // A newer game in front keeps the choice on the same game.
    client::RecentGame newer = game;
    // Game 4402 now stands first and has other runes. If the choice were tied to a place in the
    // list, these would be shown in place of those of 4401.
    newer.gameId = 4402;
    newer.build = client::OwnBuild{8000, 8400, {7, 8, 9, 10, 11, 12}, {4, 12}, {}, std::nullopt};
    profile.games = {newer, game};
    test::profileOf(*model).set(profile);
    model->pickBuild().loadPickBuild(Match::Choice::own(4401));
    EXPECT_EQ(match().build.get(), opgg::applyingOwnBuild(*game.build, metaBuild()));
}

// The meta build is the base for the other sources. Without it even a previous build that is at
// hand is not shown, and the choice stays at its default.
TEST_F(BuildSource, NothingWithoutThePicksBuild) {
    match().meta.set(std::nullopt);
    match().previous.set(metaBuild());
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::previous));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
}

// The against build may be shown only if the guide was loaded for the champion now picked. The
// test also follows againstOff, which remembers the opponent for whom the player left this build.
TEST_F(BuildSource, AgainstNeedsTheGuideOfThePicksChampion) {
    opgg::Matchup guide;
    league::Build against = metaBuild();
    against.games = 12;
    against.spellIds = {4, 12};
    guide.against = against;
    match().matchup.set(guide);
    match().matchupPick.set(238);  // loaded for another champion
    // The build starts as switched off for opponent 238, who is also the lane opponent.
    match().againstOff = 238;
    match().laneOpponent.set(238);
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::against));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
    // Asking for the against build lifts the switch at once, even though the guide of the wrong
    // champion keeps the build from being shown.
    EXPECT_EQ(match().againstOff, std::nullopt);

    match().matchupPick.set(ahri);
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::against));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::against));
    // The shown build is the against build with the identity of the meta build, not the plain
    // build from the guide.
    EXPECT_EQ(match().build.get(), PickBuild::withMetaIdentity(against, metaBuild()));

    // Leaving the matchup build turns it off for this opponent.
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_EQ(match().againstOff, 238);
}

// Follows two rules of fetched sources: a repeated request for the same enemy does not fetch
// twice, and a later request for another enemy replaces the one still running.
TEST_F(BuildSource, EnemyBuildLoadsOnceAndTheLastChoiceWins) {
    guideGames["LEBLANC"] = 30;
    guideGames["VLADIMIR"] = 70;
    model->pickBuild().loadPickBuild(Match::Choice::foe(leblanc));
    EXPECT_EQ(match().choice.get(), Match::Choice::foe(leblanc));  // the tab shows at once
    EXPECT_TRUE(match().choiceTask.isRunning());
    // The same choice is asked for again while its load runs. The count of one matchup call below
    // shows that this request was absorbed.
    model->pickBuild().loadPickBuild(Match::Choice::foe(leblanc));
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    EXPECT_EQ(test::callsOf(rig.mcp, test::matchupTool), 1);
    ASSERT_TRUE(match().build.get());
    EXPECT_EQ(match().build.get()->games, 30);
    EXPECT_EQ(match().build.get()->counters, metaBuild().counters);  // the meta build's identity

    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    model->pickBuild().loadPickBuild(Match::Choice::foe(leblanc));
    // This comes while the load for Leblanc is open, so the choice to go back to must remain opgg.
    // If it were taken from the current choice, a failure would lead back to an enemy tab that
    // never got its build.
    model->pickBuild().loadPickBuild(Match::Choice::foe(vladimir));
    EXPECT_EQ(match().choiceBefore, Match::Choice::of(BuildSourceKind::opgg));
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    // Gives a late answer of the replaced load the chance to arrive, so that the checks below
    // would see it overwrite the newer choice.
    tovlin::test::drainEvents();
    EXPECT_EQ(match().choice.get(), Match::Choice::foe(vladimir));
    // 70 games belong to Vladimir's guide and 30 to Leblanc's, so the number tells whose build was
    // kept.
    EXPECT_EQ(match().build.get()->games, 70);
    // Once the load has ended well there is nothing to go back to, and the remembered choice is
    // cleared.
    EXPECT_EQ(match().choiceBefore, std::nullopt);
}

// A fetched source is shown as chosen while it loads. When nothing usable comes, the earlier
// choice returns, the shown build is untouched and one line is logged.
TEST_F(BuildSource, FailedFetchesPutTheChoiceBack) {
    struct Case {
        Match::Choice choice;
        const char* line;  // the one line the failure logs
    };
    // The first row gets a guide without a build for this enemy, the second gets no analysis
    // because analysisUp is off. The position in the second line, top, is taken from the meta
    // build's second position.
    const Case cases[] = {
        {Match::Choice::foe(leblanc), "the build against #7 failed"},
        {Match::Choice::of(BuildSourceKind::role), "the top build failed for Ahri"},
    };
    guideGames["LEBLANC"] = std::nullopt;  // a guide without a build against the enemy
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.text().toStdString());
        tovlin::test::LogCapture logs;
        // The earlier choice is previous and not the default opgg, so the test can tell a real
        // return from a plain reset.
        match().choice.set(Match::Choice::of(BuildSourceKind::previous));
        model->pickBuild().loadPickBuild(c.choice);
        EXPECT_EQ(match().choice.get(), c.choice);
        ASSERT_TRUE(spinUntil([&] { return settled(); }));
        EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));
        EXPECT_EQ(match().build.get(), metaBuild());
        // The whole list is compared, so a second failure line that starts with "the " would fail
        // the test too.
        EXPECT_EQ(logs.startingWith("the "), std::vector<std::string>{c.line});
    }
}

// The role source fetches the build of the pick's other position. The shown position turns from
// mid to top, which proves that the fetched build is on show.
TEST_F(BuildSource, SecondPositionBuildLoads) {
    analysisUp = true;
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::role));
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::role));
    ASSERT_TRUE(match().build.get());
    EXPECT_EQ(match().build.get()->position, QStringLiteral("top"));

    match().mode.set(std::nullopt);  // no mode: no load
    match().choice.set(Match::Choice::of(BuildSourceKind::opgg));
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::role));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
}

// With the pro setting on, the opgg choice means the Master+ build. The steps run on one Match and
// build on each other: saved meta build, failed fetch, fallback marked, pro build at hand, and
// setting off.
TEST_F(BuildSource, MasterPlusBuild) {
    rig.settings->setProBuild(true);
    // A saved copy as the meta build: no load, the fallback is marked, the shown build stays.
    league::Build saved = metaBuild();
    // savedAt is what makes this a saved copy. The value of the date plays no part in the checks.
    saved.savedAt = Date::fromUnix(1'700'000'000);
    match().meta.set(saved);
    // Starting from previous makes it visible that the choice does not move when no Master+ build
    // can be had.
    match().choice.set(Match::Choice::of(BuildSourceKind::previous));
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_FALSE(match().choiceTask.isRunning());
    EXPECT_TRUE(match().proFallback.get());
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));
    EXPECT_EQ(match().build.get(), metaBuild());

    // A fresh meta build: the Master+ build is fetched; none comes, so the fallback is marked.
    match().proFallback.set(false);
    // Without savedAt the same build counts as fresh, and now the fetch is started.
    match().meta.set(metaBuild());
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_TRUE(match().choiceTask.isRunning());
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    EXPECT_TRUE(match().proFallback.get());
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));
    // One analysis call in total covers both steps, so the saved copy above did not ask for
    // anything either.
    EXPECT_EQ(test::callsOf(rig.mcp, test::analysisTool), 1);

    // With the fallback marked, the meta build shows.
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    // The second request does not fetch again: the marked fallback lets the meta build stand in
    // for the Master+ build.
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_EQ(match().build.get(), metaBuild());

    // A Master+ build at hand shows at once.
    league::Build pro = metaBuild();
    // 5000 games against the meta build's 250 make the two builds unequal, so the check can tell
    // them apart.
    pro.games = 5000;
    match().pro.set(pro);
    match().proFallback.set(false);
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_EQ(match().build.get(), pro);

    // The setting off: the meta build, and the fallback cleared.
    rig.settings->setProBuild(false);
    // The mark is set by hand to show that choosing opgg with the setting off clears it. Left in
    // place, it would count as a finding when the setting is turned on again.
    match().proFallback.set(true);
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_EQ(match().build.get(), metaBuild());
    EXPECT_FALSE(match().proFallback.get());
}

// A one-trick aggregate needs both enough games and enough players. 10 games by 2 players just
// pass; 9 games fail in spite of 5 players, and 40 games fail because they come from one player.
TEST_F(BuildSource, OneTrickAggregateAtHandNeedsTenGamesAndTwoPlayers) {
    test::regionOf(*model).set(QStringLiteral("EUW"));
    struct Case {
        std::int64_t games;
        std::int64_t players;
        bool shown;
    };
    for (const Case c : {Case{10, 2, true}, Case{9, 5, false}, Case{40, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.games) + "/" + std::to_string(c.players));
        opgg::otp::Aggregate aggregate;
        aggregate.games = c.games;
        aggregate.players = c.players;
        aggregate.coreItemIds = {6655, 3089};
        match().otp.set(aggregate);
        // Each round starts again from opgg and the meta build, or the result of the round before
        // would hide a choice that did not change.
        match().choice.set(Match::Choice::of(BuildSourceKind::opgg));
        match().build.set(metaBuild());
        model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::otp));
        // An aggregate that is too thin does not start a new load: it is already the answer, and
        // the choice simply stays at opgg.
        EXPECT_FALSE(match().choiceTask.isRunning());
        EXPECT_EQ(match().choice.get(), Match::Choice::of(c.shown ? BuildSourceKind::otp : BuildSourceKind::opgg));
        // A shown aggregate is laid over the meta build, which supplies what the aggregate lacks.
        EXPECT_EQ(match().build.get(), c.shown ? opgg::otp::applyingOTP(aggregate, metaBuild()) : metaBuild());
    }
    // Without a region nothing is asked.
    test::regionOf(*model).set(std::nullopt);
    // The aggregate is removed so that the missing region is what decides: with nothing at hand a
    // load would be needed, and none may start.
    match().otp.set(std::nullopt);
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::otp));
    EXPECT_FALSE(match().choiceTask.isRunning());
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
}

// Follows the failure mark through one load: set from an earlier try, cleared when the new load
// starts and set again when it ends without a result.
TEST_F(BuildSource, OneTrickLoadThatFindsNothing) {
    test::regionOf(*model).set(QStringLiteral("EUW"));
    match().otpFailed.set(true);
    model->pickBuild().loadPickBuild(Match::Choice::of(BuildSourceKind::otp));
    EXPECT_FALSE(match().otpFailed.get());
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::otp));
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    // The choice that was shown during the load is taken back, and no aggregate is stored, so a
    // later request does not find an empty one at hand.
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_TRUE(match().otpFailed.get());
    EXPECT_EQ(match().otp.get(), std::nullopt);
}

// chooseBuild takes the text key of a tab. "meta" and "pro" both stand for the opgg choice and
// differ in the pro setting, which the call writes, so the settings are checked next to the
// choice.
TEST_F(BuildSource, ChooseBuildKeys) {
    match().previous.set(metaBuild());
    model->pickBuild().chooseBuild(QStringLiteral("previous"));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::previous));
    model->pickBuild().chooseBuild(QStringLiteral("meta"));  // the setting is off: the OP.GG build
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
    EXPECT_FALSE(rig.settings->proBuild());
    // The test looks at the setting right after the call and does not wait for a Master+ build.
    model->pickBuild().chooseBuild(QStringLiteral("pro"));
    EXPECT_TRUE(rig.settings->proBuild());
    model->pickBuild().chooseBuild(QStringLiteral("meta"));
    EXPECT_FALSE(rig.settings->proBuild());
    // An unknown key is ignored: the choice stays at opgg, where the call before left it.
    model->pickBuild().chooseBuild(QStringLiteral("foes"));
    EXPECT_EQ(match().choice.get(), Match::Choice::of(BuildSourceKind::opgg));
}

// loadedKey tells whether a load was begun. Without a client the call must leave it empty, or the
// pick would count as loaded and a later load for it would be skipped.
TEST_F(BuildSource, ReloadNeedsAPickAndAClient) {
    match().loadedKey.reset();
    model->pickBuild().reloadPickBuild();
    EXPECT_EQ(match().loadedKey, std::nullopt);
    test::clientOf(*model) = rig.lcuClient();
    model->pickBuild().reloadPickBuild();
    // The key is built from champion id and position: 103 and "mid" give "103|mid".
    EXPECT_EQ(match().loadedKey, QStringLiteral("103|mid"));
    EXPECT_TRUE(match().buildTask.isRunning());
    // The test needs only the start of the load, so the task is ended here before the rig goes
    // away.
    match().buildTask.cancel();
}

// Notes are stored under "42" for the champion and under "42-7" for the champion against opponent
// 7. The matchup note wins if there is one, then the champion's own note, and otherwise there is
// none.
TEST(ChampionNote, MatchupNoteFirst) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    struct Case {
        settings::Notes notes;
        std::optional<std::int64_t> opponent;
        std::optional<QString> note;
    };
    const QString own = QStringLiteral("farm first");
    const QString versus = QStringLiteral("dodge the skillshot");
    // In the last row the opponent is 8. The note for 7 must not be shown for another opponent,
    // and as there is no own note the result is empty.
    const Case cases[] = {
        {{{QStringLiteral("42"), own}}, 7, own},
        {{{QStringLiteral("42"), own}, {QStringLiteral("42-7"), versus}}, 7, versus},
        {{{QStringLiteral("42"), own}, {QStringLiteral("42-7"), versus}}, std::nullopt, own},
        {{{QStringLiteral("42-7"), versus}}, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        rig.settings->setNotes(c.notes);
        EXPECT_EQ(m.pickBuild().championNote(42, c.opponent), c.note);
    }
}

// Four stored games, three on mid and one in queue 450, are counted by position. The test goes
// through the store, so it covers both the choice of the games and the reading of their details.
TEST(RecentCoachGames, CountsTheChampionsOfThePositionsStoredGames) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    const QString account = QStringLiteral("puuid-1");
    // The account is set first and is the same one that the stored games are merged for below.
    test::StoredGamesSeam::account(m.storedGames()).set(account);
    // A fixture that cannot be opened gives empty bytes and no error here; the counts below would
    // then show it.
    const auto bytes = [](const char* path) {
        QFile file(tovlin::test::fixturePath(QString::fromLatin1(path)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    std::vector<client::RecentGame> rows;
    for (int i = 0; i < 4; ++i) {
        client::RecentGame g;
        g.gameId = 1000 + i;
        g.championId = ahri;
        // The last of the four rows is the odd one: queue 450 with position "all". The others are
        // queue 420 on mid.
        g.queueId = i == 3 ? 450 : 420;
        g.position = i == 3 ? QStringLiteral("all") : QStringLiteral("mid");
        // Each game is a day older than the one before, so the rows run from newest to oldest.
        g.played = Date::fromUnix(1'750'000'000.0 - 86'400.0 * i);
        g.duration = 1800;
        rows.push_back(g);
        rig.store->saveDetails(1000 + i, bytes("records/game.json"), bytes("records/timeline.json"));
    }
    test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, account));
    // The result is a pair, and its second part holds one entry per champion with the number of
    // its games. Mid finds rows 0 to 2.
    const auto mid = tovlin::test::runTask(m.pickBuild().recentCoachGames(QStringLiteral("mid")));
    // "aram" finds the row with queue 450, although its stored position is "all" and not "aram".
    const auto aram = tovlin::test::runTask(m.pickBuild().recentCoachGames(QStringLiteral("aram")));
    const auto none = tovlin::test::runTask(m.pickBuild().recentCoachGames(QStringLiteral("top")));
    ASSERT_TRUE(mid && aram && none);
    ASSERT_EQ(mid->second.size(), 1u);  // the stored details are the same game each time
    EXPECT_EQ(mid->second.front().games, 3);
    ASSERT_EQ(aram->second.size(), 1u);
    EXPECT_EQ(aram->second.front().games, 1);
    // A position without games still gives a result, but both of its parts are empty.
    EXPECT_EQ(none->first, std::nullopt);
    EXPECT_TRUE(none->second.empty());
}

}  // namespace
}  // namespace tovlin::model
