// The stored games' reads of the model, answered by the model over its own state and the
// operations of its other features.
#include "model/model_stored_games_reads.h"

#include "model/champ_select.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/player_lookup.h"
#include "model/tovlin_model.h"

#include <functional>
#include <utility>

namespace tovlin::model {

namespace {

class StoredGamesAnswers final : public StoredGamesReads {
public:
    // `forgetGameEnd` drops the gameflow's ended game, which only the model may.
    StoredGamesAnswers(TovlinModel& model, std::function<Match&()> edit, std::function<void()> forgetGameEnd)
        : m_model(model), m_edit(std::move(edit)), m_forgetGameEnd(std::move(forgetGameEnd)) {}

    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }
    [[nodiscard]] const std::optional<GameEnd>& gameEnd() const override { return m_model.gameflow().gameEnd(); }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return m_model.recentGames(); }

    QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame row) override {
        return m_model.matchesPage().loadGameDetail(std::move(row));
    }
    QCoro::Task<> gameKept(client::RecentGame row) override { return m_model.coach().gameKept(std::move(row)); }
    void forgetErased() override {
        m_model.champSelect().forgetOngoingWrite();  // a queued write of the picks is dropped
        m_forgetGameEnd();
        m_model.playerLookup().forgetErased();
        m_model.coach().forgetStored();
        Match& m = m_edit();
        m.metTask.cancel();
        m.metAsked.clear();
        for (auto& [riotId, known] : m.known) known.met.reset();
        m.updatePlayerCards();
    }

private:
    TovlinModel& m_model;
    std::function<Match&()> m_edit;
    std::function<void()> m_forgetGameEnd;
};

}  // namespace

std::unique_ptr<StoredGamesReads> storedGamesReads(TovlinModel& model) {
    return std::make_unique<StoredGamesAnswers>(
        model, [&model]() -> Match& { return model.currentMatch(); },
        [&model] { model.gameflow().setGameEnd(std::nullopt); });
}

}  // namespace tovlin::model
