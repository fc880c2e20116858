/*
 * Builds the LP chart's view state from a series of per-game points. Both public entries end in
 * chartOf: lpChart computes the series and its summary from its input, while lpBlock takes them
 * from the matches page. chartOf reads the last point as the current standing, so the points must
 * come oldest first. The window narrows the drawn points and the win and loss line, while the
 * boxes and current LP come from the whole series.
 */
#include "shell/builders/lp_chart.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/coach.h"
#include "model/game_figures.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/queue_names.h"
#include "model/tovlin_model.h"
#include "records/rank_points.h"
#include "records/match_summaries.h"
#include "shell/builders/player_band.h"
#include "shell/builders/shell_texts.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;
using records::MatchStats::LPPoint;

namespace {

// Room kept below the lowest and above the highest shown point, so a single point still gets a
// range of 50.
constexpr std::int64_t axisMargin = 25;
constexpr std::int64_t divisionSpan = 100;
constexpr std::int64_t apexPoints = 2800;
// Today counts as the seventh day, so six days back makes a full week.
constexpr qint64 weekBack = 6;

// The zone decides the date: 23:30 UTC on 4 March is already 5 March one hour further east.
QDate calendarDay(Date date, const QTimeZone& zone) { return date.toDateTime().toTimeZone(zone).date(); }

// The start of the window: today's midnight, six days earlier for the week.
Date windowStart(Date now, bool week, const QTimeZone& zone) {
    // Steps back in calendar days rather than in blocks of 24 hours, so the start stays at a day's
    // beginning across a clock change. On 10 March the week starts with 4 March. If no valid start
    // comes out, the window begins at `now`.
    const QDate today = calendarDay(now, zone);
    const QDateTime start = today.addDays(week ? -weekBack : 0).startOfDay(zone);
    return start.isValid() ? Date::fromDateTime(start) : now;
}

// Shows the LP of the rank behind the value, not the value on the running scale.
QString pointLPText(std::int64_t value) {
    return QString::number(records::MatchStats::rankFromPoints(value).lp) + QStringLiteral(" LP");
}

// Uses the same L10n::rankText as the profile rank in the empty state, so both read alike.
QString pointRank(std::int64_t value, Lang lang) {
    return L10n::rankText(std::optional<client::Profile::Rank>(records::MatchStats::rankFromPoints(value)), lang);
}

// `lastValue` serves just the caption of the third box, which names its division. A missing best
// day or since date becomes a dash, and the best LP is read only when there is a best day.
std::vector<view::LP::Figure> summaryBoxes(const records::MatchStats::LPSummary& summary, std::int64_t lastValue,
                                           const QTimeZone& zone, Lang lang) {
    const QString dash = QStringLiteral("\u2013");
    const QString sep = QStringLiteral(" \u00b7 ");
    const QString today = L10n::text(Key::gamesCount, lang, {L10n::number(summary.todayGames, lang)}) + sep +
                          L10n::signedNumber(summary.todayLP, lang) + QStringLiteral(" LP");
    const QString best = summary.bestDay ? lpDayText(*summary.bestDay, zone, lang) + sep +
                                               L10n::signedNumber(summary.bestLP, lang) + QStringLiteral(" LP")
                                         : dash;
    const QString since = summary.since ? lpDayText(*summary.since, zone, lang) : dash;
    return {{"today", wire(Key::lpToday, lang), wire(today)},
            {"best", wire(Key::lpBestDay, lang), wire(best)},
            {"since", wire(Key::lpSince, lang, {tierDivisionText(lastValue, lang)}), wire(since)}};
}

// Division lines from the division start after the one `lo` lies in (the quotient cut toward
// zero) up to `hi`, below the apex tiers; none below the scale's start.
std::vector<view::LP::Rule> divisionRules(std::int64_t lo, std::int64_t hi, Lang lang) {
    std::vector<view::LP::Rule> rules;
    if (lo >= apexPoints) return rules;
    // With `lo` 1185 and `hi` 1315 the quotient is 11, so the lines stand at 1200 and 1300. A `lo`
    // of exactly 1200 starts at 1300.
    const std::int64_t first = std::max<std::int64_t>(0, (lo / divisionSpan + 1) * divisionSpan);
    for (std::int64_t v = first; v <= hi && v < apexPoints; v += divisionSpan)
        rules.push_back({v, wire(tierDivisionText(v, lang))});
    return rules;
}

// Holds the zone by reference, so it must not outlive the caller's zone. Both callers build it in
// place as an argument to chartOf.
struct ChartDay {
    Date now;
    const QTimeZone& zone;
    Lang lang;
};

// Declared ahead because lpChart calls it before its definition further down.
view::LP chartOf(const model::LPSeries& series, const records::MatchStats::LPSummary& summary,
                 const std::optional<client::Profile::Rank>& rank, bool week, const ChartDay& day);

}  // namespace

QString tierDivisionText(std::int64_t value, Lang lang) {
    return rankText(std::optional<client::Profile::Rank>(records::MatchStats::rankFromPoints(value)), lang);
}

QString lpDayText(Date date, const QTimeZone& zone, Lang lang) {
    // The interface language picks the locale, not the system's; languages other than Hungarian
    // get the English form.
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    return locale.toString(calendarDay(date, zone), lang == Lang::hu ? QStringLiteral("MMM d.") : QStringLiteral("MMM d"));
}

