/*
 * Builds the after-game summary from the open game, the coach's new overview and the honor vote.
 * When shownOpenGame gives a game that has its summary, that game fills `open`; otherwise a
 * loading line fills `pending`, so one of the two is set and not both. The other parts do not
 * depend on that choice.
 */
#include "shell/builders/summary_step.h"

#include "foundation/formatters.h"
#include "model/coach.h"
#include "model/tovlin_model.h"
#include "shell/builders/honor_card.h"
#include "shell/builders/open_game.h"
#include "shell/builders/open_game_view.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

// The number of games is used twice: byCount picks the wording for it, and the text then shows it
// after the lane.
std::optional<QString> summaryCoachNewLine(const model::TovlinModel& model) {
    const std::optional<coach::Overview>& overview = model.coach().newOverview();
    if (!overview) return std::nullopt;
    const Lang lang = langOf(model);
    return L10n::text(L10n::byCount(Key::coachNewOverview, static_cast<qint64>(overview->games.size())), lang,
                      {L10n::laneName(overview->position, lang), static_cast<qint64>(overview->games.size())}) +
           QStringLiteral(" ›");
}

view::Summary summaryStep(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::Summary summary;
    summary.details = wire(Key::summaryDetails, lang);
    summary.lobby = wire(Key::summaryLobby, lang);
    const std::optional<ShownOpenGame> shown = shownOpenGame(model);
    if (shown && shown->summary) {
        view::OpenGame open = openGame(model, shown->row);
        // Has to come before the move below, which hands `open` over to the summary.
        open.replay.reset();
        summary.open = std::move(open);
    } else {
        summary.pending = view::Line{wire(Key::summaryLoading, lang), view::Tint::haze, std::nullopt, std::nullopt};
    }
    summary.coachNew = wire(summaryCoachNewLine(model));
    summary.honor = honorSection(model);
    return summary;
}

}  // namespace tovlin::shell
