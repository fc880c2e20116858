// OP.GG's lane matchup guide ("lol_get_lane_matchup_guide"), a JSON reply: who has the lane,
// play style and tip, results by game length, rune figures, counters and the build for the
// matchup.
#pragma once

#include "league/build.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tovlin::opgg {

struct Matchup {
    enum class Side { me, them, even };

    Side advantage = Side::even;
    Side soloKill = Side::even;
    QString playStyle;  // lower case
    QString tip;
    std::map<std::int64_t, double> gameLengths;
    std::optional<league::Build> against;
    std::map<std::int64_t, league::Stats> primaryRunes;
    std::map<std::int64_t, league::Stats> secondaryRunes;
    std::vector<league::Counter> counters;

    bool operator==(const Matchup&) const = default;
};

inline const QString matchupTool = QStringLiteral("lol_get_lane_matchup_guide");

// Throws OPGGError::parse("matchup") when the text is no JSON object with a "data" object.
[[nodiscard]] Matchup parseMatchup(const QString& text);

}  // namespace tovlin::opgg
