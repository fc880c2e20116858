// The build page's commands through the dispatch: which build-choice keys are offered, and when
// the pick's build may be loaded again.
#include "model/static_data_seam.h"
#include "shell/builders/build_choice_keys.h"
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/model_rig.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::shell {
namespace {

using model::Match;

// Both the key into the static data that SetUp fills and the pick's champion, so the retry test's
// expected load key starts with 103.
constexpr int ahri = 103;

// The games count is what sets two of these builds apart, and it alone decides whether the
// candidate list counts as thin. The second position, top, is there so that a thin build has
// another role to offer.
league::Build buildCommandsMetaBuild(std::int64_t games) {
    league::Build b;
    b.champion = QStringLiteral("AHRI");
    b.position = QStringLiteral("mid");
    b.games = games;
    b.positions = {league::Build::Position{QStringLiteral("mid"), {}}, league::Build::Position{QStringLiteral("top"), {}}};
    return b;
}

class BuildCommands : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // The shared static data is copied, changed and handed back as a new object, not edited in
        // place.
        auto data = std::make_shared<gamedata::GameData>(model->gameData());
        data->version = QStringLiteral("16.1.1");
        data->online = true;
        gamedata::GameData::Champion c;
        c.alias = c.name = c.english = QStringLiteral("Ahri");
        data->champions[ahri] = c;
        model::test::gameTried(*model) = model->clock->now();
        model::test::setGameData(*model, data);
        pick.championId = ahri;
        pick.position = QStringLiteral("mid");
    }

    // Gives the match a pick and the same build as both the meta build and the shown one. It
    // leaves previous, otp, proFallback and choice untouched, so values set earlier in a test
    // still hold after a second call.
    void showBuild(std::int64_t games) {
        match().buildPick = pick;
        match().pick.set(pick);
        match().meta.set(buildCommandsMetaBuild(games));
        match().build.set(buildCommandsMetaBuild(games));
        match().mode.set(QStringLiteral("ranked"));
    }
    // Returns nullopt when the command ran and the refusal text otherwise, so a test can tell the
    // two apart without looking at the model.
    std::optional<QString> choose(const char* key) {
        return Dispatch::execute(commands::Choose{QString::fromLatin1(key)}, *model);
    }
    Match& match() { return model::test::editMatch(*model); }

    model::test::ModelRig rig;
    // Points into rig, which owns the model; it is null until SetUp has run.
    model::TovlinModel* model = nullptr;
    client::MyPick pick;
};

TEST_F(BuildCommands, ChoosableKeysFollowTheRows) {
    EXPECT_TRUE(choosableBuildKeys(*model).empty());
    showBuild(250);
    // A previous-patch build exists here but is not offered, since 250 games make the meta build
    // full.
    match().previous.set(buildCommandsMetaBuild(900));
    EXPECT_EQ(choosableBuildKeys(*model), (std::set<QString>{QStringLiteral("meta"), QStringLiteral("pro")}));
    // Two changes at once: with the region set the otp key joins, and with the pro fallback on the
    // pro key leaves.
    model::test::regionOf(*model).set(QStringLiteral("EUW"));
    match().proFallback.set(true);  // the faded pro row cannot be chosen
    EXPECT_EQ(choosableBuildKeys(*model), (std::set<QString>{QStringLiteral("meta"), QStringLiteral("otp")}));

    // A thin meta build (1 to 99 games) also offers the second position and the previous patch.
    showBuild(57);
    EXPECT_EQ(choosableBuildKeys(*model), (std::set<QString>{QStringLiteral("meta"), QStringLiteral("otp"),
                                                             QStringLiteral("role"), QStringLiteral("previous")}));
    // Before this aggregate was set the otp key was offered, so missing one-trick data does not
    // withdraw it. A known sample of 9 games by 5 players does.
    opgg::otp::Aggregate thin;
    thin.games = 9;
    thin.players = 5;
    match().otp.set(thin);
    EXPECT_FALSE(choosableBuildKeys(*model).contains(QStringLiteral("otp")));

    // The client's own suggestion offers no choice; neither does a mode other than ranked.
    league::Build riot = buildCommandsMetaBuild(0);
    // Only the shown build is marked; the meta build stays an ordinary one with 57 games. The
    // shown build is therefore enough to empty the list.
    riot.fromRiot = true;
    match().build.set(riot);
    EXPECT_TRUE(choosableBuildKeys(*model).empty());
    // The ordinary build is put back first, so the empty list below comes from the mode alone.
    match().build.set(buildCommandsMetaBuild(57));
    match().mode.set(QStringLiteral("aram"));
    EXPECT_TRUE(choosableBuildKeys(*model).empty());
}

