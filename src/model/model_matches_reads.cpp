// The matches page's reads of the model, answered by the model over its own state.
#include "model/model_matches_reads.h"

#include "coach/review.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

// Connects the matches page to the rest of the model. The getters read navigation, gameflow,
// stored games, static data and the coach at the time of the call, and the actions forward to the
// feature that does the work, so this object holds nothing but a model reference that must stay
// valid. Stored reviews take a path of their own: they are read from the match store and handed to
// the coach, which holds the reviews from then on.
class MatchesAnswers final : public MatchesPageReads {
public:
    explicit MatchesAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] view::Page page() const override { return m_model.navigation().page(); }
    [[nodiscard]] ProfileTab profileTab() const override { return m_model.navigation().profileTab(); }
    [[nodiscard]] bool lookupShown() const override { return m_model.playerLookup().result().has_value(); }
    // Folds three states into two: none and false both give false, and only a stored true gives
    // true. Returning the optional's has_value() instead would count a stored false as
    // unsupported.
    [[nodiscard]] bool unsupported() const override { return m_model.current().unsupported.get() == true; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }
    [[nodiscard]] const std::optional<GameEnd>& gameEnd() const override { return m_model.gameflow().gameEnd(); }
    [[nodiscard]] const std::vector<client::RecentGame>& storedMatches() const override {
        return m_model.storedGames().games();
    }
    // The profile's revision is added so that a new profile changes the number even when no game
    // was stored: 7 + 3 = 10 becomes 11 when the profile's part goes to 4. This relies on neither
    // counter going down.
    [[nodiscard]] std::uint64_t gamesRevision() const override {
        return m_model.storedGames().gamesRevision() + m_model.gameflow().profileRevision();
    }
    [[nodiscard]] std::optional<QString> currentAccount() const override {
        return m_model.storedGames().currentAccount();
    }
    [[nodiscard]] int lpKept() const override { return m_model.storedGames().lpKept(); }
    [[nodiscard]] int detailsKept() const override { return m_model.storedGames().detailsKept(); }
    [[nodiscard]] int erasures() const override { return m_model.storedGames().erasures(); }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        return m_model.staticData().championName(championId);
    }
    // Handed out by reference, so a function replaced on the model after construction is the one
    // used at the next call.
    [[nodiscard]] const ModelFunctions& functions() const override { return m_model.functions; }
    [[nodiscard]] std::optional<coach::Challenge> challenge() const override { return m_model.coach().challenge(); }
    [[nodiscard]] const std::vector<bool>& challengeResults() const override {
        return m_model.coach().challengeResults();
    }

    // The lookup is cleared before the tab is chosen and the page shown, so the profile page comes
    // up without an earlier lookup result in place.
    void showProfileMatches() override {
        m_model.playerLookup().clear();
        m_model.navigation().showProfileTab(ProfileTab::matches);
        m_model.navigation().showPage(view::Page::profile);
    }
    void markAutoOpened(std::int64_t gameId) override { m_model.coach().setAutoGame(gameId); }
    void takeStoredReview(std::int64_t gameId) override {
        const std::optional<records::MatchStore>& store = m_model.matchStore();
        // A review the coach already holds stays, so the stored one does not replace it. This line
        // also guards the store access below: with no store there is nothing to read, and the
        // optional must not be dereferenced.
        if (m_model.coach().reviews().contains(gameId) || !store) return;
        // When the store has no review for the game, the coach is left unchanged. The local
        // optional is not used again, so its content can be moved out.
        if (std::optional<coach::Analysis> review = store->review<coach::Analysis>(gameId))
            m_model.coach().keepStoredReview(gameId, std::move(*review));
    }
    QCoro::Task<DetailTexts> readGameDetail(std::int64_t gameId, client::LCUClient client) override {
        return m_model.storedGames().readGameDetail(gameId, std::move(client));
    }
    QCoro::Task<records::RuneOutcomes::Descriptions> runeTexts(records::MatchDetail detail) override {
        return m_model.staticData().runeTexts(std::move(detail));
    }
    QCoro::Task<std::vector<records::MatchDetail>> loadCoachGamesAround(client::RecentGame game, int limit) override {
        return m_model.storedGames().loadCoachGamesAround(std::move(game), limit);
    }
    QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString position, int limit) override {
        return m_model.storedGames().loadPositionGames(std::move(position), limit);
    }
    QCoro::Task<bool> playReplay(std::int64_t gameId, bool watch) override { return m_model.playReplay(gameId, watch); }
    // The result is optional, so a caller must be ready to get no task handle back.
    std::optional<TaskHandle> startGameReview(std::int64_t gameId, coach::Facts facts,
                                              std::function<QCoro::Task<coach::Analysis>()> run) override {
        return m_model.coach().startGameReview(gameId, std::move(facts), std::move(run));
    }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<MatchesPageReads> matchesPageReads(TovlinModel& model) { return std::make_unique<MatchesAnswers>(model); }

}  // namespace tovlin::model
