// The champions page: the champion browser (list, grid or meta table) and the page of one
// champion beside it.
#pragma once

#include "view/view_state_build_page.h"
#include "view/view_state_common.h"
#include "view/view_state_match.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// Adds a champion to, or removes it from, the pick list of one lane.
struct ListToggle {
    std::string title;
    std::string lane;
    bool on = false;
    bool enabled = false;
    std::optional<std::string> help;  // only while `on`
    // The defaulted == compares all data members, whatever this list names. A field added to the
    // struct but left out here would make two values unequal although their records name the same
    // fields, so extend both together. The same holds for the other records below.
    TOVLIN_RECORD(title, lane, on, enabled, help)
    bool operator==(const ListToggle&) const = default;
};

// One class filter, keyed by the English class tag.
struct ClassCheck {
    // `key` stays the English tag while `title` carries the shown text. Match filters and clicks
    // on `key`, since a translated title would not compare equal to the tag.
    std::string key;
    std::string title;
    bool on = false;
    TOVLIN_RECORD(key, title, on)
    bool operator==(const ClassCheck&) const = default;
};

// One champion card or line of the browser.
struct ChampRow {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> icon;
    // Starts true, unlike `owned` in the skin records below, so a row whose ownership was not
    // filled in counts as owned. A champion the player lacks has to be set to false explicitly.
    bool owned = true;
    bool chosen = false;
    // Absent is not the same as 0: an empty optional and one holding 0 compare unequal. The number
    // and `tierText` are separate optionals, so set or clear them together.
    std::optional<std::int64_t> tier;
    std::optional<std::string> tierText;
    std::optional<std::string> mastery;
    std::optional<std::string> win;
    std::optional<std::string> tone;
    std::optional<std::string> pick;
    std::optional<std::string> mark;
    // An empty optional means there is no bar, while 0.0 is a bar with a value of zero. Testing
    // the number for zero instead of the optional for presence would merge the two cases.
    std::optional<double> bar;
    std::optional<Tint> markTint;
    std::optional<ListToggle> menu;
    std::optional<std::string> games;
    std::optional<double> cardBar;  // the hover card's win bar, in grid view
    TOVLIN_RECORD(id, name, icon, owned, chosen, tier, tierText, mastery, win, tone, pick, mark, bar, markTint, menu,
                  games, cardBar)
    bool operator==(const ChampRow&) const = default;
};

// Both `title` and `tier` may be absent, so an ungrouped browser fits in a single section with
// rows alone, and a section grouped by something other than tier can have a title without a tier.
struct ChampSection {
    std::vector<ChampRow> rows;
    std::optional<std::string> title;
    std::optional<std::int64_t> tier;
    TOVLIN_RECORD(rows, title, tier)
    bool operator==(const ChampSection&) const = default;
};

// The footer of the champions left out of the sections.
struct Rare {
    std::string text;
    // Test this optional, not whether `rows` is empty, to learn if the champions are hidden.
    // `text` is a plain member and so is there in both states.
    std::optional<std::string> show;  // while the rows are hidden
    std::vector<ChampRow> rows;
    TOVLIN_RECORD(text, show, rows)
    bool operator==(const Rare&) const = default;
};

// The player's own pool of a lane: suggested meta champions, then the graded champions and
// those with too few games for a grade.
struct Personal {
    // Tier and text are plain members here, unlike in ChampRow, so a suggestion has no way to say
    // that its tier is unknown: leaving them unset gives 0 and an empty text.
    struct Fit {
        Champ champion;
        std::int64_t tier = 0;
        std::string tierText;
        std::string reason;
        std::optional<ListToggle> menu;
        TOVLIN_RECORD(champion, tier, tierText, reason, menu)
        bool operator==(const Fit&) const = default;
    };
    // One type serves both `rows` and `few`. A graded champion fills `place`, `letter` and
    // `letterTier`; one with too few games can leave them empty and still show its win rate, games
    // and KDA.
    struct Row {
        Champ champion;
        std::string win;
        std::string tone;
        // Keep this finite. A rate worked out as 0.0 wins / 0.0 games is NaN, which is unequal to
        // itself, so the defaulted == would call the row changed even against its own copy.
        double winBar = 0;
        std::string games;
        std::string kda;
        bool chosen = false;
        std::optional<std::int64_t> place;
        std::optional<std::string> letter;
        std::optional<std::int64_t> letterTier;
        std::optional<ListToggle> menu;
        TOVLIN_RECORD(champion, win, tone, winBar, games, kda, chosen, place, letter, letterTier, menu)
        bool operator==(const Row&) const = default;
    };
    std::string fitTitle;
    std::vector<Fit> fit;
    std::optional<std::string> fitNote;
    std::optional<std::string> fitEmpty;
    std::vector<std::string> heads;
    std::vector<Row> rows;
    std::string fewTitle;
    // Kept apart from `rows` rather than flagged inside it. A champion that gains enough games
    // therefore moves from this vector to the other and gets its grade fields filled, and it
    // should not stand in both.
    std::vector<Row> few;
    std::optional<std::string> empty;
    TOVLIN_RECORD(fitTitle, fit, fitNote, fitEmpty, heads, rows, fewTitle, few, empty)
    bool operator==(const Personal&) const = default;
};

