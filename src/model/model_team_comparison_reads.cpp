// The team comparison's reads of the model, answered by the model over its own state and the
// operations of its other features, and the model's forwarder of the comparison the
// champion-select sync starts.
#include "model/model_team_comparison_reads.h"

#include "model/champ_select.h"
#include "model/champion_rows.h"
#include "model/live_enemies.h"
#include "model/live_game.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/team_comparison.h"
#include "model/tovlin_model.h"

#include <functional>
#include <utility>

namespace tovlin::model {

namespace {

// Gathers what the team comparison needs from several features of the model: static data, champion
// select, the pick build and the live game. Queries are forwarded when called and no result is
// stored, so two calls in a row can differ if the model changed in between. The loads hand back
// the owning feature's task. The forwarder at the end of the file goes the opposite way, from the
// model into the comparison.
class TeamComparisonAnswers final : public TeamComparisonReads {
public:
    TeamComparisonAnswers(TovlinModel& model, std::function<std::shared_ptr<Match>()> held)
        : m_model(model), m_held(std::move(held)) {}

    [[nodiscard]] std::shared_ptr<Match> match() const override { return m_held(); }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    QCoro::Task<> loadGameData() override { return m_model.staticData().loadGameData(); }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return m_model.staticData().lanes(); }
    QCoro::Task<> refreshLaneMeta() override { return m_model.staticData().refreshLanes(); }

    [[nodiscard]] QString draftLane() const override { return m_model.champSelect().draftLane(); }
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        return m_model.staticData().championName(championId);
    }
    [[nodiscard]] std::optional<QString> masteryBadge(std::int64_t championId) const override {
        // Qualified because the member of the same name hides the free function inside this class.
        return model::masteryBadge(m_model, championId);
    }
    [[nodiscard]] std::optional<opgg::MetaChampion> metaEntry(std::int64_t championId,
                                                              const QString& lane) const override {
        return m_model.champSelect().metaEntry(championId, lane);
    }
    [[nodiscard]] QString mainLane(std::int64_t championId) const override {
        return m_model.pickBuild().mainLane(championId);
    }
    QCoro::Task<std::map<std::int64_t, client::ClientChampion>> clientChampions(std::vector<std::int64_t> ids) override {
        return m_model.staticData().loadClientChampion(std::move(ids));
    }
    [[nodiscard]] std::optional<std::vector<std::int64_t>> liveEnemyChampionIds() const override {
        const LiveGame& live = m_model.liveGame();
        // The player's own entry is dereferenced in the next line, so this test must come first.
        // It also keeps two results apart: none means the own player is not known, while an empty
        // list would mean that no enemy ids were found.
        if (!live.me()) return std::nullopt;
        return model::liveEnemyChampionIds(live.players(), *live.me(), m_model.gameData());
    }

    // The effect lies in the pick build; the comparison reaches it through this interface and
    // needs no pointer to that feature.
    void applyAgainstRule() override { m_model.pickBuild().applyAgainstRule(); }

private:
    TovlinModel& m_model;
    std::function<std::shared_ptr<Match>()> m_held;
};

}  // namespace

std::unique_ptr<TeamComparisonReads> teamComparisonReads(TovlinModel& model) {
    // The match is looked up at each call of match(), not here, so the comparison is not tied to
    // the match held when this object was built.
    return std::make_unique<TeamComparisonAnswers>(model, [&model] { return model.heldMatch(); });
}

QCoro::Task<> TovlinModel::compareTeams(std::shared_ptr<Match> m, TaskContext context) {
    // m_teamComparison must be set before this is called. The task returned is the comparison's
    // own, with no coroutine added around it.
    return m_teamComparison->compareTeams(std::move(m), std::move(context));
}

}  // namespace tovlin::model
