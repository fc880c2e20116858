// The written words of the newest overview on the coach page: the off, working, stopped and
// failed states, the checked lead with its dropped sentences, the offers to write, and the
// overview's writer, token and rewrite fields.
#include "shell/builders/coach_page.h"

#include "coach/claude_runner.h"
#include "coach/overview_text.h"
#include "foundation/formatters.h"
#include "model/coach.h"
#include "model/coach_engine.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

// Fills the note, alert and retry of a stopped or failed run; nothing for any other run.
void wordsTrouble(view::CoachPage::Words& words, bool rewrite, const model::CoachRun& run, Lang lang) {
    // Stopped is tested before failure, so a run that carries both reads as stopped, with a retry
    // but without the alert flag that only a failure raises.
    if (run.stopped) {
        words.note = wire(rewrite ? Key::coachRewriteStopped : Key::coachStopped, lang);
        words.retry = wire(Key::retry, lang);
        return;
    }
    if (!run.failure) return;
    // A logged-out failure gets the sign-in note for a first run and a rewrite alike. Other
    // failures put their own text into the note, and rewrite only picks which sentence surrounds
    // it.
    if (coach::isLoggedOut(*run.failure)) {
        words.note = wire(Key::coachClaudeSignIn, lang);
    } else {
        words.note = wire(rewrite ? Key::coachRewriteFailed : Key::coachOverviewFailed, lang, {*run.failure});
    }
    words.alert = true;
    words.retry = wire(Key::retry, lang);
}

}  // namespace

// The first state that applies wins: engine off, run working, checked words present, run stopped
// or failed, then the offer to write. Each branch returns, so their order decides what the page
// says; a working run, for example, hides words that already exist until it ends.
view::CoachPage::Words coachWords(const model::TovlinModel& model, const coach::Overview& newest,
                                  const std::optional<CleanedWords>& cleaned) {
    const Lang lang = langOf(model);
    const coach::Engine engine = model::coachEngine(model.settings(), model.functions);
    const model::CoachRun run = model.coach().currentCoachRun();
    view::CoachPage::Words words;
    if (engine == coach::Engine::off) {
        words.line = wire(Key::coachOffNumbers, lang);
        return words;
    }
    if (run.working) {
        words.working = true;
        words.line = wire(Key::coachOverviewWorking, lang);
        words.stop = wire(Key::challengeStop, lang);
        return words;
    }
    // Words already on the page stay there when a rewrite stops or fails. The trouble note is
    // added beside them instead of replacing them, which is why this test comes before the plain
    // stopped and failed branch.
    if (cleaned) {
        wordsTrouble(words, true, run, lang);
        if (!cleaned->lead.isEmpty()) {
            words.lead = wire(cleaned->lead);
            // The English mark is set only beside a lead that is not empty, when the writer is
            // "apple" and the page is Hungarian.
            words.english = newest.writer == QStringLiteral("apple") && lang == Lang::hu;
        }
        // The count of dropped sentences shows even when the lead is empty, so a text that lost
        // everything still explains itself.
        if (cleaned->removed >= 1) {
            words.dropped = wire(Key::coachDropped, lang, {cleaned->removed});
            words.droppedHelp = wire(Key::coachDroppedHelp, lang);
        }
        return words;
    }
    if (run.stopped || run.failure) {
        wordsTrouble(words, false, run, lang);
        return words;
    }
    // An offer to write needs a way to run: the Claude executable here, or the appleOverview
    // function below. Without it the reader gets a note and no write button.
    if (engine == coach::Engine::claude) {
        if (coach::claudeExecutable()) {
            words.line = wire(Key::coachNumbersReady, lang);
            words.write = wire(Key::coachWriteClaude, lang);
            words.sends = wire(Key::coachOverviewSends, lang);
        } else {
            words.note = wire(Key::coachNoClaude, lang);
        }
        return words;
    }
    if (model.functions.appleOverview) {
        words.write = wire(Key::coachWriteApple, lang);
    } else {
        words.note = wire(Key::coachAppleUnavailable, lang);
    }
    return words;
}

void fillWriterFields(view::CoachPage::Overview& block, const model::TovlinModel& model, const coach::Overview& newest) {
    const Lang lang = langOf(model);
    if (newest.writer && model.settings().coach() != coach::Engine::off) {
        QString source = L10n::text(Key::coachSource, lang,
                                    {*newest.writer == QLatin1String("apple") ? QStringLiteral("Apple") : QStringLiteral("Claude Opus")});
        // Token usage decides the tail of the source line. With usage it names the plan and fills
        // the token field; without it the line may gain the note that the words are English.
        if (newest.usage) {
            source += QStringLiteral(" · ") + L10n::text(Key::coachFromPlan, lang);
            block.usage = wire(Key::coachTokens, lang,
                               {L10n::number(newest.usage->input, lang), L10n::number(newest.usage->output, lang)});
        } else {
            // An English page needs no note that the words are English.
            const bool speaks = lang == Lang::en || (model.functions.appleSpeaks && model.functions.appleSpeaks(lang));
            if (!speaks) source += QStringLiteral(" · ") + L10n::text(Key::coachAppleEnglish, lang);
        }
        block.source = wire(source);
        block.rewrite = wire(Key::coachRewrite, lang);
    }
    // Writing is offered only outside a busy game phase, outside the preview and while no coach
    // run is working. It is set even when no writer is known.
    block.writes = !model::phases::isBusyPhase(model.gameflow().phase()) && !model.preview() && !model.coach().coachRunWorking();
}

}  // namespace tovlin::shell