// The meta tier table of one lane.
struct MetaTable {
    struct Head {
        std::string title;
        bool sorted = false;
        // Optional because a column may have nothing to sort by. Check it before treating a
        // heading as a sort button; the headings of the matchups tab have a plain `key` instead.
        std::optional<std::string> key;
        std::optional<std::string> help;
        TOVLIN_RECORD(title, sorted, key, help)
        bool operator==(const Head&) const = default;
    };
    struct Row {
        std::int64_t rank = 0;
        Champ champion;
        std::string classes;
        std::int64_t tier = 0;
        std::string tierText;
        // Win, pick and ban travel twice, as formatted text and as a number for the bar, so that
        // the text need not be parsed back. Fill both from the same figure, or the bar and the
        // words beside it will disagree.
        std::string win;
        std::string tone;
        double winBar = 0;
        std::string pick;
        double pickBar = 0;
        std::string ban;
        double banBar = 0;
        std::string games;
        std::string moved;
        // The initializer matters: an enum member without one would hold an indeterminate value in
        // a default-initialized row, and comparing it would be undefined. A row without a known
        // movement stays quiet.
        Tint movedTint = Tint::quiet;
        bool chosen = false;
        std::optional<std::string> mastery;
        std::optional<ListToggle> menu;
        TOVLIN_RECORD(rank, champion, classes, tier, tierText, win, tone, winBar, pick, pickBar, ban, banBar, games,
                      moved, movedTint, chosen, mastery, menu)
        bool operator==(const Row&) const = default;
    };
    // Has the same shape as ChampSection but holds table rows, so the meta table can be split by
    // tier, or kept whole as one group without title and tier.
    struct Group {
        std::vector<Row> rows;
        std::optional<std::string> title;
        std::optional<std::int64_t> tier;
        TOVLIN_RECORD(rows, title, tier)
        bool operator==(const Group&) const = default;
    };

    std::string lane;
    std::string title;
    // The offered choices and the current one are separate fields here, and likewise for
    // positions, groups, views, lanes, modes and tabs elsewhere. Nothing in the types checks that
    // the current value is among the choices, so change both in the same step when the offer
    // shrinks.
    std::vector<Labeled> sources;
    std::string source;
    std::vector<Head> heads;
    std::vector<Group> groups;
    // The player's pool sits inside the lane's table, so it goes away with the table and belongs
    // to the same `lane`. Its own `empty` text is independent of the table's.
    std::optional<Personal> mine;
    std::optional<std::string> movedHelp;
    OnlyTrue noMastery;
    std::optional<std::string> empty;  // why the table cannot be filled
    TOVLIN_RECORD(lane, title, sources, source, heads, groups, mine, movedHelp, noMastery, empty)
    bool operator==(const MetaTable&) const = default;
};

