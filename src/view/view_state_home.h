// The live page while the client runs and no step applies.
#pragma once

#include "view/view_state_lists.h"
#include "view/view_state_band.h"
#include "view/view_state_match_row.h"

namespace tovlin::view {

struct Focus {
    std::string title;
    std::optional<std::string> area;
    std::optional<std::string> line;
    std::optional<std::string> empty;
    std::optional<std::string> link;
    TOVLIN_RECORD(title, area, line, empty, link)
    bool operator==(const Focus&) const = default;
};

struct Picks {
    struct Lane {
        std::string lane;
        std::string title;
        std::vector<Champ> champions;
        std::string spoken;  // the line as one element: the lane, then the champions' names
        TOVLIN_RECORD(lane, title, champions, spoken)
        bool operator==(const Lane&) const = default;
    };

    std::string title;
    std::optional<std::string> hint;
    std::optional<std::string> none;
    std::vector<Lane> lanes;
    TOVLIN_RECORD(title, hint, none, lanes)
    bool operator==(const Picks&) const = default;
};

struct Recent {
    std::string title;
    std::vector<MatchRow> rows;
    TOVLIN_RECORD(title, rows)
    bool operator==(const Recent&) const = default;
};

struct Home {
    std::string title;
    std::string hint;
    List meta;
    std::optional<Band> band;
    std::optional<Focus> focus;
    std::optional<Picks> picks;
    std::optional<Recent> recent;
    std::optional<std::string> art;  // the splash of the champion the page is about
    TOVLIN_RECORD(title, hint, meta, band, focus, picks, recent, art)
    bool operator==(const Home&) const = default;
};

}  // namespace tovlin::view
