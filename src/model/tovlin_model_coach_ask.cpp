// Questions to the coach about the games of the shown position: one runs at a time, its answer
// loses the sentences whose numbers the facts do not hold.
#include "model/tovlin_model.h"

#include "coach/ask_facts.h"
#include "coach/claude_output.h"
#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "coach/question.h"
#include "coach/sentence_check.h"
#include "foundation/l10n.h"
#include "foundation/log.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {
namespace {

// An entry with neither answer nor failure is still running, so each run that ends must set one of
// them or the next question stays blocked.
bool pending(const CoachAsk& ask) { return !ask.answer && !ask.failure; }

const QString askTag = QStringLiteral("ask");

}  // namespace

// Entries of other accounts and positions stay in coachAsks and are only filtered out here.
std::vector<CoachAsk> TovlinModel::shownCoachAsks() const {
    const std::optional<QString> account = currentAccount();
    const QString position = coachPositionOrDefault();
    std::vector<CoachAsk> shown;
    for (const CoachAsk& ask : coachAsks.get())
        if (ask.account == account && ask.position == position) shown.push_back(ask);
    return shown;
}

// The pending test looks at the whole list, not just the shown entries, so a question running
// under another position blocks this one too.
bool TovlinModel::canAskCoach() const {
    if (std::any_of(coachAsks->begin(), coachAsks->end(), pending)) return false;
    if (phase.get() == phases::champSelect || phases::isGamePhase(phase.get())) return false;
    if (m_settings.coach() == coach::Engine::off) return false;
    // A runner set in functions takes the place of the installed executable. It also lifts the
    // preview limit and the need for games in the coach window.
    const bool runner = static_cast<bool>(functions.askRunner);
    if (!runner && (preview || !coach::claudeExecutable())) return false;
    if (coachWindow.empty() && !runner) return false;
    return true;
}

// Without an argument the question comes from the draft box. A question that cleans to nothing or
// cannot be asked now returns early and leaves the draft as it was.
void TovlinModel::sendCoachAsk(std::optional<QString> question) {
    const bool fromBox = !question;
    const std::optional<QString> cleaned = coach::cleanQuestion(question.value_or(coachAskDraft.get()));
    if (!cleaned) return;
    if (!canAskCoach()) return;
    const Lang lang = m_settings.lang();
    // The count of erasures is kept so that runCoachAsk can tell whether data was erased while it
    // waited.
    const int generation = erasures;
    std::function<QCoro::Task<std::pair<coach::Answer, coach::Usage>>(QString, QString, Lang)> run = functions.askRunner;
    if (!run)
        run = [this](QString q, QString f, Lang l) { return claudeAsk(std::move(q), std::move(f), l); };
    const std::optional<coach::Overview> newest =
        coachOverviews->empty() ? std::nullopt : std::optional<coach::Overview>(coachOverviews->front());
    // The facts are built once, and the same text goes to the run and to the later check. An
    // answer is thus measured against what the coach was given, even if coachWindow changes
    // meanwhile.
    const QString facts =
        coach::askFacts(coachWindow, newest, [this](std::int64_t id) { return championName(id); });
    // The id is how runCoachAsk, retry and stop find the entry; a position in the vector would
    // shift when others are removed.
    const int id = ++askCount;
    CoachAsk ask;
    ask.id = id;
    ask.account = currentAccount();
    ask.position = coachPositionOrDefault();
    ask.question = *cleaned;
    ask.lang = lang;
    // The entry must be in the list before the task starts: it blocks a second question, and
    // runCoachAsk gives up when it finds no entry with its id.
    coachAsks.mutate([&](std::vector<CoachAsk>& asks) { asks.push_back(ask); });
    if (fromBox) coachAskDraft.set(QString());
    askTask.replace(TaskHandle::start(
        QStringLiteral("coach-ask"), this,
        [this, run, question = *cleaned, facts, lang, generation, id](TaskContext) -> QCoro::Task<> {
            // The captured values are passed by value into runCoachAsk, whose own frame keeps them
            // through the waits.
            return runCoachAsk(run, question, facts, lang, generation, id);
        }));
}

