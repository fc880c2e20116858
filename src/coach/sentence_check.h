// Dropping the sentences of overview words and answers that quote counts or numbers the facts
// text does not hold.
#pragma once

#include "coach/facts.h"
#include "coach/overview.h"

#include <QString>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::coach::check {

struct Pair {
    long long a = 0;  // the part, 3 in "3 of 5"
    long long b = 0;  // the whole
    auto operator<=>(const Pair&) const = default;
};

struct Held {
    Facts facts;  // the text, its numbers, a duration of 3600 s
    std::set<Pair> pairs;
};

[[nodiscard]] std::pair<Words, int> checkWords(const Words& words, const QString& factsText,
                                               std::optional<std::size_t> lineLimit);
[[nodiscard]] std::pair<std::vector<QString>, int> checkAnswer(const std::vector<QString>& paragraphs,
                                                              const QString& factsText);
[[nodiscard]] Held held(const QString& factsText);
// The pairs found, and the text left once they are taken out.
[[nodiscard]] std::pair<std::vector<Pair>, QString> pairs(const QString& text);
[[nodiscard]] std::vector<QString> sentences(const QString& text);
[[nodiscard]] QString cleanText(const QString& text, const Held& held, int& removed);

}  // namespace tovlin::coach::check
