/*
 * Decides which parts of the view tree exist for the model's current state and builds those parts.
 * presenceInput reduces the model to a few plain values, view::shownParts turns them into flags,
 * and viewState calls a part's builder when its flag is set. The boolean tests read the same model
 * and build on one another: liveStepShown carries the lobby, break hint and build tests, while
 * pageOffered carries the coach and lookup tests. Nothing is cached here, so an answer holds just
 * for the model state it was asked about.
 */
#include "shell/builders/snapshot_assembly.h"

#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/phase_groups.h"
#include "model/player_lookup.h"
#include "model/tovlin_model.h"
#include "shell/builders/build_step.h"
#include "shell/builders/champions_page.h"
#include "shell/builders/coach_page.h"
#include "shell/builders/draft_step.h"
#include "shell/builders/game_step.h"
#include "shell/builders/home_step.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/profile_page.h"
#include "shell/builders/settings_page.h"
#include "shell/builders/shell_frame.h"
#include "shell/builders/summary_step.h"

namespace tovlin::shell {

// A missing queue mode is passed on as an empty string, while `unsupported` stays optional so that
// the presence tests can still tell unknown from false.
view::PresenceInput presenceInput(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    view::PresenceInput in;
    in.clientRunning = model.connection().running();
    in.phase = model.gameflow().phase().toStdString();
    in.manualStep = model.navigation().manualStep();
    in.queueMode = match.queueMode->value_or(QString()).toStdString();
    in.unsupported = match.unsupported.get();
    in.page = model.navigation().page();
    in.gameEndRecorded = model.gameflow().gameEnd().has_value();
    return in;
}

// An empty optional is unequal to one holding false, so a match whose support is still unknown
// fails this test but passes notUnsupported. The two differ in that state alone.
bool supported(const model::TovlinModel& model) {
    return model.current().unsupported.get() == std::optional<bool>(false);
}

bool notUnsupported(const model::TovlinModel& model) { return !model.current().unsupported->value_or(false); }

bool isAram(const model::TovlinModel& model) {
    const auto& mode = model.current().queueMode.get();
    return mode && *mode == QLatin1String("aram");
}

bool liveStepShown(const model::TovlinModel& model, view::Step step) {
    return model.navigation().page() == view::Page::live && model.connection().running() && supported(model) &&
           model.navigation().shownStep() == step;
}

bool summaryShown(const model::TovlinModel& model) {
    return model.navigation().page() == view::Page::live && model.navigation().shownStep() == view::Step::summary &&
           model.gameflow().gameEnd().has_value();
}

bool pageOffered(const model::TovlinModel& model, view::Page page) {
    return model.navigation().page() == page && notUnsupported(model);
}

// Unknown support does not hide the coach page, since pageOffered lets it pass; a game phase does.
bool coachPageOffered(const model::TovlinModel& model) {
    return pageOffered(model, view::Page::coach) && !model::phases::isGamePhase(model.gameflow().phase());
}

bool lookupFieldOffered(const model::TovlinModel& model) {
    return pageOffered(model, view::Page::profile) && !model.playerLookup().lookingUp();
}

// Reads neither the page nor the connection itself, unlike liveStepShown.
bool draftOffered(const model::TovlinModel& model) {
    return model.gameflow().phase() == model::phases::champSelect && model.navigation().shownStep() == view::Step::draft &&
           supported(model);
}

bool aramDraftOffered(const model::TovlinModel& model) { return draftOffered(model) && isAram(model); }

bool lobbyOffered(const model::TovlinModel& model) {
    return liveStepShown(model, view::Step::lobby) && model.lobbyPlan().hasSlots();
}

bool breakHintOffered(const model::TovlinModel& model) {
    return liveStepShown(model, view::Step::lobby) && !model.coach().breakHint().empty();
}

// The step is tested first, so the display is not fetched for other steps. A display with an empty
// primary tree counts as no build.
bool buildOffered(const model::TovlinModel& model) {
    if (!liveStepShown(model, view::Step::build)) return false;
    const std::optional<model::BuildDisplay> display = model.pickBuild().pickBuildDisplay();
    return display && !display->primaryTree.empty();
}

bool stayHereOffered(const model::TovlinModel& model) {
    return model.navigation().page() != view::Page::live && model.navigation().phaseStep().has_value();
}

// Uses the same presence test as viewState, so for one model state it agrees with whether
// `state.build` gets filled.
bool buildPageShown(const model::TovlinModel& model) { return view::shownParts(presenceInput(model)).build; }

// The flags are worked out once, before the parts are built. The shell frame is built
// unconditionally; a part whose flag is off keeps its default value.
view::ViewState viewState(const model::TovlinModel& model) {
    const view::ShownParts shown = view::shownParts(presenceInput(model));
    view::ViewState state;
    state.shell = shellFrame(model);
    if (shown.lobby) state.lobby = lobbyPage(model);
    if (shown.draft) state.draft = draftPage(model);
    if (shown.build) state.build = buildPage(model);
    if (shown.game) state.game = gameStep(model);
    if (shown.settings) state.settings = settingsPage(model);
    if (shown.home) state.home = homePage(model);
    if (shown.champions) state.champions = championsPage(model);
    if (shown.profile) state.profile = profilePage(model);
    if (shown.summary) state.summary = summaryStep(model);
    if (shown.coach) state.coach = coachPage(model);
    return state;
}

}  // namespace tovlin::shell
