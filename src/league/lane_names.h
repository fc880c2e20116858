// The system's lane vocabulary: top, jungle, mid, adc, support, and "all" for any lane, with
// the helpers that map other position words and guess lanes.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tovlin::league::lane {

inline const QString top = QStringLiteral("top");
inline const QString jungle = QStringLiteral("jungle");
inline const QString mid = QStringLiteral("mid");
inline const QString adc = QStringLiteral("adc");
inline const QString support = QStringLiteral("support");
inline const QString all = QStringLiteral("all");

// The five lanes in index order.
inline const std::array<QString, 5> order{top, jungle, mid, adc, support};

// The lane's index 0 to 4, or nothing for any other name ("all" included).
[[nodiscard]] std::optional<std::size_t> indexOf(const QString& name);

}  // namespace tovlin::league::lane

namespace tovlin::league {

using LaneRow = std::vector<double>;  // one value per lane, in lane order

// Any position or lane name (client, OP.GG, ours) as one of the five lanes, or "all".
[[nodiscard]] QString normalizedPosition(const QString& name);

// The client's position word for a lane ("TOP" … "UTILITY"), "NONE" for anything else.
[[nodiscard]] QString lcuPositionName(const QString& lane);

// For each player the probability of each lane when no two share one. A row without exactly
// five values counts as five equal values.
[[nodiscard]] std::vector<LaneRow> positionOdds(const std::vector<LaneRow>& rows);

// The player most likely to play the lane (at least 0.3), or none. Rows too short for the
// lane's index are passed over.
[[nodiscard]] std::optional<std::size_t> likeliestForLane(const std::vector<LaneRow>& rows, const QString& lane);

}  // namespace tovlin::league
