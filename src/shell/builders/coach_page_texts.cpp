/*
 * Formats the page's dates, strips placeholders from title templates and checks the newest
 * overview's words against its facts. The check result is kept in one static memo together with
 * the inputs it was made from. cleanedWords compares those inputs on each call and runs the check
 * again only when one of them differs.
 */
#include "shell/builders/coach_page_texts.h"

#include "coach/overview_text.h"
#include "coach/sentence_check.h"
#include "model/coach.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <QLocale>
#include <QRegularExpression>

#include <memory>

namespace tovlin::shell {

namespace {

// The inputs of the last check and its result. Overviews are held as copies, so the comparison
// still works after the model has replaced its own.
struct WordsMemo {
    std::optional<coach::Overview> newest;
    std::optional<coach::Overview> previous;
    std::shared_ptr<const gamedata::GameData> data;
    std::optional<CleanedWords> cleaned;
};

WordsMemo& wordsMemo() {
    static WordsMemo memo;  // main thread only, like every builder
    return memo;
}

}  // namespace

QString coachDate(Date date, Lang lang, const QTimeZone& zone) {
    // The zone is applied before the day is taken: 23:30 UTC on Dec 28 is Dec 29 in a zone one
    // hour ahead.
    const QDate day = date.toDateTime().toTimeZone(zone).date();
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    return locale.toString(day, lang == Lang::hu ? QStringLiteral("MMM d.") : QStringLiteral("MMM d"));
}

QString withoutFiller(const QString& text) {
    static const QRegularExpression filler(QStringLiteral("[\\s\\x{00B7}\\x{2013}:,-]*%(?:\\d+\\$)?[@dsf]"));
    // For a template that starts with its placeholder: "%@: Overview" becomes ": Overview" after
    // the first removal and "Overview" after this one.
    static const QRegularExpression leading(QStringLiteral("^[\\s\\x{00B7}\\x{2013}:,-]+"));
    return QString(text).remove(filler).remove(leading).trimmed();
}

QString coachDate(const model::TovlinModel& model, Date date) {
    return coachDate(date, langOf(model), model.coach().dayZone());
}

std::optional<CleanedWords> cleanedWords(const model::TovlinModel& model) {
    const std::vector<coach::Overview>& overviews = model.coach().overviews();
    if (overviews.empty() || !overviews.front().words) return std::nullopt;
    const coach::Overview& newest = overviews.front();
    std::optional<coach::Overview> previous;
    if (overviews.size() > 1) previous = overviews[1];
    const std::shared_ptr<const gamedata::GameData>& data = model.staticData().game();
    WordsMemo& memo = wordsMemo();
    // Game data is compared by pointer, so a newly loaded object forces a new check. While no data
    // is loaded the memo is not used, since two null pointers would count as equal.
    if (memo.data && memo.data == data && memo.newest == newest && memo.previous == previous) return memo.cleaned;
    const auto championName = [&model](std::int64_t id) { return model.staticData().championName(id); };
    const QString facts = coach::overviewFacts(newest, previous, championName);
    const auto [words, removed] = coach::check::checkWords(*newest.words, facts, newest.patterns.size());
    CleanedWords cleaned{words.lead, words.lines, words.focus, removed};
    memo = WordsMemo{newest, previous, data, cleaned};
    return cleaned;
}

}  // namespace tovlin::shell
