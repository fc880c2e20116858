// The lane matchup against the likely lane opponent: OP.GG's guide facts and tip, the win rate
// against him from the build's counters, the tips against the enemy, the enemy bot laner.
#pragma once

#include "foundation/lang.h"
#include "opgg/build_ops.h"
#include "view/view_state_match.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The label of an OP.GG play-style word; none for the empty word.
[[nodiscard]] std::optional<QString> playStyleLabel(const QString& word, Lang lang);

struct WinRateAgainst {
    QString text;
    QString rate;
    opgg::Sample::Tone tone = opgg::Sample::Tone::muted;
};
[[nodiscard]] WinRateAgainst winRateAgainstText(std::int64_t games, std::int64_t wins, Lang lang);

// A teammate's win rate against his lane opponent as a marked text ("▲ 53.2%").
struct LaneVerdict {
    QString text;
    opgg::Sample::Tone tone = opgg::Sample::Tone::muted;
    std::optional<QString> games;  // only with a muted tone
    QString help;
    bool operator==(const LaneVerdict&) const = default;
};
// The mark follows the tone's per-mille rule, so mark and colour never disagree; an entry
// without games has no mark.
[[nodiscard]] LaneVerdict laneVerdictLine(const QString& opponentName, std::int64_t games, std::int64_t wins,
                                          const QString& name, Lang lang);

// The player's pick against the lane opponent, by the counter entry of the loaded build; none
// without a pick, a known opponent, a build or an entry.
[[nodiscard]] std::optional<view::Matchup::Versus> ownMatchupBar(const model::TovlinModel& model);

// The lane opponent's one-line row; none until both his name and his champion are known.
[[nodiscard]] std::optional<view::LaneRow> laneRow(const model::TovlinModel& model);

// None without a counter target.
[[nodiscard]] std::optional<view::Matchup> matchupSection(const model::TovlinModel& model);

}  // namespace tovlin::shell
