// Champion select's reads of the model, answered by the model over its own state.
#include "model/model_champ_select_reads.h"

#include "model/champion_rows.h"
#include "model/champion_search.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"

#include <utility>

namespace tovlin::model {

namespace {

class ModelReads final : public ChampSelectReads {
public:
    explicit ModelReads(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] bool preview() const override { return m_model.preview; }
    [[nodiscard]] QString phase() const override { return m_model.phase.get(); }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        return m_model.staticData().championName(championId);
    }
    [[nodiscard]] Date now() const override { return m_model.functions.now(); }

    [[nodiscard]] std::vector<ChampionRow> searchRows(const QString& text) const override {
        return model::searchRows(m_model, text);
    }
    [[nodiscard]] ChampionRow markPickRow(ChampionRow row) const override { return model::markPickRow(m_model, std::move(row)); }
    [[nodiscard]] ChampionRow markBanRow(ChampionRow row) const override { return m_model.markBanRow(std::move(row)); }

    void refetchPushed(const QString& path) override { m_model.refetchPushed(path); }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<ChampSelectReads> champSelectReads(TovlinModel& model) { return std::make_unique<ModelReads>(model); }

}  // namespace tovlin::model
