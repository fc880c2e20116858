// Records shared by the game, draft and summary pages: the lane matchup and the honor ballot.
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

struct Matchup {
    struct Fact {
        std::string label;
        std::string value;
        Tint tint = Tint::mist;
        TOVLIN_RECORD(label, value, tint)
        bool operator==(const Fact&) const = default;
    };

    // The bot-lane opponent's block.
    struct Bot {
        Champ champion;
        std::string title;
        std::string tipsTitle;
        std::vector<std::string> tips;
        TOVLIN_RECORD(champion, title, tipsTitle, tips)
        bool operator==(const Bot&) const = default;
    };

    // How the player's pick fares against the lane opponent: both champions, the pick's win
    // rate (as a fraction and as a percent), the opponent's, and the line under the bar.
    struct Versus {
        Champ ours;
        Champ theirs;
        double winRate = 0;
        std::string ourRate;
        std::string theirRate;
        std::string tone;
        std::string line;
        TOVLIN_RECORD(ours, theirs, winRate, ourRate, theirRate, tone, line)
        bool operator==(const Versus&) const = default;
    };

    std::string title;
    std::optional<Champ> opponent;
    std::optional<std::string> caption;
    std::optional<std::string> against;
    std::optional<std::string> againstRate;  // the percent part of `against`
    std::optional<std::string> tone;
    std::optional<Versus> bar;
    std::vector<Fact> facts;
    std::optional<std::string> tip;
    std::optional<std::string> tipTag;
    std::optional<std::string> tipsTitle;
    std::vector<std::string> tips;
    std::optional<Bot> bot;
    std::optional<std::string> tipHelp;
    TOVLIN_RECORD(title, opponent, caption, against, againstRate, tone, bar, facts, tip, tipTag, tipsTitle, tips, bot,
                  tipHelp)
    bool operator==(const Matchup&) const = default;
};

// The lane opponent in one line: the icon, "Matchup vs …", then the pick's win share and the
// games against him while the build's counters know him.
struct LaneRow {
    Champ opponent;
    std::string title;
    std::optional<std::string> rate;
    std::optional<std::string> games;
    TOVLIN_RECORD(opponent, title, rate, games)
    bool operator==(const LaneRow&) const = default;
};

struct Honor {
    struct Ally {
        Champ champion;
        std::string label;
        bool done = false;
        TOVLIN_RECORD(champion, label, done)
        bool operator==(const Ally&) const = default;
    };

    std::string title;
    std::string sub;
    std::vector<Ally> allies;
    std::string doneLabel;
    bool open = false;
    std::optional<std::int64_t> busy;
    std::optional<std::string> line;
    TOVLIN_RECORD(title, sub, allies, doneLabel, open, busy, line)
    bool operator==(const Honor&) const = default;
};

}  // namespace tovlin::view
