// The player band (name, recent results, win-rate ring, ranks, masteries, art) and the item
// icon of the match rows.
#pragma once

#include "view/view_state_common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// A missing icon is an empty optional and not an empty text, and the comparison tells the two
// apart.
struct Icon {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> icon;
    TOVLIN_RECORD(id, name, icon)
    bool operator==(const Icon&) const = default;
};

// A band can be partly filled: the lists may be empty and ring and art absent, while the plain
// texts are there even if empty.
struct Band {
    struct Recent {
        bool win = false;
        std::string help;
        std::string letter;
        TOVLIN_RECORD(win, help, letter)
        bool operator==(const Recent&) const = default;
    };

    struct Ring {
        std::string text;
        double share = 0;
        bool win = false;
        std::string help;
        std::string caption;
        bool opens = false;
        TOVLIN_RECORD(text, share, win, help, caption, opens)
        bool operator==(const Ring&) const = default;
    };

    // The three optionals are independent and nothing here ties lp to lpText, so code that sets
    // one has to take care of the other.
    struct Rank {
        std::string title;
        std::string rank;
        std::optional<std::int64_t> lp;
        std::optional<std::string> lpText;
        std::optional<std::string> record;
        TOVLIN_RECORD(title, rank, lp, lpText, record)
        bool operator==(const Rank&) const = default;
    };

    struct Mastery {
        Champ champion;
        std::string badge;
        std::string help;
        TOVLIN_RECORD(champion, badge, help)
        bool operator==(const Mastery&) const = default;
    };

    std::string name;
    std::string subtitle;
    // Lists compare in order, so the same results in another order make two bands unequal.
    std::vector<Recent> recent;
    std::optional<Ring> ring;
    std::vector<Rank> ranks;
    std::string masteryTitle;
    std::vector<Mastery> masteries;
    std::optional<std::string> art;
    TOVLIN_RECORD(name, subtitle, recent, ring, ranks, masteryTitle, masteries, art)
    bool operator==(const Band&) const = default;
};

}  // namespace tovlin::view
