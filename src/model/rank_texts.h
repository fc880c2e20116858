// Ranked standings as texts: the rank's label, its step on the ladder and the change over a game.
#pragma once

#include "client/profile.h"
#include "foundation/lang.h"

#include <QString>

#include <optional>

namespace tovlin::model {

// The step of a rank on the ladder, higher is better: IRON 0, BRONZE 4 … CHALLENGER 36,
// plus 0 to 3 for divisions IV to I. An unknown tier or division adds 0.
[[nodiscard]] int rankTierIndex(const client::Profile::Rank& rank);

// The tier's name, then the division below MASTER ("Gold II", "Master").
[[nodiscard]] QString rankLabel(const client::Profile::Rank& rank, Lang lang);

struct LPDelta {
    QString text;
    std::optional<bool> up;  // nothing: no change of LP
    bool operator==(const LPDelta&) const = default;
};

// The change from `before` to `now`: "+18 LP" / "−18 LP" within a division, the two labels
// joined by " → " across divisions. Nothing when either is missing or nothing changed.
[[nodiscard]] std::optional<LPDelta> lpDeltaText(const std::optional<client::Profile::Rank>& before,
                                                 const std::optional<client::Profile::Rank>& now, Lang lang);

}  // namespace tovlin::model
