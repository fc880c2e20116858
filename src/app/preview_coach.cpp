/*
 * Stands in for a coach run with canned data: the runner from askRunner starts a sampleAnswer task
 * per question, which sleeps on the shared clock, then pairs sampleParagraphs with sampleUsage as
 * its result.
 */
#include "app/preview_coach.h"

#include "coach/claude_runner.h"
#include "foundation/task.h"

namespace tovlin::app::preview {

std::vector<QString> sampleParagraphs(Lang lang) {
    // Any language other than hu falls through to the English text. Both versions quote the same
    // figures (1 of 5 games, 14 CS, 25 of 37 deaths), so change them together.
    if (lang == Lang::hu)
        return {
            QStringLiteral("Caitlyn ellen 5 meccsből 1-et nyertél. A 10. percben átlagosan 14 CS-sel voltál mögötte, "
                           "és 5-ből 4 meccsben ő vitte az első tornyot a lane-eteken."),
            QStringLiteral("A halálaid ezekben a meccsekben a lane-en jöttek, nem gankből. Ez 37 halálból 25."),
            QStringLiteral("Próbáld ki: a 10. percig tartsd a CS-t a torony közelében, akkor is, ha lassabban jön."),
        };
    return {
        QStringLiteral("Against Caitlyn you won 1 of 5 games. At 10:00 you were 14 CS behind on average, and in 4 "
                       "of 5 games she took your lane's first tower."),
        QStringLiteral("Your deaths in these games came in lane, not from ganks. That is 25 of 37 deaths."),
        QStringLiteral("Try this: until 10:00, keep your CS near the tower, even if it comes slower."),
    };
}

coach::Usage sampleUsage() {
    coach::Usage usage;
    usage.input = 5840;
    usage.output = 290;
    return usage;
}

QCoro::Task<std::pair<coach::Answer, coach::Usage>> sampleAnswer(QString system, QString question, Lang lang,
                                                                 CancelToken stop, Clock& clock) {
    (void)system;
    (void)question;
    // pitfall: co_await temporary
    auto wait = sleepFor(answerDelay, stop, clock);
    const bool waited = co_await wait;
    // A false result means the wait was cut short, so the task ends by exception before an answer
    // is built.
    if (!waited) throw coach::OperationCancelled();
    coach::Answer answer;
    answer.paragraphs = sampleParagraphs(lang);
    co_return std::pair{std::move(answer), sampleUsage()};
}

AskRunner askRunner(Clock& clock, std::function<CancelToken()> stop) {
    // The clock is held by reference and must outlive the runner and its unfinished tasks.
    return [&clock, stop = std::move(stop)](QString system, QString question, Lang lang) {
        // stop() is asked anew for each question, so a token cancelled earlier need not affect the
        // next one.
        return sampleAnswer(std::move(system), std::move(question), lang, stop ? stop() : CancelToken(), clock);
    };
}

}  // namespace tovlin::app::preview
