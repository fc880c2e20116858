/*
 * Sends each command through std::visit to the handle overload for its type, which either returns
 * a refusal text or acts on the model and returns nullopt. The run functions wrap that step: a
 * refusal becomes a single error line and ends the outcome there. An accepted command stamps the
 * input time and may then get a follow-up line. Two of those lines depend on state the handler
 * leaves in the model, so the command has to execute before they are built.
 */
#include "shell/commands/command_dispatch.h"

#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/recordings.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"
#include "shell/commands/dispatch_support.h"
#include "shell/commands/outbound_lines.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <type_traits>

namespace tovlin::shell {

namespace dispatch {

QString notOffered(std::string_view caseName) {
    return QString::fromLatin1(caseName.data(), static_cast<qsizetype>(caseName.size())) +
           QStringLiteral(": not offered now");
}

// Never refuses. The champions page has its own opening call and returns early; settings is shown
// first and then has its store size and recording access brought up to date.
Refusal handle(const commands::Navigate& c, model::TovlinModel& m) {
    if (c.page == view::Page::champions) {
        m.navigation().openChampions();
        return std::nullopt;
    }
    m.navigation().showPage(c.page);
    if (c.page == view::Page::settings) {
        m.storedGames().showStoreSize();
        m.recordings().refreshRecordingAccess();
    }
    return std::nullopt;
}

Refusal handle(const commands::Step& c, model::TovlinModel& m) {
    if (!m.navigation().stepAvailable(c.step)) return notOffered(c);
    const std::optional<view::Step> phaseStep = m.navigation().phaseStep();
    // Choosing the step the phase already gives clears the manual choice instead of pinning it, so
    // a later phase change is not held back by a stale manual step.
    if (phaseStep && *phaseStep == c.step) {
        m.navigation().setManualStep(std::nullopt);
    } else {
        m.navigation().setManualStep(c.step);
    }
    return std::nullopt;
}

Refusal handle(const commands::StayHere& c, model::TovlinModel& m) {
    if (!stayHereOffered(m)) return notOffered(c);
    m.navigation().setStayHere(c.on);
    return std::nullopt;
}

Refusal handle(const commands::MetaLane& c, model::TovlinModel& m) {
    if (c.second) {
        m.lobbyPlan().chooseSecondMetaLane(c.lane);
    } else {
        m.gameflow().setMetaLane(c.lane);
    }
    return std::nullopt;
}

Refusal handle(const commands::DraftSearch& c, model::TovlinModel& m) {
    if (!draftOffered(m)) return notOffered(c);
    m.champSelect().setDraftSearch(c.ban, c.text);
    return std::nullopt;
}

Refusal handle(const commands::CancelPagesFull& c, model::TovlinModel& m) {
    if (!m.current().applyState->is(model::ApplyState::Kind::pagesFull)) return notOffered(c);
    m.pickBuild().cancelPagesFull();
    return std::nullopt;
}

Refusal handle(const commands::Accept&, model::TovlinModel& m) {
    const std::optional<model::ReadyCheckState> state = m.gameflow().readyCheck();
    // A failed attempt still counts as open, so accept can be sent again. With no ready check the
    // empty optional equals neither value and the command is refused.
    const bool open = state == model::ReadyCheckState::open || state == model::ReadyCheckState::failed;
    if (m.gameflow().phase() != model::phases::readyCheck || !open) return QStringLiteral("accept: no ready check to accept");
    startTask(m, QStringLiteral("accept"), [](model::TovlinModel& model) { return model.gameflow().acceptMatch(); });
    return std::nullopt;
}

}  // namespace dispatch

std::optional<QString> Dispatch::execute(const Command& command, model::TovlinModel& model) {
    try {
        // The qualified name dispatch::handle is looked up here, so the overload for each command
        // type must be declared above this point.
        return std::visit(
            [&model](const auto& c) -> dispatch::Refusal { return dispatch::handle(c, model); }, command);
    } catch (const std::exception& e) {
        return commandName(command) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
}

DispatchOutcome Dispatch::run(const Command& command, model::TovlinModel& model) {
    return run(command, model, &Dispatch::execute);
}

DispatchOutcome Dispatch::run(const Command& command, model::TovlinModel& model, const Execute& execute) {
    DispatchOutcome outcome;
    outcome.refusal = execute(command, model);
    if (outcome.refusal) {
        outcome.lines.push_back(errorLine(*outcome.refusal));
        return outcome;
    }
    // Reached only by accepted commands, so a refused one does not count as input. Without a clock
    // function the last input time stays as it was.
    if (model.functions.now) model.navigation().noteInput(model.functions.now());
    if (std::holds_alternative<commands::ChooseFolder>(command)) {
        if (const auto& ask = model.recordings().folderAsk())
            outcome.lines.push_back(folderRequestLine(ask->role, ask->start));
    } else if (const auto* login = std::get_if<commands::LoginLaunch>(&command)) {
        outcome.lines.push_back(loginLine(login->on));
    } else if (std::holds_alternative<commands::EraseAll>(command)) {
        // A failed erase is not a refusal: the command still counts as accepted, but no erased
        // line is sent.
        if (!model.storedGames().eraseFailed()) outcome.lines.emplace_back(erasedLine);
    }
    return outcome;
}

}  // namespace tovlin::shell
