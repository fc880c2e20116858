/*
 * Hands the loaded version to patchLabel, and gives nothing while that version is empty, as before
 * the first load.
 */
#include "model/shown_patch.h"

#include "gamedata/patch_changes.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

std::optional<QString> shownPatch(const TovlinModel& model) {
    const QString& version = model.gameData().version;
    if (version.isEmpty()) return std::nullopt;
    return gamedata::patchLabel(version);
}

}  // namespace tovlin::model
