// The objective timers of a running game, derived from the event log and the game clock.
#pragma once

#include "foundation/lang.h"
#include "records/live_client.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::records {

struct Objective {
    enum class Kind { inhibitor, dragon, elder, baron, herald, nexusTurret, baronBuff, elderBuff };
    // What the timer counts down to; `up` has no time.
    enum class State { spawns, leaves, rebuilt, ends, up };

    Kind kind = Kind::dragon;
    QString lane;  // inhibitors only: "top", "mid", "bot" or empty
    State state = State::up;
    double at = 0;  // game seconds; 0 for `up`
    std::optional<bool> ours;

    bool operator==(const Objective&) const = default;

    struct Structure {
        std::optional<QString> team;
        QString lane;
        bool nexus = false;
        bool operator==(const Structure&) const = default;
    };

    struct LabelParts {
        QString name;
        std::optional<bool> ours;
        QString time;
    };

    // Every timer of one reading: `team` is the local player's team, `now` the game clock.
    [[nodiscard]] static std::vector<Objective> timers(const std::vector<LiveClient::Event>& events,
                                                       const std::vector<LiveClient::Player>& players,
                                                       const std::optional<QString>& team, double now);
    // A turret or inhibitor name of the event log.
    [[nodiscard]] static Structure structure(const QString& name);
    [[nodiscard]] static LabelParts labelParts(const Objective& objective, Lang lang, double now);
    [[nodiscard]] static QString label(const Objective& objective, Lang lang, double now);
    // "m:ss" until `at`, rounded up; "0:00" once passed.
    [[nodiscard]] static QString timerText(double at, double now);
};

}  // namespace tovlin::records
