// Holding a review against its game's facts: findings, and the review without discredited moments.
#pragma once

#include "coach/facts.h"
#include "coach/review.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::coach::check {

struct Issue {
    enum class Kind { clock, unanchored, order, duplicate, number, champion, count };
    Kind kind = Kind::count;
    std::optional<int> moment;  // index in the review's moments as given
    bool operator==(const Issue&) const = default;
};

// Champion id to the names under which it may be written.
using ChampionNames = std::map<int, std::vector<QString>>;

[[nodiscard]] std::pair<Review, std::vector<Issue>> check(const Review& review, const Facts& facts,
                                                          const ChampionNames& names, bool framed);
[[nodiscard]] std::vector<Issue> findIssues(const Review& review, const Facts& facts, const ChampionNames& names,
                                            bool framed);
[[nodiscard]] std::optional<double> clockSeconds(const QString& time);
[[nodiscard]] bool mentionsOtherChampion(const QString& text, const std::vector<QString>& names);
[[nodiscard]] bool mentions(const QString& name, const QString& text);

}  // namespace tovlin::coach::check

TOVLIN_ENUM_WORDS(tovlin::coach::check::Issue::Kind, {tovlin::coach::check::Issue::Kind::clock, "clock"},
                  {tovlin::coach::check::Issue::Kind::unanchored, "unanchored"},
                  {tovlin::coach::check::Issue::Kind::order, "order"},
                  {tovlin::coach::check::Issue::Kind::duplicate, "duplicate"},
                  {tovlin::coach::check::Issue::Kind::number, "number"},
                  {tovlin::coach::check::Issue::Kind::champion, "champion"},
                  {tovlin::coach::check::Issue::Kind::count, "count"});
