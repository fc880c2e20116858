// The coach's reads of the model, answered by the model over its own state.
#include "model/model_coach_reads.h"

#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

// Gives the coach one interface over several features of the model. Reads ask the feature anew on
// each call; writes and notes are passed straight on, so nothing is buffered here.
class CoachAnswers final : public CoachReads {
public:
    explicit CoachAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] view::Page page() const override { return m_model.navigation().page(); }
    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] bool unsupported() const override { return m_model.current().unsupported.get() == true; }
    [[nodiscard]] bool clientRunning() const override { return m_model.connection().running(); }
    [[nodiscard]] bool preview() const override { return m_model.preview(); }
    [[nodiscard]] const ModelFunctions& functions() const override { return m_model.functions; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        return m_model.staticData().championName(championId);
    }
    [[nodiscard]] std::optional<std::int64_t> queueNameId() const override { return m_model.gameflow().queueNameId(); }

    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }
    [[nodiscard]] std::optional<QString> currentAccount() const override {
        return m_model.storedGames().currentAccount();
    }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return m_model.recentGames(); }
    [[nodiscard]] std::uint64_t gamesRevision() const override {
        // Recent games come from the stored list or else the profile, so both counters matter. As
        // long as both only grow, the sum changes when either does: 7 + 3 is 10, and a new profile
        // makes it 7 + 4, 11. Use it to tell whether something changed, not what.
        return m_model.storedGames().gamesRevision() + m_model.gameflow().profileRevision();
    }
    [[nodiscard]] std::int64_t newestGameId() const override { return m_model.newestGameId(); }
    // The position is asked for and set by account, so pass the account the games were read for,
    // even if another one has become current during a wait.
    [[nodiscard]] std::optional<int> historyNext(const QString& account) const override {
        return m_model.storedGames().historyNext(account);
    }
    void setHistoryNext(const QString& account, int start) override {
        m_model.storedGames().setHistoryNext(account, start);
    }
    // Taken by value and moved on: a caller that is done with its list can move it in and avoid a
    // copy.
    void setStoredMatches(std::vector<client::RecentGame> games) override {
        m_model.storedGames().setGames(std::move(games));
    }

    QCoro::Task<DetailTexts> readGameDetail(std::int64_t gameId, client::LCUClient client) override {
        return m_model.storedGames().readGameDetail(gameId, std::move(client));
    }
    QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame row) override {
        return m_model.storedGames().loadGameDetail(std::move(row));
    }
    QCoro::Task<std::vector<coach::Game>> loadWindowGames(QString position, int limit) override {
        return m_model.storedGames().loadWindowGames(std::move(position), limit);
    }

    [[nodiscard]] int erasures() const override { return m_model.storedGames().erasures(); }
    // Returns at once with no task to await; the outcome arrives through done. No number of tries
    // is given, so the writer's default applies.
    void writeToStore(StoreWrite write, std::function<void(bool)> done) override {
        m_model.storedGames().writer().write(std::move(write), std::move(done));
    }
    // The awaitable way to write, for callers that need the result before they go on. The
    // interface has no task context to hand over, so a default one is passed.
    QCoro::Task<bool> tryStoreWrite(StoreWrite write, int tries, int generation) override {
        return m_model.storedGames().writer().tryWrite(std::move(write), tries, generation, TaskContext());
    }
    // The outcome is passed on whether it is true or false, so the caller should report a failed
    // write as well as a successful one.
    void noteReviewWrite(std::int64_t gameId, bool saved) override {
        m_model.storedGames().noteReviewWrite(gameId, saved);
    }
    void noteOverviewWrite(const coach::Overview& overview, bool saved) override {
        m_model.storedGames().noteOverviewWrite(overview, saved);
    }

private:
    // Not owned; it must stay valid until the last task started through this object has ended.
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<CoachReads> coachReads(TovlinModel& model) { return std::make_unique<CoachAnswers>(model); }

}  // namespace tovlin::model
