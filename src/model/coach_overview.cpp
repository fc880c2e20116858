// Overview runs: a language model words the newest kept overview of a position; one run at a
// time, stoppable, its words written back into the kept overview.
#include "model/coach.h"

#include "coach/claude_output.h"
#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "coach/overview_text.h"
#include "coach/sentence_check.h"
#include "foundation/l10n.h"
#include "foundation/log.h"
#include "model/coach_engine.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {
namespace {

// Given to runClaude and to terminateProcesses alike, so that a stop reaches the processes of
// these runs.
const QString overviewTag = QStringLiteral("overview");

}  // namespace

// A position that never ran has no entry and reads as a default run: not working, not stopped, no
// failure.
CoachRun Coach::currentCoachRun() const {
    const auto it = m_runs->find(coachPositionOrDefault());
    return it == m_runs->end() ? CoachRun{} : it->second;
}

bool Coach::coachRunWorking() const {
    return std::any_of(m_runs->begin(), m_runs->end(), [](const auto& entry) { return entry.second.working; });
}

// Words the first stored overview of the asked position, or of the shown one when none is asked.
// It returns without a message when a run of whatever position is working, in a busy phase, in
// preview, or without a store, an account or a stored overview.
void Coach::runCoachOverview(std::optional<QString> asked) {
    const QString position = asked.value_or(coachPositionOrDefault());
    if (coachRunWorking()) return;
    const QString phase = m_reads.phase();
    if (phases::isBusyPhase(phase)) return;
    if (m_reads.preview() || !m_services.store) return;
    const std::optional<QString> account = m_reads.currentAccount();
    if (!account) return;
    const std::vector<coach::Overview> stored = storedOverviews(*account, position);
    if (stored.empty()) return;
    // The list is taken as newest first, so index 1 is the overview before the one being worded.
    // With a single stored overview the facts are made without an earlier one.
    const std::optional<coach::Overview> previous =
        stored.size() > 1 ? std::optional<coach::Overview>(stored[1]) : std::nullopt;
    const QString facts =
        coach::overviewFacts(stored.front(), previous, [this](std::int64_t id) { return m_reads.championName(id); });
    const Lang lang = m_services.settings.lang();
    // Marked as working before the task starts, so a second call already returns at the check
    // above.
    m_runs.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{true, false, std::nullopt}; });
    // Clears only the done message of an earlier run; another message stays.
    if (m_said.get() == L10n::text(L10n::Key::coachOverviewDone, lang)) m_said.set(std::nullopt);
    // The number ties the answer to its run. If run 3 is stopped, the counter goes to 4, and the
    // body of run 3 sees the difference and drops its answer.
    const int run = ++m_overviewRuns;
    m_overviewTask.replace(TaskHandle::start(
        QStringLiteral("coach-overview"), this,
        [this, position, copy = stored.front(), facts, generation = m_reads.erasures(), run,
         account = *account](TaskContext) -> QCoro::Task<> {
            return overviewRunBody(position, copy, facts, generation, run, account);
        }));
}

