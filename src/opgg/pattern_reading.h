// Reading OP.GG's record texts with regular expressions: all matches of a pattern, and the
// conversions of captured texts with their fixed defaults.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::opgg {

// A compiled pattern, built once and JIT-optimised.
[[nodiscard]] QRegularExpression compiledPattern(const QString& pattern);

// All non-overlapping matches in order, each as its group texts from group 0 (an absent
// group gives an empty text); an invalid pattern gives none. Positions are UTF-16 units.
[[nodiscard]] std::vector<QStringList> regexMatches(const QRegularExpression& pattern, const QString& text);
[[nodiscard]] std::optional<QStringList> firstMatch(const QRegularExpression& pattern, const QString& text);

// An optional sign and decimal digits within 64 bits; anything else is absent.
[[nodiscard]] std::optional<std::int64_t> parsedInteger(QStringView text);
// A decimal number (digits, at most one point); anything else is absent.
[[nodiscard]] std::optional<double> parsedNumber(QStringView text);
[[nodiscard]] inline std::int64_t integerOr0(QStringView text) { return parsedInteger(text).value_or(0); }
[[nodiscard]] inline double numberOr0(QStringView text) { return parsedNumber(text).value_or(0); }
// The text split at ",", empty pieces and pieces that are not integers dropped.
[[nodiscard]] std::vector<std::int64_t> integerList(QStringView text);

}  // namespace tovlin::opgg