QCoro::Task<> TovlinModel::runCoachAsk(
    std::function<QCoro::Task<std::pair<coach::Answer, coach::Usage>>(QString, QString, Lang)> run, QString question, QString facts, Lang lang, int generation,
                                       int id) {
    const ModelGuard alive(this);
    std::optional<std::pair<coach::Answer, coach::Usage>> result;
    QString failure;
    try {
        result = co_await run(question, facts, lang);
    } catch (const coach::Failure& e) {
        // Exceptions end here as text for the entry, so a failed run is shown and can be retried.
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // After an erasure the answer belongs to data that is gone, so nothing is written.
    if (!alive || erasures != generation) co_return;
    const auto entry = [&](std::vector<CoachAsk>& asks) {
        return std::find_if(asks.begin(), asks.end(), [id](const CoachAsk& a) { return a.id == id; });
    };
    {
        std::vector<CoachAsk> asks = coachAsks.get();
        // This test on a copy is what allows the mutate calls below to use the found entry
        // unchecked; there is no wait in between that could remove it.
        if (entry(asks) == asks.end()) co_return;  // stopped or retried meanwhile
    }
    if (!result) {
        coachAsks.mutate([&](std::vector<CoachAsk>& asks) { entry(asks)->failure = failure; });
        co_return;
    }
    // The first part holds the paragraphs that remain, the second the number of sentences taken
    // out.
    const std::pair<std::vector<QString>, int> checked = coach::check::checkAnswer(result->first.paragraphs, facts);
    if (checked.second > 0)
        tovlin::log(QStringLiteral("coach answer: ") + QString::number(checked.second) + QStringLiteral(" sentences not shown"));
    coachAsks.mutate([&](std::vector<CoachAsk>& asks) {
        const auto it = entry(asks);
        // The answer is set even if no paragraph remains, which ends the pending state.
        it->answer = checked.first;
        it->dropped = checked.second;
        it->usage = result->second;
    });
}

void TovlinModel::retryCoachAsk(const CoachAsk& ask) {
    // Tested before the removal, so a retry that is not possible now keeps the old entry.
    if (!canAskCoach()) return;
    const CoachAsk again = ask;  // the entry may be the one removed below
    coachAsks.mutate([&](std::vector<CoachAsk>& asks) {
        std::erase_if(asks, [&](const CoachAsk& a) { return a.id == again.id; });
    });
    // The retry is a new entry with a new id, under the position, language and facts of now.
    // Passing the question leaves the draft box alone.
    sendCoachAsk(again.question);
}

void TovlinModel::stopCoachAsk() {
    const std::vector<CoachAsk>& asks = coachAsks.get();
    const auto last = std::find_if(asks.rbegin(), asks.rend(), pending);
    if (last == asks.rend()) return;
    const CoachAsk stopped = *last;
    coachAsks.mutate([&](std::vector<CoachAsk>& list) {
        // With the entry gone, the run finds nothing to write to when it ends, so a stop is not
        // shown as a failure.
        std::erase_if(list, [&](const CoachAsk& a) { return a.id == stopped.id; });
    });
    // The question goes back to the box for editing, unless the player has already typed something
    // new.
    if (coachAskDraft->isEmpty()) coachAskDraft.set(stopped.question);
    askTask.cancel();
    // claudeAsk starts its process under the same tag, which is how it is found here.
    coach::terminateProcesses(askTag);
}

// The default runner. Its Failure exceptions carry text in the question's language, which
// runCoachAsk puts on the entry.
QCoro::Task<std::pair<coach::Answer, coach::Usage>> TovlinModel::claudeAsk(QString question, QString facts, Lang lang) {
    const std::optional<QString> executable = coach::claudeExecutable();
    if (!executable) throw coach::Failure(L10n::text(L10n::Key::coachNoClaude, lang));
    const std::optional<QString> cleaned = coach::cleanQuestion(question);
    if (!cleaned) throw coach::Failure(L10n::text(L10n::Key::coachNoAnswer, lang));
    const QStringList arguments = coach::claudeArguments(lang, coach::answerSchema(), coach::askSystemPrompt(lang));
    const QByteArray input =
        coach::userMessage(facts + QStringLiteral("\n\nThe player's question:\n") + *cleaned, {});
    const QByteArray output = co_await coach::runClaude(*executable, arguments, input, askTag);
    co_return coach::parseClaudeOutput<coach::Answer>(output, lang);
}

}  // namespace tovlin::model
