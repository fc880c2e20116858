// Sections of the build page: candidate builds, header, figures, matchups and item tables.
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

// One candidate build; `kind` holds a BuildRow::Kind word.
struct Choice {
    std::string key;
    std::string title;
    std::string sub;
    std::optional<std::string> rate;
    std::optional<std::string> tone;
    bool on = false;
    bool faded = false;
    std::string help;
    std::string kind;
    std::optional<std::string> note;
    std::optional<std::vector<std::string>> players;
    TOVLIN_RECORD(key, title, sub, rate, tone, on, faded, help, kind, note, players)
    bool operator==(const Choice&) const = default;
};

// One of the player's recent games on the champion.
struct OwnGame {
    std::string key;
    std::string when;
    std::optional<Item> keystone;
    std::vector<Item> items;
    bool on = false;
    std::string spoken;  // date, "Win" or "Loss", keystone and items, for assistive tools
    std::string help;
    TOVLIN_RECORD(key, when, keystone, items, on, spoken, help)
    bool operator==(const OwnGame&) const = default;
};

struct Foe {
    std::string key;
    Champ champion;
    std::string title;
    bool on = false;
    TOVLIN_RECORD(key, champion, title, on)
    bool operator==(const Foe&) const = default;
};

struct Header {
    struct Stat {
        std::string value;
        std::string label;
        std::optional<std::string> tone;
        std::optional<double> bar;
        TOVLIN_RECORD(value, label, tone, bar)
        bool operator==(const Stat&) const = default;
    };

    std::optional<std::string> position;
    std::optional<std::string> source;
    std::optional<std::int64_t> tier;
    std::optional<std::string> tierText;
    std::optional<std::string> rest;
    std::vector<Stat> stats;
    std::optional<std::string> offRole;
    std::optional<std::string> focus;
    std::optional<std::string> record;
    TOVLIN_RECORD(position, source, tier, tierText, rest, stats, offRole, focus, record)
    bool operator==(const Header&) const = default;
};

// The champion the build step's header names, made from the pick alone, so it stands while the
// build loads or after its load failed too: the name, the icon, the chips and, in champion
// select, the focus and record lines.
struct PickTitle {
    std::int64_t championId = 0;
    std::string champion;
    std::optional<std::string> icon;
    std::optional<std::string> position;
    std::optional<std::string> source;
    std::optional<std::int64_t> tier;
    std::optional<std::string> tierText;
    std::optional<std::string> rest;
    std::optional<std::string> focus;
    std::optional<std::string> record;
    TOVLIN_RECORD(championId, champion, icon, position, source, tier, tierText, rest, focus, record)
    bool operator==(const PickTitle&) const = default;
};

// The figures of one build section.
struct Numbers {
    std::string rate;
    std::string tone;
    std::string rest;
    TOVLIN_RECORD(rate, tone, rest)
    bool operator==(const Numbers&) const = default;
};

struct Matchups {
    struct Row {
        Champ champion;
        std::string rate;
        std::string tone;
        std::string games;
        TOVLIN_RECORD(champion, rate, tone, games)
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::vector<Row> rows;
    std::optional<std::string> note;
    TOVLIN_RECORD(title, rows, note)
    bool operator==(const Matchups&) const = default;
};

// A titled list the shell may fold.
struct Fold {
    std::string title;
    std::optional<std::string> line;
    std::vector<std::string> rows;
    std::optional<std::vector<bool>> videos;
    TOVLIN_RECORD(title, line, rows, videos)
    bool operator==(const Fold&) const = default;
};

struct Options {
    struct Option {
        Item item;
        std::string rate;
        std::string tone;
        std::string games;
        // The spoken label: name, rate and the counted games ("Zhonya's, 54.2%, 1,234 games").
        std::string spoken;
        TOVLIN_RECORD(item, rate, tone, games, spoken)
        bool operator==(const Option&) const = default;
    };

    std::string title;
    std::vector<Option> rows;
    TOVLIN_RECORD(title, rows)
    bool operator==(const Options&) const = default;
};

struct Augments {
    struct Augment {
        std::int64_t rank = 0;
        std::string name;
        std::string text;
        TOVLIN_RECORD(rank, name, text)
        bool operator==(const Augment&) const = default;
    };

    std::string title;
    std::vector<Augment> rows;
    std::string note;
    std::optional<std::string> failed;
    TOVLIN_RECORD(title, rows, note, failed)
    bool operator==(const Augments&) const = default;
};

// The champion's damage make-up: the parts "magic" and "physical", shares from 0 to 1.
struct Damage {
    struct Part {
        std::string key;
        std::string title;
        double share = 0;
        TOVLIN_RECORD(key, title, share)
        bool operator==(const Part&) const = default;
    };

    std::string label;
    std::vector<Part> parts;
    TOVLIN_RECORD(label, parts)
    bool operator==(const Damage&) const = default;
};

// A core item with its component parts.
struct Core {
    struct Part {
        Item item;
        std::optional<std::string> price;
        TOVLIN_RECORD(item, price)
        bool operator==(const Part&) const = default;
    };

    Item item;
    std::optional<std::string> price;
    std::vector<Part> parts;
    TOVLIN_RECORD(item, price, parts)
    bool operator==(const Core&) const = default;
};

struct MostBuilt {
    struct Row {
        Item item;
        std::string pick;
        TOVLIN_RECORD(item, pick)
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::vector<Row> rows;
    std::string help;
    TOVLIN_RECORD(title, rows, help)
    bool operator==(const MostBuilt&) const = default;
};

}  // namespace tovlin::view
