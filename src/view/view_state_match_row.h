// One stored game as a row of a match list, with the game's ten champions.
#pragma once

#include "view/view_state_band.h"
#include "view/view_state_common.h"
#include "view/view_state_recording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

struct MatchRow {
    struct Lineup {
        std::vector<Champ> ours;
        std::vector<Champ> theirs;
        std::int64_t me = 0;
        std::string help;
        std::string spoken;
        TOVLIN_RECORD(ours, theirs, me, help, spoken)
        bool operator==(const Lineup&) const = default;
    };

    std::int64_t game = 0;
    Champ champion;
    std::string result;
    bool win = false;
    std::optional<std::string> position;
    std::optional<std::string> queue;
    OnlyTrue queueNamed;  // the queue id has a name: the compact row shows it only then
    std::optional<std::vector<std::int64_t>> kda;
    std::optional<std::string> ratio;
    std::string cs;
    std::string csRate;
    std::string duration;
    std::vector<Icon> items;
    std::optional<std::string> when;
    bool open = false;
    std::optional<std::string> kp;
    std::optional<std::string> kpHelp;
    std::optional<Lineup> lineup;
    std::optional<std::string> lp;
    std::optional<bool> lpUp;
    std::optional<RowRecording> recording;
    TOVLIN_RECORD(game, champion, result, win, position, queue, queueNamed, kda, ratio, cs, csRate, duration, items, when, open, kp,
                  kpHelp, lineup, lp, lpUp, recording)
    bool operator==(const MatchRow&) const = default;
};

}  // namespace tovlin::view
