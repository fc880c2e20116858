// What the champion page says of the champion itself: the header statistics, the abilities
// with their labelled numbers, the difficulty and the patch-change lines.
#pragma once

#include "foundation/lang.h"
#include "gamedata/champion_detail.h"
#include "view/view_state_champions.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// One labelled number of an ability: cooldown, cost or range.
struct AbilityFact {
    QString label;
    QString value;
    bool operator==(const AbilityFact&) const = default;
};

// The ability's cooldown, cost and range, in that order, those it has.
[[nodiscard]] std::vector<AbilityFact> abilityFacts(const gamedata::ChampionDetail::Ability& ability, Lang lang);
// "Cooldown: 7/6/5 s · Cost: 60 · Range: 900"; none when the ability has none of the three.
[[nodiscard]] std::optional<QString> abilityFactsText(const gamedata::ChampionDetail::Ability& ability, Lang lang);

// The clip only over https, or, in a preview (whose clips are the fixtures' own), a file here.
[[nodiscard]] view::ChampionPage::Ability pageAbility(const gamedata::ChampionDetail::Ability& ability, Lang lang,
                                                     bool localClips = false);

// The four header statistics: from the loaded ARAM build's statistics in ARAM, else from the
// lane entry; empty without that source.
[[nodiscard]] std::vector<view::ChampionPage::Stat> pageStats(const model::TovlinModel& model, std::int64_t championId);

// The page's overview fields: abilities, lore and tips on the abilities tab; the biography
// title, difficulty and patch changes on every tab.
void fillOverview(const model::TovlinModel& model, const gamedata::ChampionDetail& detail,
                  const std::vector<gamedata::PatchChange>& changes, const QString& patch,
                  view::ChampionPage& page);

}  // namespace tovlin::shell
