// One recommended build: the build card, the apply block and the rune page with its editor.
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

// The build card of one champion.
struct Build {
    std::string champion;
    std::optional<std::string> icon;
    std::vector<std::string> caption;
    Item keystone;
    std::string primaryStyle;
    std::vector<Item> primaryRunes;
    std::string secondaryStyle;
    std::vector<Item> secondaryRunes;
    std::vector<Item> shards;
    std::vector<Item> spells;
    std::vector<Item> starter;
    std::vector<Item> core;
    std::optional<Item> boots;
    std::vector<std::string> skillStart;
    std::vector<std::string> skillMax;
    std::vector<std::string> levels;
    std::optional<std::string> standIn;
    std::vector<std::string> art;
    std::string position;   // the build's position word, empty without one
    std::string statsLine;  // "OP.GG · N games · P win rate", empty without games
    TOVLIN_RECORD(champion, icon, caption, keystone, primaryStyle, primaryRunes, secondaryStyle, secondaryRunes,
                  shards, spells, starter, core, boots, skillStart, skillMax, levels, standIn, art, position, statsLine)
    bool operator==(const Build&) const = default;
};

// The block that writes a build into the League client.
struct Apply {
    // One tick box; `key` names the Boolean setting it shows and toggles.
    struct Check {
        std::string key;
        std::string title;
        bool on = false;
        bool enabled = false;
        TOVLIN_RECORD(key, title, on, enabled)
        bool operator==(const Check&) const = default;
    };

    struct PagesFull {
        std::string text;
        std::string overwrite;
        std::string cancel;
        TOVLIN_RECORD(text, overwrite, cancel)
        bool operator==(const PagesFull&) const = default;
    };

    std::vector<Check> checks;
    std::string state;  // "idle", "applying", "applied", "pagesFull", "declined" or "failed"
    std::optional<std::string> button;
    bool primary = false;
    bool enabled = false;
    std::optional<std::string> help;
    std::optional<Line> applied;
    std::optional<std::string> failed;
    std::optional<PagesFull> pagesFull;
    TOVLIN_RECORD(checks, state, button, primary, enabled, help, applied, failed, pagesFull)
    bool operator==(const Apply&) const = default;
};

// The rune page of the pick, as trees of cells.
struct Runes {
    struct Rune {
        std::string name;
        std::string text;
        std::optional<std::string> icon;
        bool on = false;
        std::int64_t id = 0;
        OnlyTrue open;
        OnlyTrue recommended;
        std::optional<Source> source;
        std::optional<std::string> note;
        TOVLIN_RECORD(name, text, icon, on, id, open, recommended, source, note)
        bool operator==(const Rune&) const = default;
    };

    struct Tree {
        std::string name;
        std::vector<std::vector<Rune>> rows;
        TOVLIN_RECORD(name, rows)
        bool operator==(const Tree&) const = default;
    };

    struct Edit {
        std::vector<Labeled> primaryTrees;  // keys are tree ids as decimal text
        std::vector<Labeled> secondaryTrees;
        std::string help;
        std::string treeHelp;
        std::optional<std::string> edited;
        std::optional<std::string> reset;
        std::optional<std::string> resetHelp;
        TOVLIN_RECORD(primaryTrees, secondaryTrees, help, treeHelp, edited, reset, resetHelp)
        bool operator==(const Edit&) const = default;
    };

    Tree primary;
    Tree secondary;
    std::string shardsTitle;
    std::vector<std::vector<Rune>> shards;
    std::optional<Edit> edit;
    TOVLIN_RECORD(primary, secondary, shardsTitle, shards, edit)
    bool operator==(const Runes&) const = default;
};

}  // namespace tovlin::view
