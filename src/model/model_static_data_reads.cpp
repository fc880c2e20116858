// The static data's reads of the model, answered by the model over its own state.
#include "model/model_static_data_reads.h"

#include "model/champion_rows.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

// Answers the static data's questions about the phase, the player's champions and games, and a
// champion's row by asking the model at each call.
class StaticDataAnswers final : public StaticDataReads {
public:
    explicit StaticDataAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] std::optional<std::set<std::int64_t>> ownedChampions() const override {
        const std::optional<client::Profile>& profile = m_model.gameflow().profile();
        // None has two sources: no profile at all, or a profile without an owned set. An empty set
        // is passed on as an empty set, not as none.
        return profile ? profile->owned : std::nullopt;
    }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return m_model.recentGames(); }
    [[nodiscard]] ChampionRow championRow(std::int64_t championId) const override {
        // The qualifier selects the free function; unqualified, the name would find this
        // one-argument member first.
        return model::championRow(m_model, championId);
    }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<StaticDataReads> staticDataReads(TovlinModel& model) { return std::make_unique<StaticDataAnswers>(model); }

}  // namespace tovlin::model
