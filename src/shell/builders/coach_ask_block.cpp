// The questions block of the coach page: the questions asked with their answers, failures
// and work, the input with its placeholder, the note or quiet line, and the example questions.
#include "shell/builders/coach_page.h"

#include "coach/claude_runner.h"
#include "coach/overview_text.h"
#include "foundation/formatters.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

// An exchange with neither an answer nor a failure is still being worked on. The same three-way
// split drives the exchange builder below.
bool beingAnswered(const model::CoachAsk& ask) { return !ask.answer && !ask.failure; }

std::vector<std::string> exampleQuestions(const model::TovlinModel& model, Lang lang) {
    std::vector<std::string> chips;
    const std::vector<coach::Overview>& overviews = model.coach().overviews();
    // The front overview is the newest one. Without any overview, the two fixed questions are
    // still offered.
    if (!overviews.empty()) {
        const std::vector<coach::Pattern>& patterns = overviews.front().patterns;
        // Takes the first matchup pattern that rests on enough games. If that one carries no
        // champion, later patterns are not tried and the champion question is left out.
        const auto matchup = std::find_if(patterns.begin(), patterns.end(), [](const coach::Pattern& p) {
            return p.kind == coach::Pattern::Kind::matchup && !p.few;
        });
        if (matchup != patterns.end() && matchup->champion)
            chips.push_back(wire(Key::coachAskExample1, lang, {model.staticData().championName(*matchup->champion)}));
    }
    chips.push_back(wire(Key::coachAskExample2, lang));
    chips.push_back(wire(Key::coachAskExample3, lang));
    return chips;
}

}  // namespace

// Fills one of three sets of fields: answer, failure with retry, or working with stop. An answer
// is tested first, so it wins if a failure is set as well.
view::CoachPage::Ask::Exchange coachExchange(const model::TovlinModel& model, const model::CoachAsk& ask) {
    const Lang lang = langOf(model);
    view::CoachPage::Ask::Exchange exchange;
    exchange.id = ask.id;
    exchange.question = wire(ask.question);
    // This is the language stored with the question, which can differ from the current one used
    // for the labels around it. Anything but Hungarian is marked as English.
    exchange.lang = ask.lang == Lang::hu ? "hu" : "en";
    if (ask.answer) {
        std::vector<std::string> answer;
        for (const QString& part : *ask.answer) answer.push_back(wire(part));
        exchange.answer = std::move(answer);
        // With nothing dropped, both the count and its help text stay unset.
        if (ask.dropped >= 1) {
            exchange.dropped = wire(Key::coachDropped, lang, {ask.dropped});
            exchange.droppedHelp = wire(Key::coachDroppedHelp, lang);
        }
        // The source line depends on the usage too: an answer without token counts shows neither.
        if (ask.usage) {
            exchange.source = wire(L10n::text(Key::coachSource, lang, {QStringLiteral("Claude Opus")}) +
                                   QStringLiteral(" · ") + L10n::text(Key::coachFromPlan, lang));
            exchange.usage = wire(Key::coachTokens, lang,
                                  {L10n::number(ask.usage->input, lang), L10n::number(ask.usage->output, lang)});
        }
    } else if (ask.failure) {
        // Being logged out gets its own sign-in text in place of the raw failure; retry is offered
        // in both cases.
        if (coach::isLoggedOut(*ask.failure)) {
            exchange.failure = wire(Key::coachClaudeSignIn, lang);
        } else {
            QString failure = *ask.failure;
            // The no-break space keeps the two words of the name on one line when the failure text
            // wraps.
            failure.replace(QStringLiteral("Claude Code"), QStringLiteral("Claude\u00A0Code"));
            exchange.failure = wire(Key::coachAskFailed, lang, {failure});
        }
        exchange.retry = wire(Key::retry, lang);
    } else {
        exchange.working = wire(Key::coachAskWorking, lang);
        exchange.stop = wire(Key::challengeStop, lang);
    }
    return exchange;
}

view::CoachPage::Ask coachAsk(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const std::vector<model::CoachAsk> shown = model.coach().shownCoachAsks();
    view::CoachPage::Ask block;
    block.title = wire(Key::coachAskTitle, lang);
    block.tag = "Claude";
    for (const model::CoachAsk& ask : shown) block.exchanges.push_back(coachExchange(model, ask));
    // Set before the early return below, so it is filled even while a question is being answered.
    block.open = model.coach().canAskCoach();
    // While any shown question is still being answered, the block ends here with no placeholder,
    // send label, note or examples, so no further input is described until the answer, failure or
    // removal.
    if (std::any_of(shown.begin(), shown.end(), beingAnswered)) return block;
    block.placeholder = wire(shown.empty() ? Key::coachAskPlaceholder : Key::coachAskMore, lang);
    block.send = wire(Key::coachAskSend, lang);
    // The first matching reason wins: engine off, then no way to reach Claude, then a busy game
    // phase. The first two give a note and the last a quiet line. A runner set in the model's
    // functions skips both the preview test and the search for the executable.
    if (model.settings().coach() == coach::Engine::off) {
        block.note = wire(Key::coachOffNumbers, lang);
    } else if (!model.functions.askRunner && (model.preview() || !coach::claudeExecutable())) {
        block.note = wire(Key::coachNoClaude, lang);
    } else if (model::phases::isBusyPhase(model.gameflow().phase())) {
        block.quiet = wire(Key::coachAskPaused, lang);
    } else {
        const std::vector<coach::Game>& window = model.coach().windowGames();
        const std::vector<coach::Overview>& overviews = model.coach().overviews();
        // The window's games count first, then those of the newest overview, then zero. A window
        // of 12 gives 12; an empty window with a newest overview of 20 games gives 20.
        const std::size_t n = !window.empty() ? window.size() : overviews.empty() ? 0 : overviews.front().games.size();
        block.quiet = wire(Key::coachAskSends, lang, {static_cast<qint64>(n)});
        // The examples appear only until a first question is shown, and not when one of the notes
        // above applies.
        if (shown.empty()) block.chips = exampleQuestions(model, lang);
    }
    return block;
}

}  // namespace tovlin::shell
