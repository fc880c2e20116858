// The champion page's reads of the model, answered by the model over its own state.
#include "model/model_champion_reads.h"

#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"

#include "model/pick_build.h"
#include "model/stored_games.h"

namespace tovlin::model {

namespace {

// Answers from the live model on each call and stores nothing but the reference to it.
class ChampionAnswers final : public ChampionPageReads {
public:
    explicit ChampionAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] view::Page page() const override { return m_model.navigation().page(); }
    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    // Asks for the current match each time. A reference kept from an earlier call may belong to a
    // match the model has since left, so fetch it again after a wait.
    [[nodiscard]] const Match& match() const override { return m_model.current(); }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    QCoro::Task<> loadGameData() override { return m_model.staticData().loadGameData(); }
    [[nodiscard]] std::vector<int> championIdsMatching(const QString& search) const override {
        return m_model.staticData().championIdsMatching(search);
    }
    [[nodiscard]] std::vector<std::pair<QString, opgg::MetaChampion>> championMetaLanes(
        std::int64_t championId) const override {
        return m_model.staticData().championMetaLanes(championId);
    }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return m_model.recentGames(); }
    [[nodiscard]] std::optional<QString> currentAccount() const override {
        return m_model.storedGames().currentAccount();
    }
    // The summary comes from the pick build, not from the stored games as the account does. The
    // position is moved along, so the task doesn't depend on the caller's string.
    QCoro::Task<CoachGamesSummary> recentCoachGames(QString position) override {
        return m_model.pickBuild().recentCoachGames(std::move(position));
    }
    // An empty std::function converts to false, so links are offered when an opener is set, as
    // platformDefaults does.
    [[nodiscard]] bool opensLinks() const override { return static_cast<bool>(m_model.functions.openLink); }

private:
    // Not owned; the model has to outlive the page's reads.
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<ChampionPageReads> championPageReads(TovlinModel& model) { return std::make_unique<ChampionAnswers>(model); }

}  // namespace tovlin::model
