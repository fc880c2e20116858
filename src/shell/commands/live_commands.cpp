// The live page's commands that start the champion-select writes, the ready check's sequel
// and the after-game actions: each is offered only where the page shows its button.
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/champ_select.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/honor_card.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

namespace tovlin::shell::dispatch {

namespace {

bool applyStateIs(const model::TovlinModel& m, model::ApplyState::Kind kind) {
    return m.current().applyState->is(kind);
}

// The honor block the shell sees: the game page's, else the summary's.
std::optional<view::Honor> shownHonor(const model::TovlinModel& m) {
    // The page test comes first, so away from the live page the view state is not built at all and
    // no honor block counts as shown.
    if (m.navigation().page() != view::Page::live) return std::nullopt;
    const view::ViewState state = viewState(m);
    // The game page's own block wins when it has one; a game without it falls through to the
    // summary, so both sources are never mixed.
    if (state.game && state.game->honor) return state.game->honor;
    if (summaryShown(m)) return honorSection(m);
    return std::nullopt;
}

}  // namespace

Refusal handle(const commands::Apply& c, model::TovlinModel& m) {
    using Kind = model::ApplyState::Kind;
    // A build must be present, and its runes valid if they were edited. While one apply is running
    // a second is refused, and once the rune pages turned out full the way on is Overwrite, not
    // another Apply.
    if (!inChampSelect(m) || !m.current().build->has_value() || applyStateIs(m, Kind::applying) ||
        applyStateIs(m, Kind::pagesFull) || m.pickBuild().editedRunesInvalid()) {
        return notOffered(c);
    }
    // The handler returns as soon as the task is started. An empty Refusal therefore means
    // started, not succeeded; the outcome of applyBuild does not come back through this return
    // value.
    startTask(m, QStringLiteral("apply"), [](model::TovlinModel& model) { return model.pickBuild().applyBuild(false, false); });
    return std::nullopt;
}

Refusal handle(const commands::ApplySwiftplay& c, model::TovlinModel& m) {
    const settings::AppSettings& s = m.settings();
    // At least one of runes and spells must be switched on in the settings; with both off the
    // command is refused even if everything else is ready.
    const bool offered = lobbyOffered(m) && m.gameflow().phase() == model::phases::lobby && !m.current().applyRunning &&
                         m.pickBuild().swiftplayApplyReady() && (s.swiftRunes() || s.swiftSpells());
    if (!offered) return notOffered(c);
    startTask(m, QStringLiteral("apply-swiftplay"), [](model::TovlinModel& model) { return model.pickBuild().applySwiftplay(); });
    return std::nullopt;
}

Refusal handle(const commands::Overwrite& c, model::TovlinModel& m) {
    // Accepted in exactly the state in which Apply is refused for full pages, so at any moment at
    // most one of the two commands can pass.
    if (!inChampSelect(m) || !applyStateIs(m, model::ApplyState::Kind::pagesFull)) return notOffered(c);
    startTask(m, QStringLiteral("overwrite"), [](model::TovlinModel& model) { return model.pickBuild().overwriteFullPage(); });
    return std::nullopt;
}

Refusal handle(const commands::Honor& c, model::TovlinModel& m) {
    const std::optional<view::Honor> honor = shownHonor(m);
    // The order matters: the range is tested before the ally is indexed. With four allies the
    // indexes 0 to 3 reach the done test, while -1 and 4 are refused before it. The cast to size_t
    // relies on the negative case being gone.
    if (!honor || !honor->open || honor->busy || c.index < 0 || c.index >= static_cast<int>(honor->allies.size()) ||
        honor->allies[static_cast<std::size_t>(c.index)].done) {
        return notOffered(c);
    }
    // The lambda holds a copy of the index, because c is only a reference to the caller's command
    // and the task may still need the number after this handler has returned.
    startTask(m, QStringLiteral("honor"),
                   [index = c.index](model::TovlinModel& model) { return model.champSelect().honorTeammate(index); });
    return std::nullopt;
}

Refusal handle(const commands::Reconnect& c, model::TovlinModel& m) {
    if (m.navigation().page() != view::Page::live) return notOffered(c);
    const view::ViewState state = viewState(m);
    // Decided from the view state, so the command passes only while the game block carries its
    // reconnect entry.
    if (!state.game || !state.game->reconnect) return notOffered(c);
    startTask(m, QStringLiteral("reconnect"), [](model::TovlinModel& model) { return model.connection().reconnect(); });
    return std::nullopt;
}

Refusal handle(const commands::BackToLobby& c, model::TovlinModel& m) {
    if (!summaryShown(m)) return notOffered(c);
    startTask(m, QStringLiteral("back-to-lobby"), [](model::TovlinModel& model) { return model.backToLobby(); });
    return std::nullopt;
}

Refusal handle(const commands::OpenCoachNew& c, model::TovlinModel& m) {
    // The has_value test also protects the next statement, which reads the overview's position
    // without asking again.
    if (!summaryShown(m) || !m.coach().newOverview().has_value()) return notOffered(c);
    // The position is chosen before the page changes, so the coach page already stands on the new
    // overview's position when it is shown.
    m.coach().choosePosition(m.coach().newOverview()->position);
    m.navigation().showPage(view::Page::coach);
    return std::nullopt;
}

Refusal handle(const commands::BreakHide& c, model::TovlinModel& m) {
    if (!breakHintOffered(m)) return notOffered(c);
    m.coach().hideBreakHintToday();
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
