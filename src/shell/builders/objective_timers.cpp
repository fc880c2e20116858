/*
 * Orders objectives for display and turns them into labelled rows. objectiveTimerRows works on the
 * sorted copy from objectiveTimers, so the caller's list keeps its order, and adds the kind word
 * and the label for each row.
 */
#include "shell/builders/objective_timers.h"

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

std::vector<records::Objective> objectiveTimers(const std::vector<records::Objective>& objectives) {
    using State = records::Objective::State;
    std::vector<records::Objective> sorted = objectives;
    // An objective that is up ranks as -1, ahead of a time of 0 or later, and its stored time is
    // ignored.
    const auto key = [](const records::Objective& o) { return o.state == State::up ? -1.0 : o.at; };
    // A time that is not a number sorts last instead of breaking the ordering.
    const auto before = [&](const records::Objective& a, const records::Objective& b) {
        const double ka = key(a), kb = key(b);
        // Two times that are not numbers count as equal, which the sort requires.
        if (std::isnan(kb)) return !std::isnan(ka);
        return ka < kb;
    };
    std::stable_sort(sorted.begin(), sorted.end(), before);
    return sorted;
}

std::string objectiveKindWord(records::Objective::Kind kind) {
    using Kind = records::Objective::Kind;
    switch (kind) {
    case Kind::inhibitor: return "inhibitor";
    case Kind::dragon: return "dragon";
    case Kind::elder: return "elder";
    case Kind::baron: return "baron";
    case Kind::herald: return "herald";
    case Kind::nexusTurret: return "nexusTurret";
    case Kind::baronBuff: return "baronBuff";
    case Kind::elderBuff: return "elderBuff";
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

std::vector<view::Timer> objectiveTimerRows(const std::vector<records::Objective>& objectives, Lang lang,
                                            double now) {
    std::vector<view::Timer> rows;
    for (const records::Objective& objective : objectiveTimers(objectives))
        rows.push_back(view::Timer{objectiveKindWord(objective.kind),
                                   records::Objective::label(objective, lang, now).toStdString()});
    return rows;
}

}  // namespace tovlin::shell
