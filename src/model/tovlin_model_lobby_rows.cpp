// The champion search of the ban and pick cards and of the list editor.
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

}  // namespace tovlin::model
