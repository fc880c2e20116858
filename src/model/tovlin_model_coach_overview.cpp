// Overview runs: a language model words the newest stored overview of a position; one run at
// a time, stoppable, its words written back into the stored overview.
#include "model/tovlin_model.h"

#include "coach/claude_output.h"
#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "coach/overview_text.h"
#include "coach/sentence_check.h"
#include "foundation/l10n.h"
#include "foundation/log.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {
namespace {

// Words stored overviews through a chosen engine. runCoachOverview gathers the facts and starts a
// task, overviewRunBody awaits the engine and writes the words back, and stopCoachOverview ends
// the run early. They share coachRuns, the state per position, and overviewRuns, a counter raised
// at each start and stop, so a body holding an outdated number leaves without touching state.
// claudeOverview is the default writer for the claude engine, and the tag below labels its process
// so that a stop can end it.
const QString overviewTag = QStringLiteral("overview");

}  // namespace

// A position that has had no run reads as a default CoachRun, so callers need no separate check.
CoachRun TovlinModel::currentCoachRun() const {
    const auto it = coachRuns->find(coachPositionOrDefault());
    return it == coachRuns->end() ? CoachRun{} : it->second;
}

// Looks through the runs of all positions, not just the shown one, because they share a single
// task and a single counter.
bool TovlinModel::coachRunWorking() const {
    return std::any_of(coachRuns->begin(), coachRuns->end(), [](const auto& entry) { return entry.second.working; });
}

// Without an asked position the shown one is used. Returns with no effect while a run is working,
// in champion select or a game, in preview, or without a store, an account or a stored overview.
void TovlinModel::runCoachOverview(std::optional<QString> asked) {
    const QString position = asked.value_or(coachPositionOrDefault());
    if (coachRunWorking()) return;
    if (phase.get() == phases::champSelect || phases::isGamePhase(phase.get())) return;
    if (preview || !m_matchStore) return;
    const std::optional<QString> account = currentAccount();
    if (!account) return;
    const std::vector<coach::Overview> stored = m_matchStore->overviews<coach::Overview>(*account, position);
    if (stored.empty()) return;
    // The stored list is newest first, so index 1 is the overview before the one being worded.
    // With a single stored overview there is no previous one.
    const std::optional<coach::Overview> previous =
        stored.size() > 1 ? std::optional<coach::Overview>(stored[1]) : std::nullopt;
    const QString facts =
        coach::overviewFacts(stored.front(), previous, [this](std::int64_t id) { return championName(id); });
    const Lang lang = m_settings.lang();
    // Set before the task starts, so that a second call is already turned back by coachRunWorking.
    coachRuns.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{true, false, std::nullopt}; });
    // Clears only the done message of an earlier run; another text in coachSaid stays.
    if (coachSaid.get() == L10n::text(L10n::Key::coachOverviewDone, lang)) coachSaid.set(std::nullopt);
    const int run = ++overviewRuns;
    overviewTask.replace(TaskHandle::start(
        QStringLiteral("coach-overview"), this,
        [this, position, copy = stored.front(), facts, generation = erasures, run, store = *m_matchStore,
         account = *account](TaskContext) -> QCoro::Task<> {
            return overviewRunBody(position, copy, facts, generation, run, store, account);
        }));
}

QCoro::Task<> TovlinModel::overviewRunBody(QString position, coach::Overview copy, QString facts, int generation,
                                           int run, records::MatchStore store, QString account) {
    const ModelGuard alive(this);
    // Settings and functions are copied into locals before the first co_await, because the model
    // may be gone when the body resumes. Until alive has been tested, only locals may be used.
    const coach::Engine engine = m_settings.coach();
    const Lang lang = m_settings.lang();
    const auto appleWriter = functions.appleOverview;
    auto runner = functions.overviewRunner;
    if (!runner) runner = [this](QString f, Lang l) { return claudeOverview(std::move(f), l); };
    std::optional<QString> failure;
    try {
        if (engine == coach::Engine::apple) {
            if (!appleWriter) throw coach::Failure(L10n::text(L10n::Key::coachAppleUnavailable, lang));
            copy.words = co_await appleWriter(facts, lang);
            copy.writer = QStringLiteral("apple");
            // The copy may still carry the usage of an earlier claude wording, which would not
            // belong to these words.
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
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // alive must be tested first, since the other two are members. If this run is number 3 and a
    // stop raises the counter to 4, the body leaves here and the stopped entry stays as
    // stopCoachOverview wrote it.
    if (!alive || erasures != generation || overviewRuns != run) co_return;
    if (failure) {
        coachRuns.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{false, false, failure}; });
        co_return;
    }
    // Only the count of the check is used here; the words stored below are the engine's answer as
    // it came.
    const std::pair<coach::Words, int> checked = coach::check::checkWords(*copy.words, facts, copy.patterns.size());
    if (checked.second > 0)
        tovlin::log(QStringLiteral("coach overview: ") + QString::number(checked.second) + QStringLiteral(" sentences not shown"));
    coachRuns.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{}; });
    if (page.get() == view::Page::coach) coachSaid.set(L10n::text(L10n::Key::coachOverviewDone, lang));
    // The list is read again because it may have changed during the await. The overview is found
    // by its made value, and if it is no longer there the words are not stored.
    const std::vector<coach::Overview> now = store.overviews<coach::Overview>(account, position);
    const auto same = std::find_if(now.begin(), now.end(), [&](const coach::Overview& o) { return o.made == copy.made; });
    if (same == now.end()) co_return;
    // Only the three wording fields go onto the freshly read overview, so its other fields keep
    // what the store holds now.
    coach::Overview updated = *same;
    updated.words = copy.words;
    updated.writer = copy.writer;
    updated.usage = copy.usage;
    keepOverview(updated);
    // coachOverviews belongs to the shown position, which may have changed during the run.
    if (position != coachPositionOrDefault()) co_return;
    coachOverviews.mutate([&](std::vector<coach::Overview>& list) {
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const coach::Overview& o) { return o.made == updated.made; });
        if (it != list.end()) *it = updated;
    });
}

void TovlinModel::stopCoachOverview() {
    const auto working =
        std::find_if(coachRuns->begin(), coachRuns->end(), [](const auto& entry) { return entry.second.working; });
    if (working == coachRuns->end()) return;
    const QString position = working->first;
    // Raised before the cancel, so that a body that still resumes fails its run test and cannot
    // overwrite the stopped entry.
    ++overviewRuns;
    coachRuns.mutate([&](std::map<QString, CoachRun>& runs) { runs[position] = CoachRun{false, true, std::nullopt}; });
    overviewTask.cancel();
    coach::terminateProcesses(overviewTag);
}

// A missing executable is thrown as a Failure, which overviewRunBody turns into the text of the
// position's entry.
QCoro::Task<std::pair<coach::Words, coach::Usage>> TovlinModel::claudeOverview(QString facts, Lang lang) {
    const std::optional<QString> executable = coach::claudeExecutable();
    if (!executable) throw coach::Failure(L10n::text(L10n::Key::coachNoClaude, lang));
    const QStringList arguments =
        coach::claudeArguments(lang, coach::overviewSchema(), coach::overviewSystemPrompt(lang));
    const QByteArray input = coach::userMessage(facts, {});
    const QByteArray output = co_await coach::runClaude(*executable, arguments, input, overviewTag);
    co_return coach::parseClaudeOutput<coach::Words>(output, lang);
}

}  // namespace tovlin::model
