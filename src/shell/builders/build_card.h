// The build card of a champion (runes, spells, items, skills, caption, art), its item leaves
// with their gold and win-rate hovers, the notes under it and the line shown while it loads.
#pragma once

#include "client/champ_select_snapshot.h"
#include "foundation/lang.h"
#include "gamedata/champion_detail.h"
#include "gamedata/described.h"
#include "model/build_display.h"
#include "opgg/build_ops.h"
#include "view/view_state_build.h"
#include "view/view_state_common.h"
#include "view/view_state_draft.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// A win-rate hover beside an entry of the card.
struct Hover {
    QString text;
    QString rate;
    opgg::Sample::Tone tone = opgg::Sample::Tone::muted;
    bool operator==(const Hover&) const = default;
};

// "%@ gold" for a price of 1 or more; nothing otherwise.
[[nodiscard]] std::optional<QString> goldDetail(const gamedata::Described& entry, Lang lang);
[[nodiscard]] view::Item describedItem(const gamedata::Described& entry, const std::optional<Hover>& hover, Lang lang);

// The page's own numbers on each rune and shard of the recommended page; none after a hand edit.
[[nodiscard]] std::optional<Hover> runePageHover(const gamedata::Described& rune, const model::BuildDisplay& display,
                                                 Lang lang);
[[nodiscard]] std::optional<Hover> coreItemHover(const gamedata::Described& item, const model::BuildDisplay& display,
                                                 Lang lang);

// "Cooldown: 8 s · Cost: 50 · Range: 600" with "–" for a missing value; none without any value.
[[nodiscard]] std::optional<QString> abilityHover(const gamedata::ChampionDetail::Ability& ability, Lang lang);

// How few games the shown build's rune page rests on; none from 1000 games or for the client's runes.
[[nodiscard]] std::optional<QString> runePageGamesNote(const model::TovlinModel& model);
// Locked in, selected in the session, its place on the lane's list in the lobby, or first free.
[[nodiscard]] QString pickListBuildCaption(const model::TovlinModel& model, const client::MyPick& pick);

// The splash art of a build card: the shown skin, then the base skin; empty for an unknown champion.
[[nodiscard]] std::vector<std::string> buildCardArt(const model::TovlinModel& model, std::int64_t championId);

// The card of any display, without stand-in note and art; `levels` only with a skill max order.
[[nodiscard]] view::Build displayCard(const model::TovlinModel& model, const model::BuildDisplay& display,
                                      const std::vector<QString>& levels, const std::vector<QString>& caption);
// The champion of the current pick with the caption of its build; none without a pick.
[[nodiscard]] std::optional<view::PickHead> pickHead(const model::TovlinModel& model);
// The card of the current pick; none without a pick, its display or its build.
[[nodiscard]] std::optional<view::Build> buildCard(const model::TovlinModel& model);

// How a win rate is coloured: the percent texts of 51.5 % and 48.5 % and 1000 games.
[[nodiscard]] QString winToneHelp(Lang lang);

// The match's message or the loading line; none when neither applies.
[[nodiscard]] std::optional<view::Line> pendingLine(const model::TovlinModel& model);

}  // namespace tovlin::shell
