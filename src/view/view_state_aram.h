// ARAM champion select: the player's team, the shared bench and an offer to pick from.
#pragma once

#include "view/view_state_team.h"

namespace tovlin::view {

struct Aram {
    // One champion of the bench or of the offer; the six statistics are set together or not at all.
    struct Benched {
        Champ champion;
        std::string label;
        std::int64_t place = 0;
        std::optional<std::string> art;
        std::optional<std::int64_t> tier;
        std::optional<std::string> tierText;
        std::optional<std::string> rate;
        std::optional<std::string> tone;
        std::optional<double> bar;
        std::optional<std::string> games;
        TOVLIN_RECORD(champion, label, place, art, tier, tierText, rate, tone, bar, games)
        bool operator==(const Benched&) const = default;
    };

    struct Offer {
        std::string title;
        Line hint;
        std::vector<Benched> champions;
        bool picking = false;
        TOVLIN_RECORD(title, hint, champions, picking)
        bool operator==(const Offer&) const = default;
    };

    std::string title;
    std::string map;
    Team team;
    std::string benchTitle;
    Line hint;
    std::vector<Benched> bench;
    bool swapping = false;
    std::optional<Offer> offer;
    std::optional<bool> benchWaiting;
    std::optional<std::string> statsTitle;  // over the pick's ARAM figures, while a build is shown
    TOVLIN_RECORD(title, map, team, benchTitle, hint, bench, swapping, offer, benchWaiting, statsTitle)
    bool operator==(const Aram&) const = default;
};

}  // namespace tovlin::view
