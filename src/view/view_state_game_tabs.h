// The rating and damage tabs of an opened game, with the notes box of the rating tab.
#pragma once

#include "view/view_state_common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// Plain value records for two tabs of an opened game, with `RatingTab` and `DamageTab` as the
// roots and their parts nested inside and held by value. Equality is defaulted at each level, so
// one changed text deep in a tab makes the whole tab compare unequal. A new field joins that
// comparison by itself, but has to be added to its struct's `TOVLIN_RECORD` list by hand.
struct Notes {
    struct Field {
        std::string key;  // "champion" or "matchup"
        std::string label;
        std::string text;
        TOVLIN_RECORD(key, label, text)
        bool operator==(const Field&) const = default;
    };

    std::string title;
    std::string placeholder;
    std::vector<Field> fields;
    std::string local;
    std::int64_t max = 0;
    TOVLIN_RECORD(title, placeholder, fields, local, max)
    bool operator==(const Notes&) const = default;
};

// The nested `Row` and `Focus` hide the namespace's own types of those names within this struct,
// so `rows` and `focus` hold the nested ones.
struct RatingTab {
    struct Best {
        std::string title;
        std::optional<Champ> champion;
        std::string text;
        TOVLIN_RECORD(title, champion, text)
        bool operator==(const Best&) const = default;
    };
    struct Row {
        std::string title;
        std::string measure;
        std::int64_t score = 0;
        // Absent means there is no median to compare with, which differs from a median of 0;
        // `score` has no such state and starts at 0.
        std::optional<std::int64_t> median;
        std::optional<std::string> delta;
        // Three states: absent, true and false. Testing the optional itself only tells whether a
        // value is there, so a held false also passes `if (up)`; read the value after that check.
        std::optional<bool> up;
        TOVLIN_RECORD(title, measure, score, median, delta, up)
        bool operator==(const Row&) const = default;
    };
    struct Focus {
        std::string title;
        std::string score;
        std::optional<std::string> sentence;
        std::optional<std::string> options;
        TOVLIN_RECORD(title, score, sentence, options)
        bool operator==(const Focus&) const = default;
    };

    std::string title;
    std::string sub;
    std::string how;
    std::vector<Labeled> howRows;
    std::string howGeneral;
    std::string place;
    std::string placeSub;
    std::vector<Best> best;
    std::vector<Row> rows;
    std::string legend;
    std::string focusTitle;
    std::string focusFrom;
    std::optional<std::string> focusNone;
    std::vector<Focus> focus;
    std::optional<Notes> notes;
    TOVLIN_RECORD(title, sub, how, howRows, howGeneral, place, placeSub, best, rows, legend, focusTitle, focusFrom,
                  focusNone, focus, notes)
    bool operator==(const RatingTab&) const = default;
};

struct DamageTab {
    struct Part {
        std::string kind;  // "magic", "physical" or "true"
        std::string title;
        double landed = 0;              // share of the side's scale
        // On the same scale as `landed`, so the two can be subtracted: 0.6 before and 0.4 landed
        // means resistances took 0.2 of the scale.
        std::optional<double> before;   // the same, before resistances; none for true damage
        std::string text;
        TOVLIN_RECORD(kind, title, landed, before, text)
        bool operator==(const Part&) const = default;
    };
    struct Side {
        std::string title;
        std::vector<Part> parts;
        std::string took;
        TOVLIN_RECORD(title, parts, took)
        bool operator==(const Side&) const = default;
    };
    struct Enemy {
        Champ champion;
        std::string title;
        std::string resist;
        // A fraction, not a percent: 0.35 stands for 35 percent. The type accepts any double, so
        // whoever fills it keeps the range.
        double blocked = 0;  // 0 to 1
        std::string text;
        TOVLIN_RECORD(champion, title, resist, blocked, text)
        bool operator==(const Enemy&) const = default;
    };
    struct Rune {
        Item rune;
        std::string text;
        std::optional<std::string> median;
        std::optional<std::string> delta;
        std::optional<bool> up;
        TOVLIN_RECORD(rune, text, median, delta, up)
        bool operator==(const Rune&) const = default;
    };

    std::optional<std::string> none;
    std::string title;
    std::string sub;
    // An absent side is not the same as a side whose `parts` are empty, and the two compare
    // unequal.
    std::optional<Side> dealt;
    std::string legend;
    std::string byEnemy;
    std::vector<Enemy> enemies;
    std::optional<Side> taken;
    std::string runesTitle;
    std::string styles;
    std::vector<Rune> runes;
    std::string runesNote;
    TOVLIN_RECORD(none, title, sub, dealt, legend, byEnemy, enemies, taken, runesTitle, styles, runes, runesNote)
    bool operator==(const DamageTab&) const = default;
};

}  // namespace tovlin::view