// Waits for the writer, then stores its words. The arguments are taken by value because the
// coroutine outlives the call that started it.
QCoro::Task<> Coach::overviewRunBody(QString position, coach::Overview copy, QString facts, int generation, int run,
                                     QString account) {
    const QPointer<Coach> alive(this);
    // Engine, language and functions are read before the wait, so a settings change during the run
    // does not reach it.
    const coach::Engine engine = coachEngine(m_services.settings, m_reads.functions());
    const Lang lang = m_services.settings.lang();
    const auto appleWriter = m_reads.functions().appleOverview;
    auto runner = m_reads.functions().overviewRunner;
    if (!runner) runner = [this](QString f, Lang l) { return claudeOverview(std::move(f), l); };
    std::optional<QString> failure;
    try {
        if (engine == coach::Engine::apple) {
            if (!appleWriter) throw coach::Failure(L10n::text(L10n::Key::coachAppleUnavailable, lang));
            copy.words = co_await appleWriter(facts, lang);
            copy.writer = QStringLiteral("apple");
            // The stored overview may still carry the usage of earlier words, which would not
            // belong to these.
            copy.usage.reset();
        } else if (engine == coach::Engine::claude) {
            const std::pair<coach::Words, coach::Usage> answer = co_await runner(facts, lang);
            copy.words = answer.first;
            copy.writer = QStringLiteral("claude");
            copy.usage = answer.second;
        } else {
            throw coach::Failure(L10n::text(L10n::Key::coachOff, lang));
        }
    } catch (const coach::Failure& e) {
        // Failures end here as text; one that escaped would leave the position marked as working
        // and block later runs.
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // The pointer is tested first, since the other two conditions read members of a coach that may
    // be gone after the wait. An erase-all, a stop or a newer run also ends it here, leaving the
    // run's entry as they set it.
    if (!alive || m_reads.erasures() != generation || m_overviewRuns != run) co_return;
    if (failure) {
        m_runs.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{false, false, failure}; });
        co_return;
    }
    // Only the number of refused sentences is used here, for the log; the words are stored as the
    // writer gave them.
    const std::pair<coach::Words, int> checked = coach::check::checkWords(*copy.words, facts, copy.patterns.size());
    if (checked.second > 0)
        tovlin::log(QStringLiteral("coach overview: ") + QString::number(checked.second) + QStringLiteral(" sentences not shown"));
    m_runs.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{}; });
    if (m_reads.page() == view::Page::coach) m_said.set(L10n::text(L10n::Key::coachOverviewDone, lang));
    // Read again, because the stored overviews may have changed during the wait. The worded one is
    // found by its making time; if it is gone, its words are dropped.
    const std::vector<coach::Overview> now = storedOverviews(account, position);
    const auto same = std::find_if(now.begin(), now.end(), [&](const coach::Overview& o) { return o.made == copy.made; });
    if (same == now.end()) co_return;
    // Starts from the fresh copy and takes over only the words, the writer and the usage.
    coach::Overview updated = *same;
    updated.words = copy.words;
    updated.writer = copy.writer;
    updated.usage = copy.usage;
    keepOverview(updated);
    // m_overviews holds the shown position's list, and another position may have been chosen
    // meanwhile.
    if (position != coachPositionOrDefault()) co_return;
    m_overviews.mutate([&](std::vector<coach::Overview>& list) {
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const coach::Overview& o) { return o.made == updated.made; });
        if (it != list.end()) *it = updated;
    });
}

void Coach::stopCoachOverview() {
    const auto working =
        std::find_if(m_runs->begin(), m_runs->end(), [](const auto& entry) { return entry.second.working; });
    if (working == m_runs->end()) return;
    const QString position = working->first;
    // The number is raised and the entry marked as stopped before the cancel, so a body that still
    // resumes leaves at its run check and cannot overwrite the mark.
    ++m_overviewRuns;
    m_runs.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{false, true, std::nullopt}; });
    m_overviewTask.cancel();
    coach::terminateProcesses(overviewTag);
}

// A missing executable throws, and overviewRunBody turns that into the run's failure text. No
// member is used, so nothing needs checking after the wait.
QCoro::Task<std::pair<coach::Words, coach::Usage>> Coach::claudeOverview(QString facts, Lang lang) {
    const std::optional<QString> executable = coach::claudeExecutable();
    if (!executable) throw coach::Failure(L10n::text(L10n::Key::coachNoClaude, lang));
    const QStringList arguments =
        coach::claudeArguments(lang, coach::overviewSchema(), coach::overviewSystemPrompt(lang));
    // Input and arguments are named locals, so they live in the coroutine's frame until the
    // process has answered.
    const QByteArray input = coach::userMessage(facts, {});
    const QByteArray output = co_await coach::runClaude(*executable, arguments, input, overviewTag);
    co_return coach::parseClaudeOutput<coach::Words>(output, lang);
}

}  // namespace tovlin::model
