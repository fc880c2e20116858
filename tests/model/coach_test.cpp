// The coach on its own: a services bundle over stand-ins, a real store file and a read
// interface that answers from a few fields and holds the store writes until a test runs them.
#include "model/coach.h"
#include "model/coach_seam.h"
#include "model/feature_services.h"

#include "model/phase_groups.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <deque>

namespace tovlin::model::test {
namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The signed-in account of the fields and the owner of each overview made below, so they match
// unless a test changes one.
const QString account = str("puuid-1");

client::RecentGame game(std::int64_t id) {
    client::RecentGame g;
    g.gameId = id;
    g.position = str("mid");
    g.queueId = 420;
    return g;
}

// What the coach reads of the rest of the model, held in plain fields.
class CoachFields final : public CoachReads {
public:
    [[nodiscard]] view::Page page() const override { return shownPage; }
    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] bool unsupported() const override { return false; }
    [[nodiscard]] bool clientRunning() const override { return false; }
    [[nodiscard]] bool preview() const override { return false; }
    [[nodiscard]] const ModelFunctions& functions() const override { return functionsNow; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return nullptr; }
    [[nodiscard]] QString championName(std::int64_t) const override { return str("Ahri"); }
    [[nodiscard]] std::optional<std::int64_t> queueNameId() const override { return std::nullopt; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return profileNow; }
    [[nodiscard]] std::optional<QString> currentAccount() const override { return accountNow; }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return games; }
    [[nodiscard]] std::uint64_t gamesRevision() const override { return 0; }
    // Takes the front of the list, so tests list the newest game first. An empty list, or a first
    // row without an id, gives 0.
    [[nodiscard]] std::int64_t newestGameId() const override {
        return games.empty() ? 0 : games.front().gameId.value_or(0);
    }
    [[nodiscard]] std::optional<int> historyNext(const QString&) const override { return std::nullopt; }
    void setHistoryNext(const QString&, int) override {}
    void setStoredMatches(std::vector<client::RecentGame>) override {}
    QCoro::Task<DetailTexts> readGameDetail(std::int64_t, client::LCUClient) override { co_return std::nullopt; }
    QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame) override {
        co_return std::nullopt;
    }
    // Counts the loads, which is how a test sees whether a page was loaded again; the games
    // themselves are not needed.
    QCoro::Task<std::vector<coach::Game>> loadWindowGames(QString, int) override {
        ++windowLoads;
        co_return std::vector<coach::Game>{};
    }
    [[nodiscard]] int erasures() const override { return 0; }
    // Only queues the write. The coach hears nothing back until runHeld() runs it, so a test can
    // look at the time between the request and the saved row.
    void writeToStore(StoreWrite write, std::function<void(bool)> done) override {
        held.push_back({std::move(write), std::move(done)});
    }
    // Unlike writeToStore, this runs the write at once and ignores both numbers. The double
    // dereference needs the pointer set and a store present.
    QCoro::Task<bool> tryStoreWrite(StoreWrite write, int, int) override { co_return write(**store); }
    void noteReviewWrite(std::int64_t, bool) override {}
    void noteOverviewWrite(const coach::Overview&, bool saved) override { notes.push_back(saved); }

    // Runs the held writes in order, as the model's queue would once the file is free.
    void runHeld() {
        // Each entry is moved out and removed before it runs, so a write queued by a callback
        // joins the end and still runs in the same call.
        while (!held.empty()) {
            auto [write, done] = std::move(held.front());
            held.pop_front();
            const bool saved = write(**store);
            if (done) done(saved);
        }
    }

    view::Page shownPage = view::Page::coach;
    QString phaseNow;
    ModelFunctions functionsNow;
    std::optional<client::Profile> profileNow;
    std::optional<QString> accountNow = account;
    std::vector<client::RecentGame> games;
    // Points at the optional, not at the store in it, so replacing the bundle's store is seen here
    // too.
    const std::optional<records::MatchStore>* store = nullptr;
    std::deque<std::pair<StoreWrite, std::function<void(bool)>>> held;
    std::vector<bool> notes;
    int windowLoads = 0;
};

