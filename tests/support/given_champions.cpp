/*
 * Edits a copy of the model's game data and installs it only once complete, so the data the model
 * held before is not changed in place.
 */
#include "support/given_champions.h"

#include "gamedata/game_data.h"
#include "model/static_data_seam.h"
#include "model/tovlin_model.h"

#include <memory>

namespace tovlin::model::test {

void giveChampions(TovlinModel& model, const std::vector<GivenChampion>& champions, const GivenData& how) {
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    if (how.version) data->version = *how.version;
    if (how.fresh) data->online = true;
    if (how.only) data->champions.clear();
    for (const GivenChampion& given : champions) {
        gamedata::GameData::Champion c;
        c.alias = QString::fromLatin1(given.alias);
        c.name = c.english = QString::fromLatin1(given.name ? given.name : given.alias);
        c.info.tags = given.tags;
        // An id already present is replaced whole, so no field of the earlier champion remains.
        data->champions[given.id] = c;
    }
    // This has to follow the loop, or the index would miss the champions just added.
    if (how.only) data->fillByName();
    if (how.fresh) model::test::gameTried(model) = model.clock->now();
    model::test::setGameData(model, data);
}

}  // namespace tovlin::model::test