// The champion browser.
struct ChampionList {
    // The typed text is part of the record and of ==, so one more letter makes the list unequal to
    // the former one even when the same champions remain.
    std::string search;
    std::string searchHint;
    std::vector<Labeled> positions;
    std::string position;
    std::string filtersTitle;
    std::vector<ClassCheck> classes;
    // Stored rather than counted on reading. Nothing here ties it to the number of `classes`
    // entries with `on` set, so update it whenever a filter changes.
    std::int64_t filterCount = 0;
    std::string clear;
    std::string groupTitle;
    std::vector<Labeled> groups;
    std::string group;
    std::vector<Labeled> views;
    std::string view;
    std::string count;
    // A plain vector, so it is present even in the table view, where it may be empty. Read `view`
    // or the presence of `table` to choose the layout, not the emptiness of this list.
    std::vector<ChampSection> sections;
    std::optional<std::string> empty;
    std::optional<Rare> rare;
    std::optional<MetaTable> table;
    std::optional<std::string> searchHelp;
    std::optional<std::string> cardWin;
    std::optional<std::string> notOwned;
    TOVLIN_RECORD(search, searchHint, positions, position, filtersTitle, classes, filterCount, clear, groupTitle, groups,
                  group, views, view, count, sections, empty, rare, table, searchHelp, cardWin, notOwned)
    bool operator==(const ChampionList&) const = default;
};

// The synergies tab: partner champions of one lane in games together.
struct ChampionSynergies {
    struct Row {
        Champ champion;
        std::string games;
        std::string rate;
        std::string tone;
        // The rate is still given when the sample is small; this flag lets it be shown with less
        // weight. The flag is needed because `games` is formatted text and cannot be compared with
        // a threshold.
        bool few = false;
        std::optional<std::int64_t> tier;
        std::optional<std::string> tierText;
        TOVLIN_RECORD(champion, games, rate, tone, few, tier, tierText)
        bool operator==(const Row&) const = default;
    };
    std::string title;
    std::string caption;
    std::vector<Labeled> lanes;
    std::string lane;
    std::vector<Row> rows;
    std::string note;
    // Separate from `loading` and from `rows`, so an empty list can be told apart: still loading,
    // failed with a message, or loaded with no partners.
    std::optional<std::string> failed;
    OnlyTrue loading;
    TOVLIN_RECORD(title, caption, lanes, lane, rows, note, failed, loading)
    bool operator==(const ChampionSynergies&) const = default;
};

// The matchups tab: the opponents table and the guide of the chosen opponent.
struct ChampionMatchups {
    struct Head {
        std::string title;
        std::string key;
        bool sorted = false;
        TOVLIN_RECORD(title, key, sorted)
        bool operator==(const Head&) const = default;
    };
    struct Row {
        Champ champion;
        std::string rate;
        std::string tone;
        std::string games;
        // Marks the opponent whose guide is shown. The struct does not limit this to one row, so
        // choosing another opponent means clearing the old mark, setting the new one and replacing
        // `guide` together.
        bool on = false;
        TOVLIN_RECORD(champion, rate, tone, games, on)
        bool operator==(const Row&) const = default;
    };
    // One block of the build recommended in the matchup.
    struct Part {
        std::string title;
        std::vector<Item> items;
        std::optional<std::string> games;
        TOVLIN_RECORD(title, items, games)
        bool operator==(const Part&) const = default;
    };
    // Repeats the champion and figures of the opponent's row, so the head of the guide can stand
    // without a search through `rows` and while the rest is loading or has failed.
    struct Guide {
        std::string title;
        Champ champion;
        std::string rate;
        std::string tone;
        std::string games;
        // The type comes from the Matchup record used by the build page, so a change to Fact
        // reaches both places.
        std::vector<Matchup::Fact> facts;
        std::optional<std::string> tip;
        std::optional<std::string> tipTag;
        std::optional<std::string> tipHelp;
        std::optional<std::string> failed;
        OnlyTrue loading;
        std::optional<std::string> partsTitle;
        std::vector<Part> parts;
        std::optional<std::string> skillTitle;
        std::vector<std::string> skillMax;
        TOVLIN_RECORD(title, champion, rate, tone, games, facts, tip, tipTag, tipHelp, failed, loading, partsTitle, parts,
                      skillTitle, skillMax)
        bool operator==(const Guide&) const = default;
    };
    std::string title;
    std::string opponent;
    std::vector<Head> heads;
    std::vector<Row> rows;
    std::string note;
    std::optional<Guide> guide;
    TOVLIN_RECORD(title, opponent, heads, rows, note, guide)
    bool operator==(const ChampionMatchups&) const = default;
};