// The coach over the bundle, with everything the bundle refers to.
struct LoneCoach : FeatureServices {
    // The bundle is the base and reads is declared before the coach, so both exist when the coach
    // is built and outlive it. The store pointer is set only in the body, so no write may run
    // while the coach is being constructed.
    LoneCoach() : FeatureServices(Options{.store = true}), coach(services(), reads) { reads.store = &store; }

    CoachFields reads;
    Coach coach;
};

// The time made is what sets two overviews apart; the account, position and goal are the same
// unless a test changes them.
coach::Overview overview(std::int64_t made) {
    coach::Overview o;
    o.made = Date::fromUnix(made);
    o.account = account;
    o.position = str("mid");
    o.goal = coach::Goal{records::Rating::Area::vision, 30};
    return o;
}

TEST(CoachAlone, AKeptOverviewIsReadBackBeforeItsWriteLands) {
    LoneCoach a;
    ASSERT_TRUE(a.store->saveOverview(overview(1'000)));
    // The coach must hold the same overview as the file, because the goal challenge is started on
    // the one it holds.
    CoachSeam::overviews(a.coach).set({overview(1'000)});

    a.coach.startGoalChallenge();
    ASSERT_EQ(a.reads.held.size(), 1u);
    // The file has this overview without a challenge and the waiting write has it with one. They
    // share one time made, and the waiting one takes the stored one's place, so one entry comes
    // back, not two.
    const auto shown = a.coach.storedOverviews(account, str("mid"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front().challenge.has_value()) << "the waiting write is read back";
    EXPECT_FALSE(a.store->overviews<coach::Overview>(account, str("mid")).front().challenge.has_value());

    // A newer overview kept behind it goes first; another account's or position's is not mixed in.
    coach::Overview newer = overview(2'000);
    a.coach.keepOverview(newer);
    // The newest of the three, yet the list for "mid" keeps its two entries because the position
    // differs.
    coach::Overview elsewhere = overview(3'000);
    elsewhere.position = str("top");
    a.coach.keepOverview(elsewhere);
    const auto listed = a.coach.storedOverviews(account, str("mid"));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], newer);
    EXPECT_TRUE(listed[1].challenge.has_value());
    EXPECT_TRUE(a.coach.storedOverviews(str("someone-else"), str("mid")).empty());

    // Three writes were held: the challenge, the newer overview and the one for "top". Once they
    // are saved, the coach's list and the file's must agree, with the overview of 1'000 second as
    // the older one.
    a.reads.runHeld();
    EXPECT_EQ(a.reads.notes, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(a.coach.storedOverviews(account, str("mid")), a.store->overviews<coach::Overview>(account, str("mid")));
    EXPECT_TRUE(a.store->overviews<coach::Overview>(account, str("mid"))[1].challenge.has_value());
}

// The file is empty, so the one overview listed can only come from the waiting write. That write
// is still held after forgetStored(), yet it must no longer be shown.
TEST(CoachAlone, AnErasedStoreDropsTheWaitingOverviews) {
    LoneCoach a;
    a.coach.keepOverview(overview(1'000));
    EXPECT_EQ(a.coach.storedOverviews(account, str("mid")).size(), 1u);
    a.coach.forgetStored();
    EXPECT_TRUE(a.coach.storedOverviews(account, str("mid")).empty());
}

TEST(CoachAlone, TheChallengeBelongsToItsAccount) {
    LoneCoach a;
    a.reads.games = {game(30), game(20)};
    a.coach.startChallenge(records::Rating::Area::vision, 25);
    // The third value is the newest game when the challenge started: 30, the front of the list,
    // not 20.
    EXPECT_EQ(a.coach.challenge(), (coach::Challenge{records::Rating::Area::vision, 25, 30, account}));
    // Seeded so that stopping has results to clear; otherwise the last check would pass on a list
    // that was empty from the start.
    CoachSeam::challengeResults(a.coach).set({true});

    a.reads.accountNow = str("puuid-2");
    EXPECT_FALSE(a.coach.challenge()) << "another account's challenge is not shown";
    // Back to the owner first, so that the stop acts on a challenge that is shown.
    a.reads.accountNow = account;
    a.coach.stopChallenge();
    EXPECT_FALSE(a.coach.challenge());
    EXPECT_TRUE(a.coach.challengeResults().empty());
}

// Follows the key through its changes. The chosen position is its first part and the newest game's
// id its third, so a finished game turns "jungle/0/0" into "jungle/0/40" and causes a second load.
// Leaving the page drops both the key and the open pattern.
TEST(CoachAlone, ThePageReloadsWhenItsKeyChangesAndLeavingClosesThePattern) {
    LoneCoach a;
    a.coach.follow(false);
    EXPECT_FALSE(a.coach.pageLoad().key());

    a.coach.choosePosition(str("jungle"));
    a.coach.follow(true);
    EXPECT_EQ(a.coach.pageLoad().key(), str("jungle/0/0/false/false"));
    // The wait lets the first load be counted before the same key is followed again.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.reads.windowLoads == 1; }));
    a.coach.follow(true);
    EXPECT_EQ(a.reads.windowLoads, 1) << "the same key loads nothing again";

    a.reads.games = {game(40)};
    a.coach.follow(true);
    EXPECT_EQ(a.coach.pageLoad().key(), str("jungle/0/40/false/false"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.reads.windowLoads == 2; }));

    a.coach.toggleOpen(str("deaths"));
    EXPECT_EQ(a.coach.openKey(), str("deaths"));
    a.coach.follow(false);
    EXPECT_FALSE(a.coach.pageLoad().key());
    EXPECT_EQ(a.coach.openKey(), std::nullopt);
}

// The key's fourth part tells a store whose database did not open; an open store and no store
// both read "false".
TEST(CoachAlone, ThePageKeyTellsAStoreThatDidNotOpen) {
    LoneCoach a;
    a.reads.phaseNow = phases::champSelect;
    // No position was chosen, so the key starts with "adc". The last part reads "true" in champion
    // select, where the test above, without a phase, has "false".
    EXPECT_EQ(a.coach.pageKey(), str("adc/0/0/false/true"));
    // A store object without a database: the optional still holds a value, which sets this case
    // apart from the reset() below.
    a.store = records::MatchStore{};
    EXPECT_EQ(a.coach.pageKey(), str("adc/0/0/true/true"));
    a.store.reset();
    EXPECT_EQ(a.coach.pageKey(), str("adc/0/0/false/true"));
}

TEST(CoachAlone, AQuestionIsAnsweredOnceAndNotInChampionSelect) {
    LoneCoach a;
    a.settings->setCoach(coach::Engine::claude);
    // Takes the place of the real run, so the answer is fixed and no engine is started.
    a.reads.functionsNow.askRunner = [](QString, QString, Lang) -> QCoro::Task<std::pair<coach::Answer, coach::Usage>> {
        co_return std::pair{coach::Answer{{str("Ward the river.")}}, coach::Usage{}};
    };
    // The engine and the runner are already in place, so the phase alone is what refuses the
    // question here and allows it once cleared.
    a.reads.phaseNow = phases::champSelect;
    EXPECT_FALSE(a.coach.canAskCoach());
    a.reads.phaseNow.clear();
    ASSERT_TRUE(a.coach.canAskCoach());

    a.coach.choosePosition(str("mid"));
    a.coach.sendCoachAsk(str("How do I win lane?"));
    // Reads front() from the first turn, so the question must be in the list as soon as
    // sendCoachAsk returns, before its answer exists.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.coach.asks().front().answer.has_value(); }));
    EXPECT_EQ(*a.coach.asks().front().answer, std::vector<QString>{str("Ward the river.")});
    EXPECT_EQ(a.coach.shownCoachAsks().size(), 1u);
    // An answered question no longer blocks the next one.
    EXPECT_TRUE(a.coach.canAskCoach());
}

}  // namespace
}  // namespace tovlin::model::test
