// Numbers, percentages and game words in the interface language (en_US or hu_HU).
#pragma once

#include "foundation/lang.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tovlin::L10n {

// The fraction as a percentage with exactly `digits` fraction digits, ties to even
// (0.523, 1 → "52.3%" / "52,3%").
[[nodiscard]] QString percent(double fraction, int digits, Lang lang);
// The integer with the language's grouping; Hungarian groups with U+00A0, 4 digits too.
[[nodiscard]] QString number(qint64 value, Lang lang);
// As `number`, with "+" above 0 and U+2212 below 0.
[[nodiscard]] QString signedNumber(qint64 value, Lang lang);
// The value rounded to a whole number (halves away from zero), grouped as `number`.
[[nodiscard]] QString roundedNumberText(Lang lang, double value);

// The label of a lane or mode word ("top" … "support", "aram", "urf", "nexus_blitz"); any
// other word gives the "any lane" label. Exact and case-sensitive.
[[nodiscard]] QString laneName(QStringView word, Lang lang);
// Champion class tag and base-stat key labels; an unknown tag or key comes back unchanged.
[[nodiscard]] QString className(QStringView tag, Lang lang);
[[nodiscard]] QString statName(QStringView key, Lang lang);
// The ranked tier's label, in any letter case; an unknown tier with each word capitalised.
[[nodiscard]] QString tierName(QStringView tier, Lang lang);

// One-line rank: "Gold II · 45 LP"; empty parts are left out.
[[nodiscard]] QString rankText(QStringView tier, QStringView division, qint64 lp, Lang lang);
// No rank: the "unranked" text.
[[nodiscard]] QString rankText(std::nullopt_t, Lang lang);
// Any rank record with `tier`, `division` and `lp`.
template <class Rank>
[[nodiscard]] QString rankText(const std::optional<Rank>& rank, Lang lang) {
    if (!rank) return rankText(std::nullopt, lang);
    return rankText(rank->tier, rank->division, rank->lp, lang);
}

// The items as one "and" list: "Top, Mid, and ADC" / "Top, Mid és ADC".
[[nodiscard]] QString listText(const QStringList& items, Lang lang);

}  // namespace tovlin::L10n
