// Orderings and folding of display names.
#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

namespace tovlin::gamedata {

// The localized standard comparison: the user's locale, case-insensitive, runs of digits
// by their value (the order a file browser shows).
[[nodiscard]] QCollator standardCollator();

// Ordering by Unicode scalar values (not UTF-16 units).
[[nodiscard]] bool scalarLess(const QString& a, const QString& b);

// Case- and diacritic-insensitive form of a text, without locale rules.
[[nodiscard]] QString foldText(const QString& text);

// The words of a folded text: runs of letters and numbers; everything else separates.
[[nodiscard]] QStringList textWords(const QString& folded);

}  // namespace tovlin::gamedata