TEST_F(BuildCommands, ChooseRunsTheChoiceOrRefuses) {
    EXPECT_EQ(choose("meta"), QStringLiteral("choose: not offered now"));
    showBuild(250);
    match().previous.set(buildCommandsMetaBuild(900));
    EXPECT_EQ(choose("previous"), QStringLiteral("choose: not offered now"));  // the list stops at a full meta build
    // A refused command must leave the choice where it was.
    EXPECT_EQ(match().choice.get(), Match::Choice::of(Match::Choice::Kind::opgg));
    // Choosing pro is kept in the settings, unlike previous below, which changes the match's
    // choice.
    EXPECT_EQ(choose("pro"), std::nullopt);
    EXPECT_TRUE(rig.settings->proBuild());

    // Same previous build as before, but 57 games now let the list run on to it. Choosing it swaps
    // the shown build from the 57-game one to the 900-game one.
    showBuild(57);
    EXPECT_EQ(choose("previous"), std::nullopt);
    EXPECT_EQ(match().choice.get(), Match::Choice::of(Match::Choice::Kind::previous));
    EXPECT_EQ(match().build.get(), buildCommandsMetaBuild(900));
    EXPECT_EQ(choose("own:0"), QStringLiteral("choose: not offered now"));  // no own games
}

TEST_F(BuildCommands, RetryWhileTheBuildFailedOrIsAStandIn) {
    model::test::clientOf(*model) = rig.lcuClient();
    const std::optional<QString> refused = QStringLiteral("retry: not offered now");
    // Nothing is picked yet, so there is no build to load again.
    EXPECT_EQ(Dispatch::execute(commands::Retry{}, *model), refused);
    showBuild(250);
    EXPECT_EQ(Dispatch::execute(commands::Retry{}, *model), refused);  // a fresh build

    // A message marks the load as failed, but while loading is still set a retry would start a
    // second load beside the first.
    match().message.set(QStringLiteral("no data"));
    match().loading.set(true);
    EXPECT_EQ(Dispatch::execute(commands::Retry{}, *model), refused);  // still loading
    match().loading.set(false);
    EXPECT_EQ(Dispatch::execute(commands::Retry{}, *model), std::nullopt);
    // The key joins champion id and position with a bar: 103 and mid.
    EXPECT_EQ(match().loadedKey, QStringLiteral("103|mid"));
    EXPECT_TRUE(match().buildTask.isRunning());
    // Cancelled so that this load cannot change the match during the next case.
    match().buildTask.cancel();

    // With the message cleared, the saved time on the meta build is the only remaining ground for
    // a retry.
    match().message.set(std::nullopt);
    league::Build saved = buildCommandsMetaBuild(250);
    saved.savedAt = rig.now();
    match().meta.set(saved);
    EXPECT_EQ(Dispatch::execute(commands::Retry{}, *model), std::nullopt);
    match().buildTask.cancel();
}

TEST_F(BuildCommands, FreshnessNote) {
    EXPECT_EQ(buildFreshnessNote(*model), std::nullopt);
    // Makes the expected text for whole hours; one hour needs its own singular wording.
    const auto stale = [](std::int64_t hours) {
        return L10n::text(L10n::Key::staleBuild, Lang::en,
                          {hours == 1 ? QStringLiteral("1 hour ago") : QStringLiteral("%1 hours ago").arg(hours)});
    };
    struct Case {
        std::optional<double> savedSecondsAgo;
        bool fromRiot;
        std::optional<QString> note;
    };
    const Case cases[] = {
        {std::nullopt, false, std::nullopt},
        {600, false, stale(1)},  // at least one hour
        {3.5 * 3600, false, stale(3)},
        {std::nullopt, true, L10n::text(L10n::Key::riotRunesFallback, Lang::en)},
        {7200, true, stale(2)},  // a saved copy wins
    };
    for (const Case& c : cases) {
        league::Build meta = buildCommandsMetaBuild(250);
        meta.fromRiot = c.fromRiot;
        // The saved time is counted back from the rig's clock, so ages are exact. 3.5 hours is
        // rounded down to 3, and 600 seconds, a sixth of an hour, is raised to 1.
        if (c.savedSecondsAgo) meta.savedAt = Date{rig.now().sinceReference - *c.savedSecondsAgo};
        match().meta.set(meta);
        EXPECT_EQ(buildFreshnessNote(*model), c.note);
    }
}

}  // namespace
}  // namespace tovlin::shell
