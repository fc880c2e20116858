/*
 * Places a rank on one numeric ladder, four steps to a tier, and builds the label and the change
 * text on it. The ladder decides whether a label shows its division and whether a move between
 * ranks went up. Within one division the LP difference decides instead.
 */
#include "model/rank_texts.h"

#include "foundation/formatters.h"

#include <cstdint>
#include <iterator>
#include <limits>

namespace tovlin::model {
namespace {

// MASTER is at index 7, and 7 × 4 = 28; from here on labels leave the division out.
constexpr int masterStep = 28;

int tierStep(const QString& tier) {
    static const char* const tiers[] = {"IRON",    "BRONZE",  "SILVER", "GOLD",        "PLATINUM",
                                        "EMERALD", "DIAMOND", "MASTER", "GRANDMASTER", "CHALLENGER"};
    for (int i = 0; i < int(std::size(tiers)); ++i) {
        if (tier == QLatin1String(tiers[i])) return i * 4;
    }
    return 0;
}

int divisionStep(const QString& division) {
    if (division == QLatin1String("III")) return 1;
    if (division == QLatin1String("II")) return 2;
    if (division == QLatin1String("I")) return 3;
    return 0;  // "IV" and anything else
}

// now - before, held to the range (LP comes from the client).
std::int64_t difference(std::int64_t now, std::int64_t before) {
    std::int64_t d = 0;
    if (!__builtin_sub_overflow(now, before, &d)) return d;
    // Overflow needs operands of opposite sign, so comparing them gives the direction to clamp to.
    return now > before ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

int rankTierIndex(const client::Profile::Rank& rank) { return tierStep(rank.tier) + divisionStep(rank.division); }

QString rankLabel(const client::Profile::Rank& rank, Lang lang) {
    QString label = L10n::tierName(rank.tier, lang);
    if (!rank.division.isEmpty() && rankTierIndex(rank) < masterStep) label += QLatin1Char(' ') + rank.division;
    return label;
}

std::optional<LPDelta> lpDeltaText(const std::optional<client::Profile::Rank>& before,
                                   const std::optional<client::Profile::Rank>& now, Lang lang) {
    if (!before || !now || *before == *now) return std::nullopt;
    if (before->tier == now->tier && before->division == now->division) {
        const std::int64_t d = difference(now->lp, before->lp);
        LPDelta delta{L10n::signedNumber(d, lang) + QStringLiteral(" LP"), std::nullopt};
        // Equal LP leaves the direction empty, as when the ranks differ in some other field.
        if (d != 0) delta.up = d > 0;
        return delta;
    }
    return LPDelta{rankLabel(*before, lang) + QStringLiteral(" \u2192 ") + rankLabel(*now, lang),
                   rankTierIndex(*before) < rankTierIndex(*now)};
}

}  // namespace tovlin::model
