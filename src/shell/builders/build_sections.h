// The details of a build below its card: the rune page, the numbers of each part, the combos
// with their videos, the 4th and 5th item options, the core items with their parts, the most
// built items, the very-low-data warning; and the number texts the native build panel shares.
#pragma once

#include "foundation/lang.h"
#include "gamedata/champion_detail.h"
#include "league/build.h"
#include "opgg/build_ops.h"
#include "shell/builders/build_card.h"
#include "view/view_state_build_page.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tovlin::model {
class TovlinModel;
struct BuildDisplay;
}  // namespace tovlin::model

namespace tovlin::shell {

struct GamesCount {
    QString rate;
    opgg::Sample::Tone tone = opgg::Sample::Tone::muted;
    QString rest;  // "· 12% pick rate · 1,500 games"
    bool operator==(const GamesCount&) const = default;
};
[[nodiscard]] GamesCount gamesCountText(std::int64_t games, bool withGames, double winRate, double pickRate, Lang lang);
// The rate and games of a choice; none without games.
[[nodiscard]] std::optional<Hover> choiceHover(std::int64_t games, std::int64_t wins, Lang lang);
// The abilities "Q", "W", "E" and "R" of a detail as entries (name, text, icon, hover line); a
// later ability of a key replaces an earlier one.
[[nodiscard]] std::map<std::string, view::Item> abilityItems(const gamedata::ChampionDetail& detail, Lang lang);
// Fills the build's detail fields of `page`, leaving the others as they are.
void buildSections(const model::TovlinModel& model, view::BuildPage& page, const model::BuildDisplay& display,
                   const league::Build& build, bool matchupHovers);
// The same, with the abilities Q, W, E and R of the champion's detail when one is given.
void buildSections(const model::TovlinModel& model, view::BuildPage& page, const model::BuildDisplay& display,
                   const league::Build& build, const gamedata::ChampionDetail* detail, bool matchupHovers);

}  // namespace tovlin::shell
