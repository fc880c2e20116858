// What our team's scout cards add up to in champion select: the average rank and the groups
// that queued together, and the three texts of the lobby scout the native panel shows too.
#pragma once

#include "foundation/lang.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

struct ScoutFacts {
    std::optional<QString> average;
    std::optional<QString> shortAverage;
    std::vector<QString> premades;
    std::vector<QString> groups;
    QString none;
    bool loading = false;
    std::optional<QString> rank;
    bool operator==(const ScoutFacts&) const = default;
};

struct ScoutLine {
    QString line;
    QString help;
    QString shortLine;
    bool operator==(const ScoutLine&) const = default;
};

// None without a visible card of our team.
[[nodiscard]] std::optional<ScoutFacts> scoutFacts(const model::TovlinModel& model);
[[nodiscard]] ScoutLine scoutLine(const ScoutFacts& facts, Lang lang);

}  // namespace tovlin::shell
