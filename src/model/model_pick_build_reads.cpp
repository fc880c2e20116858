// The pick build's reads of the model, answered by the model over its own state, and the
// model's forwarders of the pick build's operations the live poll calls.
#include "model/model_pick_build_reads.h"

#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"

#include <functional>
#include <utility>

namespace tovlin::model {

namespace {

// Adapts the model to the interface through which the pick build reads it. Each answer is fetched
// from the owning feature at the time of the call, and this class caches nothing. The match alone
// comes through a callable that the factory function supplies. At the end of the file, two model
// methods lead the other way and pass work on to the pick build.
class PickBuildAnswers final : public PickBuildReads {
public:
    PickBuildAnswers(TovlinModel& model, std::function<std::shared_ptr<Match>()> held)
        : m_model(model), m_held(std::move(held)) {}

    // Asks afresh on each call, so a match replaced in the model shows at the next call. The
    // returned pointer shares ownership, so a match the caller already holds stays alive after
    // such a replacement.
    [[nodiscard]] std::shared_ptr<Match> match() const override { return m_held(); }
    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] const ModelFunctions& functions() const override { return m_model.functions; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    QCoro::Task<> loadGameData() override { return m_model.staticData().loadGameData(); }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return m_model.staticData().lanes(); }
    QCoro::Task<> refreshLaneMeta() override { return m_model.staticData().refreshLanes(); }
    [[nodiscard]] std::optional<QString> region() const override { return m_model.connection().region(); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }

    [[nodiscard]] bool planShown() const override { return m_model.lobbyPlan().planShown(); }
    [[nodiscard]] bool hasSlots() const override { return m_model.lobbyPlan().hasSlots(); }
    [[nodiscard]] std::optional<client::MyPick> lobbyPick() const override { return m_model.lobbyPlan().lobbyPick(); }

    [[nodiscard]] TaskHandle liveLoopTask() const override { return m_model.liveGame().loop().task(); }
    // Not a coroutine itself: it returns the stored games' own task. The position is taken by
    // value and can therefore be moved on.
    QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString position, int limit) override {
        return m_model.storedGames().loadPositionGames(std::move(position), limit);
    }

private:
    TovlinModel& m_model;
    std::function<std::shared_ptr<Match>()> m_held;
};

}  // namespace

std::unique_ptr<PickBuildReads> pickBuildReads(TovlinModel& model) {
    // Captures the model by reference and reads no match yet; the answers object must not outlive
    // the model.
    return std::make_unique<PickBuildAnswers>(model, [&model] { return model.heldMatch(); });
}

QCoro::Task<> TovlinModel::adoptLiveChampion(QString key, std::optional<QString> position) {
    return m_pickBuild->adoptLiveChampion(std::move(key), std::move(position));
}

void TovlinModel::kickBuildLoad(const std::shared_ptr<Match>& m) { m_pickBuild->kickBuildLoad(m); }

}  // namespace tovlin::model
