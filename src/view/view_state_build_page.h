// The build page: everything about the build of the champion the player picks.
#pragma once

#include "view/view_state_aram.h"
#include "view/view_state_build.h"
#include "view/view_state_build_parts.h"
#include "view/view_state_draft.h"
#include "view/view_state_match.h"

#include <map>

namespace tovlin::view {

struct BuildPage {
    std::optional<Build> build;
    std::optional<Line> pending;
    std::string source;
    OnlyTrue sourceFallback;  // `source` says the Master+ build is missing
    std::string choicesTitle;
    std::vector<Choice> choices;
    std::vector<OwnGame> own;
    std::vector<Foe> foes;
    std::optional<Apply> apply;
    std::optional<Augments> augments;
    std::optional<Header> header;
    std::optional<PickTitle> pickTitle;  // the header's champion, whatever the build's state
    std::optional<Runes> runes;
    std::map<std::string, Numbers> numbers;  // keyed "runes", "spells", "starter", "core", "boots"
    std::optional<Matchup> matchup;
    std::optional<Matchups> hard;
    std::optional<Matchups> easy;
    std::optional<Fold> combos;
    std::optional<Fold> tips;
    std::vector<Options> options;
    std::optional<Aram> aram;
    OnlyTrue loading;
    std::optional<std::string> hint;
    std::optional<Damage> damage;
    std::vector<Core> core;
    std::optional<MostBuilt> mostBuilt;
    std::optional<std::string> veryLow;
    std::map<std::string, Item> abilities;  // keyed "Q", "W", "E", "R"
    std::optional<PickHead> head;  // the ARAM step's build area: the pick, while its build loads too
    OnlyTrue aramMode;             // the match's mode is ARAM: the matchups column holds the augments alone
    TOVLIN_RECORD(build, pending, source, sourceFallback, choicesTitle, choices, own, foes, apply, augments, header,
                  pickTitle, runes, numbers, matchup, hard, easy, combos, tips, options, aram, loading, hint, damage, core,
                  mostBuilt, veryLow, abilities, head, aramMode)
    bool operator==(const BuildPage&) const = default;
};

}  // namespace tovlin::view