view::LP lpChart(const LPChartInput& in) {
    // Kept in a local because chartOf works on references and pointers into its points. The
    // summary and the window share the same `now` and zone, so they agree on what today is.
    const model::LPSeries series = model::lpSeries(in.records, in.games);
    return chartOf(series, records::MatchStats::summarizeLP(series.points, in.now, in.zone), in.rank, in.week,
                   {in.now, in.zone, in.lang});
}

namespace {

view::LP chartOf(const model::LPSeries& series, const records::MatchStats::LPSummary& summary,
                 const std::optional<client::Profile::Rank>& rank, bool week, const ChartDay& day) {
    const Lang lang = day.lang;
    const std::vector<LPPoint>& points = series.points;
    view::LP out;
    out.title = wire(Key::lpTitle, lang,
                     {L10n::text(model::queueNameKey(series.queue).value_or(Key::queueSolo), lang)});
    // The header's day/week switch, with points and in the empty state alike.
    out.windows = {{"day", wire(Key::lpDay, lang)}, {"week", wire(Key::lpWeek, lang)}};
    // Must match one of the ids in `windows` above.
    out.window = week ? "week" : "day";
    // Without points the profile's rank is the one standing known, and the boxes, line and
    // footnote stay unset.
    if (points.empty()) {
        out.now = wire(Key::lpNow, lang, {L10n::rankText(rank, lang)});
        out.empty = wire(Key::lpEmpty, lang);
        return out;
    }
    const LPPoint& last = points.back();
    const Date start = windowStart(day.now, week, day.zone);
    // Pointers into the series, in its order; a game exactly at the window's start is included.
    std::vector<const LPPoint*> shown;
    for (const LPPoint& point : points)
        if (point.date >= start) shown.push_back(&point);
    std::int64_t change = 0, wins = 0;
    for (const LPPoint* point : shown) {
        // A point without a known change adds nothing to the sum but still counts as a win or
        // loss. Changes of +20, unknown and -15 give +5 over three games.
        change += point->change.value_or(0);
        wins += point->win ? 1 : 0;
    }
    out.now = wire(tierDivisionText(last.value, lang));
    const std::int64_t losses = static_cast<std::int64_t>(shown.size()) - wins;
    // One win with one loss is tested first, since the single-win case would otherwise take it. An
    // empty window gives 0 and 0 and uses the general line.
    const Key lineKey = wins == 1 && losses == 1 ? Key::lpWindowLineOneEach
                        : wins == 1             ? Key::lpWindowLineOneWin
                        : losses == 1           ? Key::lpWindowLineOneLoss
                                                : Key::lpWindowLine;
    out.line = wire(lineKey, lang,
                    {L10n::text(week ? Key::lpWindowWeek : Key::lpWindowDay, lang), L10n::signedNumber(change, lang),
                     wins, losses});
    for (const LPPoint* point : shown) out.points.push_back({point->value, point->win});
    out.footnote = wire(Key::lpFootnote, lang);
    out.boxes = summaryBoxes(summary, last.value, day.zone, lang);
    out.lp = wire(pointLPText(last.value));
    // Must come before the range and the last point are read: both dereference an element of
    // `shown`, which an empty window does not have.
    if (shown.empty()) {
        out.shownEmpty = wire(Key::lpNow, lang, {pointRank(last.value, lang)});
        return out;
    }
    const auto [low, high] = std::minmax_element(shown.begin(), shown.end(),
                                                 [](const LPPoint* a, const LPPoint* b) { return a->value < b->value; });
    out.lo = (*low)->value - axisMargin;
    out.hi = (*high)->value + axisMargin;
    out.rules = divisionRules(out.lo, out.hi, lang);
    const LPPoint& end = *shown.back();
    // When the last shown game has no known change, its LP stands alone without the separator.
    out.last = wire((end.change ? L10n::signedNumber(*end.change, lang) + QStringLiteral(" \u00b7 ") : QString()) +
                    pointLPText(end.value));
    QStringList spoken;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString label = lpDayText(shown[i]->date, day.zone, lang);
        // A label goes to the first point of each run on the same calendar day, at that point's
        // index. Three games on 4 March and one on 5 March put labels at 0 and 3.
        if (i == 0 || calendarDay(shown[i]->date, day.zone) != calendarDay(shown[i - 1]->date, day.zone))
            out.days.push_back({static_cast<std::int64_t>(i), wire(label)});
        spoken.append(label + QStringLiteral(": ") + pointRank(shown[i]->value, lang));
    }
    out.spoken = wire(spoken.join(QStringLiteral(", ")));
    return out;
}

}  // namespace

view::LP lpBlock(const model::TovlinModel& model) {
    const model::MatchesPage& page = model.matchesPage();
    const model::MatchesView& view = page.view();
    // Reaches the chart only when there are no points; without a profile it stays empty.
    const std::optional<client::Profile::Rank> rank =
        model.gameflow().profile() ? model.gameflow().profile()->rank : std::optional<client::Profile::Rank>();
    // Prefers the model's own clock when one is set. It is read once, so the summary and the
    // window cannot fall on different days.
    const Date now = model.functions.now ? model.functions.now() : Date::now();
    const QTimeZone& zone = model.coach().dayZone();
    const Lang lang = langOf(model);
    view::LP out = chartOf(page.lpSeries(), page.lpSummary(now, zone), rank, view.lpWeek, {now, zone, lang});
    return out;
}

}  // namespace tovlin::shell
