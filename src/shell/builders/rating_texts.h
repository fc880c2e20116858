// Small texts of an opened game's rating and damage tabs: a points difference with its arrow,
// the number texts of the rating measures, the median line, the worded review facts and the
// practice tips of a fact.
#pragma once

#include "foundation/lang.h"
#include "records/match_detail.h"
#include "records/rating.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "▲ 7" (up), "▼ 3" (down) or "= 0" (no direction); plain digits.
[[nodiscard]] std::pair<QString, std::optional<bool>> pointsDelta(std::int64_t difference);
// Two fraction digits for vision, one for every other area.
[[nodiscard]] QString measureDecimalText(records::Rating::Area area, Lang lang, double value);
// None without a median; else "your median: …" with the given text, or the median without digits.
[[nodiscard]] QStringList yourMedianLines(const std::optional<double>& median, const std::optional<QString>& text,
                                          Lang lang);
// The sentence of one review fact of the game.
[[nodiscard]] QString ratingSentences(const model::TovlinModel& model, const records::Review::Fact& fact,
                                      const records::MatchDetail& detail);
[[nodiscard]] QString focusOptionsText(const records::Review::Fact& fact, Lang lang);

}  // namespace tovlin::shell
