/*
 * Turns the client's phase, a step chosen by hand, the current page and the match's flags into one
 * yes or no per snapshot part, and empties the parts that got a no. The phase table feeds
 * currentStep, which feeds shownParts, whose result is what dropHiddenParts takes. Nothing is kept
 * between calls, so equal input gives equal flags.
 */
#include "view/view_state_presence.h"

#include <array>
#include <utility>

namespace tovlin::view {

std::optional<Step> stepForPhase(std::string_view phase) {
    // The size must match the rows: a spare slot would hold an empty name with Step::lobby, so an
    // empty phase would count as the lobby and keep home hidden.
    static constexpr std::array<std::pair<std::string_view, Step>, 10> kPhases{{
        {"Lobby", Step::lobby},
        {"Matchmaking", Step::lobby},
        {"ReadyCheck", Step::lobby},
        {"ChampSelect", Step::draft},
        {"GameStart", Step::game},
        {"InProgress", Step::game},
        {"Reconnect", Step::game},
        {"PreEndOfGame", Step::summary},
        {"WaitingForStats", Step::summary},
        {"EndOfGame", Step::summary},
    }};
    for (const auto& [name, step] : kPhases)
        if (name == phase) return step;
    return std::nullopt;
}

std::optional<Step> currentStep(const PresenceInput& in) {
    if (in.manualStep) return in.manualStep;
    return stepForPhase(in.phase);
}

ShownParts shownParts(const PresenceInput& in) {
    // An unset flag leaves both supported and flagged false: the parts that need live wait for a
    // definite false, while home and the flagged pages hide only on a definite true.
    const bool supported = in.unsupported.has_value() && !*in.unsupported;
    const bool flagged = in.unsupported.value_or(false);
    const bool live = in.clientRunning && supported;
    const auto step = currentStep(in);
    const bool aram = in.queueMode == "aram";

    ShownParts s;
    s.lobby = live && step == Step::lobby;
    // An ARAM champion select holds both: the panel shows the ARAM page from the build part
    // where it is wide enough, else the draft's layouts.
    s.draft = live && step == Step::draft;
    s.build = live && (step == Step::build || (step == Step::draft && aram));
    // At "EndOfGame" the game part stays until the end is recorded, then summary takes over; the
    // two are never shown together.
    s.game = live && (step == Step::game || (step == Step::summary && !in.gameEndRecorded));
    // The ended game's summary asks neither whether the client runs nor about the mode.
    s.summary = step == Step::summary && in.gameEndRecorded;
    s.home = in.clientRunning && !flagged && !in.manualStep && !stepForPhase(in.phase);
    s.settings = in.page == Page::settings;
    s.profile = in.page == Page::profile && !flagged;
    s.champions = in.page == Page::champions && !flagged;
    s.coach = in.page == Page::coach && !flagged;
    return s;
}

// Only empties, never fills: a shown part that was not built stays empty. A new part needs its
// flag, its rule in shownParts and a line here.
void dropHiddenParts(ViewState& state, const ShownParts& shown) {
    if (!shown.lobby) state.lobby.reset();
    if (!shown.draft) state.draft.reset();
    if (!shown.build) state.build.reset();
    if (!shown.game) state.game.reset();
    if (!shown.settings) state.settings.reset();
    if (!shown.profile) state.profile.reset();
    if (!shown.champions) state.champions.reset();
    if (!shown.home) state.home.reset();
    if (!shown.summary) state.summary.reset();
    if (!shown.coach) state.coach.reset();
}

}  // namespace tovlin::view
