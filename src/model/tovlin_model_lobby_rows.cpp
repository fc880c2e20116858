// The champion search of the ban and pick cards.
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

constexpr std::size_t searchLimit = 8;

}  // namespace

std::vector<ChampionRow> TovlinModel::searchRows(const QString& text) const {
    std::vector<ChampionRow> rows;
    for (const int id : gameData().searchChampions(text)) {
        if (rows.size() == searchLimit) break;
        rows.push_back(championRow(id));
    }
    return rows;
}

std::optional<ChampionRow> TovlinModel::pickCardRow(const QString& text) const {
    const Match& m = current();
    if (!m.pickCardShown() || m.pickState->busy()) return std::nullopt;
    for (ChampionRow row : searchRows(text)) {
        row = markPickRow(std::move(row));
        if (!row.taken) return row;
    }
    return std::nullopt;
}

std::optional<ChampionRow> TovlinModel::banCardRow(const QString& text) const {
    const Match& m = current();
    if (!m.banTurn.get() || m.banState->busy()) return std::nullopt;
    for (ChampionRow row : searchRows(text)) {
        row = markBanRow(std::move(row));
        if (!row.taken && !row.allyBanning) return row;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
