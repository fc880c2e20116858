// The champion search of the ban and pick cards and of the list editor.
#include "model/champion_search.h"

#include "model/champion_rows.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

constexpr std::size_t searchLimit = 8;

}  // namespace

std::vector<ChampionRow> searchRows(const TovlinModel& model, const QString& text) {
    std::vector<ChampionRow> rows;
    if (text.isEmpty()) return rows;
    for (const int id : model.staticData().championIdsMatching(text)) {
        if (rows.size() == searchLimit) break;
        rows.push_back(championRow(model, id));
    }
    return rows;
}

}  // namespace tovlin::model
