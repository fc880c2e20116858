// Questions to the coach about the games of the shown position: one runs at a time, its answer
// loses the sentences whose numbers the facts do not hold.
#include "model/coach.h"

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

#include <QPointer>

#include <algorithm>

namespace tovlin::model {
namespace {

// An ask stays open until it has an answer or a failure. Only their presence is tested, so a
// failure with an empty text closes it too.
bool unanswered(const CoachAsk& ask) { return !ask.answer && !ask.failure; }

// Ties the process started in claudeAsk to stopCoachAsk, which ends processes by this tag.
const QString askTag = QStringLiteral("ask");

}  // namespace

// Filters by the account and position stored in each ask, so an answer that arrives after the
// player switched position stays with the one it was asked for. With no current account, the asks
// made without one match.
std::vector<CoachAsk> Coach::shownCoachAsks() const {
    const std::optional<QString> account = m_reads.currentAccount();
    const QString position = coachPositionOrDefault();
    std::vector<CoachAsk> shown;
    for (const CoachAsk& ask : m_asks.get())
        if (ask.account == account && ask.position == position) shown.push_back(ask);
    return shown;
}

bool Coach::canAskCoach() const {
    // Looks at the whole list, not just the shown asks: an open ask for another position or
    // account blocks a new one as well.
    if (std::any_of(m_asks->begin(), m_asks->end(), unanswered)) return false;
    if (const QString phase = m_reads.phase(); phases::isBusyPhase(phase)) return false;
    if (m_services.settings.coach() == coach::Engine::off) return false;
    // An askRunner takes the place of claudeAsk, so preview, an absent executable and an empty
    // window no longer refuse the question. A busy phase and an engine set to off still do.
    const bool runner = static_cast<bool>(m_reads.functions().askRunner);
    if (!runner && (m_reads.preview() || !coach::claudeExecutable())) return false;
    if (m_window.empty() && !runner) return false;
    return true;
}

void Coach::setAskDraft(const QString& text) { m_askDraft.set(text); }

void Coach::sendCoachAsk(std::optional<QString> question) {
    const bool fromBox = !question;
    const std::optional<QString> cleaned = coach::cleanQuestion(question.value_or(m_askDraft.get()));
    if (!cleaned) return;
    if (!canAskCoach()) return;
    const Lang lang = m_services.settings.lang();
    // Taken before the run starts; runCoachAsk drops its result if the count has changed by the
    // time the run ends.
    const int generation = m_reads.erasures();
    AskRun run = m_reads.functions().askRunner;
    if (!run)
        run = [this](QString q, QString f, Lang l) { return claudeAsk(std::move(q), std::move(f), l); };
    const std::optional<coach::Overview> newest =
        m_overviews->empty() ? std::nullopt : std::optional<coach::Overview>(m_overviews->front());
    // One text serves twice: the engine reads it and checkAnswer later tests the answer against
    // it, so a window that changes during the run cannot alter the check.
    const QString facts =
        coach::askFacts(m_window, newest, [this](std::int64_t id) { return m_reads.championName(id); });
    const int id = ++m_askCount;
    CoachAsk ask;
    ask.id = id;
    ask.account = m_reads.currentAccount();
    ask.position = coachPositionOrDefault();
    ask.question = *cleaned;
    ask.lang = lang;
    m_asks.mutate([&](std::vector<CoachAsk>& asks) { asks.push_back(ask); });
    // Only a question taken from the draft empties it; a retry passes its question in and leaves
    // what the player is typing.
    if (fromBox) m_askDraft.set(QString());
    m_askTask.replace(TaskHandle::start(
        QStringLiteral("coach-ask"), this,
        [this, run, question = *cleaned, facts, lang, generation, id](TaskContext) -> QCoro::Task<> {
            return runCoachAsk(run, question, facts, lang, generation, id);
        }));
}

QCoro::Task<> Coach::runCoachAsk(AskRun run, QString question, QString facts, Lang lang, int generation, int id) {
    const QPointer<Coach> alive(this);
    std::optional<std::pair<coach::Answer, coach::Usage>> result;
    QString failure;
    try {
        result = co_await run(question, facts, lang);
    } catch (const coach::Failure& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // The pointer is tested first, since m_reads belongs to a Coach that may have been destroyed
    // during the await.
    if (!alive || m_reads.erasures() != generation) co_return;
    const auto entry = [&](std::vector<CoachAsk>& asks) {
        return std::find_if(asks.begin(), asks.end(), [id](const CoachAsk& a) { return a.id == id; });
    };
    {
        // Nothing suspends between this check and the mutations below, so entry() still finds the
        // ask there and may be dereferenced.
        std::vector<CoachAsk> asks = m_asks.get();
        if (entry(asks) == asks.end()) co_return;  // stopped or retried meanwhile
    }
    if (!result) {
        m_asks.mutate([&](std::vector<CoachAsk>& asks) { entry(asks)->failure = failure; });
        co_return;
    }
    const std::pair<std::vector<QString>, int> checked = coach::check::checkAnswer(result->first.paragraphs, facts);
    if (checked.second > 0)
        tovlin::log(QStringLiteral("coach answer: ") + QString::number(checked.second) + QStringLiteral(" sentences not shown"));
    m_asks.mutate([&](std::vector<CoachAsk>& asks) {
        const auto it = entry(asks);
        it->answer = checked.first;
        it->dropped = checked.second;
        it->usage = result->second;
    });
}

void Coach::retryCoachAsk(const CoachAsk& ask) {
    // Tested before the removal, so a refused retry keeps the old entry. sendCoachAsk then files
    // the question under a new id with the current position, language and facts.
    if (!canAskCoach()) return;
    const CoachAsk again = ask;  // the entry may be the one removed below
    m_asks.mutate([&](std::vector<CoachAsk>& asks) {
        std::erase_if(asks, [&](const CoachAsk& a) { return a.id == again.id; });
    });
    sendCoachAsk(again.question);
}

void Coach::stopCoachAsk() {
    const std::vector<CoachAsk>& asks = m_asks.get();
    const auto last = std::find_if(asks.rbegin(), asks.rend(), unanswered);
    if (last == asks.rend()) return;
    const CoachAsk stopped = *last;
    // With the entry gone, a run that still finishes finds no id to write to and ends quietly in
    // runCoachAsk.
    m_asks.mutate([&](std::vector<CoachAsk>& list) {
        std::erase_if(list, [&](const CoachAsk& a) { return a.id == stopped.id; });
    });
    // Gives the question back for editing, unless the player has already typed something new.
    if (m_askDraft->isEmpty()) m_askDraft.set(stopped.question);
    m_askTask.cancel();
    coach::terminateProcesses(askTag);
}

QCoro::Task<std::pair<coach::Answer, coach::Usage>> Coach::claudeAsk(QString question, QString facts, Lang lang) {
    const std::optional<QString> executable = coach::claudeExecutable();
    // Failures thrown here reach the catch in runCoachAsk, which stores their message in the ask.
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
