// The skins tab of the champion page: the gallery of base skins with their chromas, or the
// opened skin large with its place among them, rarity and chroma pictures.
#pragma once

#include "foundation/l10n.h"
#include "gamedata/champion_detail.h"
#include "view/view_state_champions.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::ChampionSkins championSkins(const model::TovlinModel& model, const gamedata::ChampionDetail& detail);

// The rarity named by the gem's file name ("…/Epic.png"); none for any other word or no path.
[[nodiscard]] std::optional<L10n::Key> skinRarityKey(const std::optional<QString>& gemPath);

// "#RRGGBB" from a colour text "#rrggbb"; none when the rest is empty, not hexadecimal or
// above FFFFFF.
[[nodiscard]] std::optional<std::string> chromaColor(const QString& text);

}  // namespace tovlin::shell