// The skins tab: the gallery of base skins, or one skin opened large.
struct ChampionSkins {
    // Declared before Skin and Big because both hold vectors of it, and a member declaration can
    // only name a type already seen. The gallery leaves `image` empty; `color` can be absent in
    // either view.
    struct Chroma {
        std::string name;
        bool owned = false;
        std::optional<std::string> color;  // "#RRGGBB"
        std::optional<std::string> image;  // large view only
        TOVLIN_RECORD(name, owned, color, image)
        bool operator==(const Chroma&) const = default;
    };
    struct Skin {
        std::int64_t number = 0;
        std::string name;
        std::optional<std::string> art;
        bool favourite = false;
        bool owned = false;
        bool shown = false;
        std::vector<Chroma> chromas;
        std::optional<std::string> chromasLabel;
        TOVLIN_RECORD(number, name, art, favourite, owned, shown, chromas, chromasLabel)
        bool operator==(const Skin&) const = default;
    };
    struct Big {
        std::int64_t number = 0;
        std::string name;
        std::optional<std::string> splash;
        std::string place;
        // These are integers of the same type as `number`, naming the neighbours directly, so
        // stepping through the skins needs no search in the gallery. The members of the same name
        // in ChampionSkins are texts.
        std::int64_t previous = 0;
        std::int64_t next = 0;
        bool favourite = false;
        bool owned = false;
        std::optional<std::string> rarity;
        std::vector<Chroma> chromas;
        TOVLIN_RECORD(number, name, splash, place, previous, next, favourite, owned, rarity, chromas)
        bool operator==(const Big&) const = default;
    };
    std::vector<Skin> skins;
    std::optional<Big> big;
    std::string title;
    // From here on the names repeat those inside Skin and Big with another meaning: `skin.owned`
    // is a bool about one skin, while this level's `owned` is a string shared by the whole tab.
    std::string favourite;
    std::string owned;
    std::string previous;
    std::string next;
    TOVLIN_RECORD(skins, big, title, favourite, owned, previous, next)
    bool operator==(const ChampionSkins&) const = default;
};

// The ARAM augments tab: popular augments, similar champions and the patch's item changes.
struct ChampionAugments {
    // Has the same three fields as Augments::Augment of the build page, but C++ treats them as
    // unrelated types, so passing a row from one to the other takes a field-by-field copy.
    struct Augment {
        std::int64_t rank = 0;
        std::string name;
        std::string text;
        TOVLIN_RECORD(rank, name, text)
        bool operator==(const Augment&) const = default;
    };
    struct Similar {
        Champ champion;
        std::string classes;
        TOVLIN_RECORD(champion, classes)
        bool operator==(const Similar&) const = default;
    };
    struct ItemRow {
        // An item stored in the type otherwise used for champions. Code that handles a Champ in
        // general must not assume that its id names a champion.
        Champ item;
        std::vector<std::string> lines;
        std::optional<std::string> cost;
        TOVLIN_RECORD(item, lines, cost)
        bool operator==(const ItemRow&) const = default;
    };
    std::string title;
    std::string note;
    std::vector<Augment> rows;
    std::string similarTitle;
    std::string similarSub;
    std::vector<Similar> similar;
    std::optional<std::string> failed;
    OnlyTrue loading;
    std::optional<std::string> itemsTitle;
    std::vector<ItemRow> items;
    std::optional<std::string> itemsNotes;
    std::optional<std::string> itemsNotesHelp;  // the article's address, the link's help
    // Apart from `failed`, so the item changes can be unavailable while the augments are shown,
    // and the other way round.
    std::optional<std::string> itemsOffline;
    TOVLIN_RECORD(title, note, rows, similarTitle, similarSub, similar, failed, loading, itemsTitle, items, itemsNotes,
                  itemsNotesHelp, itemsOffline)
    bool operator==(const ChampionAugments&) const = default;
};

