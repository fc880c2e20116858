// Which parts of the snapshot are shown: the step parts by the current step, the page parts by
// the current page, each also by whether the client runs and the match is supported.
#pragma once

#include "view/view_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovlin::view {

enum class Page { live, champions, profile, coach, settings };
enum class Step { lobby, draft, build, game, summary };

}  // namespace tovlin::view

TOVLIN_ENUM_WORDS(tovlin::view::Page, {tovlin::view::Page::live, "live"},
                  {tovlin::view::Page::champions, "champions"}, {tovlin::view::Page::profile, "profile"},
                  {tovlin::view::Page::coach, "coach"}, {tovlin::view::Page::settings, "settings"});
TOVLIN_ENUM_WORDS(tovlin::view::Step, {tovlin::view::Step::lobby, "lobby"}, {tovlin::view::Step::draft, "draft"},
                  {tovlin::view::Step::build, "build"}, {tovlin::view::Step::game, "game"},
                  {tovlin::view::Step::summary, "summary"});

namespace tovlin::view {

// The step a gameflow phase gives; never build, which only a choice by hand gives.
[[nodiscard]] std::optional<Step> stepForPhase(std::string_view phase);

// What the model says at the moment of building.
struct PresenceInput {
    bool clientRunning = false;
    std::string phase;                 // the gameflow phase as the client names it
    std::optional<Step> manualStep;    // the step chosen by hand
    std::string queueMode;             // the match's queue mode, e.g. "aram"
    std::optional<bool> unsupported;   // the match's flag; not set yet counts as neither
    Page page = Page::live;
    bool gameEndRecorded = false;
};

struct ShownParts {
    bool lobby = false;
    bool draft = false;
    bool build = false;
    bool game = false;
    bool settings = false;
    bool profile = false;
    bool champions = false;
    bool home = false;
    bool summary = false;
    bool coach = false;
    bool operator==(const ShownParts&) const = default;
};

// The step: the one chosen by hand, else the phase's.
[[nodiscard]] std::optional<Step> currentStep(const PresenceInput& in);

[[nodiscard]] ShownParts shownParts(const PresenceInput& in);

// Empties every part that is not shown, so it is left out of the snapshot.
void dropHiddenParts(ViewState& state, const ShownParts& shown);

}  // namespace tovlin::view