// The page of one champion.
struct ChampionPage {
    struct Chip {
        std::string lane;
        std::string title;
        std::int64_t tier = 0;
        std::string tierText;
        bool on = false;
        std::string name;  // the lane's whole name, for the reader
        TOVLIN_RECORD(lane, title, tier, tierText, on, name)
        bool operator==(const Chip&) const = default;
    };
    struct Stat {
        std::string value;
        std::string caption;
        std::optional<double> bar;
        std::optional<std::string> tone;
        TOVLIN_RECORD(value, caption, bar, tone)
        bool operator==(const Stat&) const = default;
    };
    struct Change {
        std::string label;
        std::string before;
        std::string after;
        // Has three states: better, worse, or no verdict. `if (change.better)` only tests presence
        // and is true for a worse change too, so read the value as well. The verdict cannot be
        // taken from the texts: a cooldown going from 12 to 10 is better although the number fell,
        // while damage going from 12 to 10 is worse.
        std::optional<bool> better;
        TOVLIN_RECORD(label, before, after, better)
        bool operator==(const Change&) const = default;
    };
    struct Number {
        std::string label;
        std::string value;
        TOVLIN_RECORD(label, value)
        bool operator==(const Number&) const = default;
    };
    struct Ability {
        std::string key;
        std::string name;
        std::string text;
        std::string label;
        std::vector<Number> numbers;
        // Icon and video are independent, so an ability may have its text and numbers with neither
        // picture nor clip.
        std::optional<std::string> icon;
        std::optional<std::string> video;
        TOVLIN_RECORD(key, name, text, label, numbers, icon, video)
        bool operator==(const Ability&) const = default;
    };
    struct Tips {
        std::string title;
        std::vector<std::string> rows;
        TOVLIN_RECORD(title, rows)
        bool operator==(const Tips&) const = default;
    };
    // The player's own record against the champion's lane opponents.
    struct Records {
        struct Row {
            Champ champion;
            std::string record;
            TOVLIN_RECORD(champion, record)
            bool operator==(const Row&) const = default;
        };
        std::string title;
        std::vector<Row> rows;
        std::string note;
        TOVLIN_RECORD(title, rows, note)
        bool operator==(const Records&) const = default;
    };

    std::int64_t id = 0;
    std::string name;
    std::string title;
    std::vector<std::string> roles;
    std::vector<Labeled> modes;
    std::string mode;
    std::vector<Chip> chips;
    std::vector<Stat> stats;
    std::vector<Labeled> tabs;
    std::string tab;
    std::optional<std::string> changesTitle;
    std::vector<Change> changes;
    std::vector<Ability> abilities;
    std::string loreTitle;
    std::string lore;
    std::vector<Tips> tips;
    std::optional<std::string> art;
    std::optional<std::string> difficulty;
    std::optional<std::string> difficultyHelp;
    std::optional<BuildPage> build;
    // This line and `buildLoading` live outside `build` because they have to be readable while
    // that optional is empty. BuildPage has its own `loading` for a page that already exists.
    std::optional<std::string> buildLine;
    OnlyTrue buildLoading;
    // The contents of the tabs are separate optionals, not a variant, so the types allow several
    // at once or none. `tab` says which one is open; check the matching optional before reading
    // it, as it may still be empty.
    std::optional<ChampionMatchups> matchups;
    std::optional<Records> records;
    std::optional<ListToggle> list;
    std::optional<ChampionSynergies> synergies;
    std::optional<ChampionAugments> augments;
    std::optional<std::string> patchNotes;
    std::optional<std::string> patchNotesHelp;  // the article's address, the link's help
    std::optional<ChampionSkins> skins;
    TOVLIN_RECORD(id, name, title, roles, modes, mode, chips, stats, tabs, tab, changesTitle, changes, abilities,
                  loreTitle, lore, tips, art, difficulty, difficultyHelp, build, buildLine, buildLoading, matchups,
                  records, list, synergies, augments, patchNotes, patchNotesHelp, skins)
    bool operator==(const ChampionPage&) const = default;
};

// The champions page: the browser always, the page or the hint in its place.
struct Champions {
    ChampionList list;
    // The types do not enforce the link with `pending`: filling the page must clear that text in
    // the same step, and dropping the page must set it, or the place beside the browser would have
    // two contents or none.
    std::optional<ChampionPage> page;
    std::optional<std::string> pending;  // exactly when `page` is absent
    std::optional<std::string> retry;    // the Retry label, while the chosen champion's data failed
    TOVLIN_RECORD(list, page, pending, retry)
    bool operator==(const Champions&) const = default;
};

}  // namespace tovlin::view
