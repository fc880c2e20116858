// The label of the day a game was played, and the lobby's break hints.
#include "records/match_stats.h"

#include "foundation/l10n.h"

#include <QLocale>

#include <algorithm>

namespace tovlin::records::MatchStats {

// Counts calendar days in `zone`, not spans of 24 hours: a game at 23:50 seen at 00:10 is already
// yesterday's.
QString dayLabel(Date played, Date now, Lang lang, const QTimeZone& zone) {
    const QDateTime p = played.toDateTime().toTimeZone(zone);
    const QDateTime n = now.toDateTime().toTimeZone(zone);
    const qint64 days = p.date().daysTo(n.date());
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    // A game dated after `now` gives a negative count and is shown like one of today.
    if (days <= 0) {
        // The locale's own hour form: "h:mm AP" in English, "H:mm" in Hungarian.
        const QString time = lang == Lang::hu ? locale.toString(p.time(), QStringLiteral("H:mm"))
                                              : locale.toString(p.time(), QStringLiteral("h:mm AP"));
        return L10n::text(L10n::Key::matchToday, lang, {time});
    }
    if (days == 1) return L10n::text(L10n::Key::matchYesterday, lang);
    // Stops at six days, since seven days back has the same weekday name as today.
    if (days <= 6) return locale.dayName(p.date().dayOfWeek(), QLocale::LongFormat);
    if (p.date().year() == n.date().year())
        return locale.toString(p.date(), lang == Lang::hu ? QStringLiteral("MMM d.") : QStringLiteral("MMM d"));
    return locale.toString(p.date(), lang == Lang::hu ? QStringLiteral("yyyy. MMM d.") : QStringLiteral("MMM d, yyyy"));
}

}  // namespace tovlin::records::MatchStats

namespace tovlin::records::BreakHint {

std::int64_t playedSeconds(const std::vector<client::RecentGame>& games) {
    std::int64_t played = 0;
    for (const client::RecentGame& g : games) {
        if (!g.practice) played += g.duration;
    }
    return played;
}

// Fills the result in two stages: thirdLoss once the three newest games in queues 420 and 440 are
// all losses, and the line only when enough earlier games back it up. Games without a date or
// queue are left out.
Streak streakOf(const std::vector<client::RecentGame>& recent) {
    Streak streak;
    std::vector<std::pair<bool, Date>> series;
    for (const client::RecentGame& g : recent) {
        if (g.played && g.queueId && (*g.queueId == 420 || *g.queueId == 440)) series.emplace_back(g.win, *g.played);
    }
    // Newest first, so a higher index is an earlier game; the checks below rely on this.
    std::stable_sort(series.begin(), series.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (series.size() < 3 || series[0].first || series[1].first || series[2].first) return streak;
    streak.thirdLoss = series[2].second;

    std::vector<double> after, otherwise;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // True when the three games before game i were losses and the first of them lies at most
        // 7200 seconds back. Losses at 10:00, 10:40 and 11:20 count for a game at 11:55 (6900
        // seconds) but not for one at 12:05 (7500). The three oldest games have too few before
        // them and go to `otherwise`.
        const bool follows = i + 3 < series.size() && !series[i + 1].first && !series[i + 2].first &&
                             !series[i + 3].first &&
                             series[i].second.sinceReference - series[i + 3].second.sinceReference <= 7200;
        (follows ? after : otherwise).push_back(series[i].first ? 1.0 : 0.0);
    }
    // With fewer than 10 such games the streak keeps thirdLoss but has no line, so no hint comes
    // of it.
    if (after.size() < 10) return streak;
    const auto mean = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return v.empty() ? 0.0 : s / static_cast<double>(v.size());
    };
    streak.line = Line{Line::Kind::streak, 0, mean(after), static_cast<std::int64_t>(after.size()), mean(otherwise)};
    return streak;
}

// At most one playing-time line, then the streak. Exactly 18000 seconds is still playTime, and
// 10800 gives no line.
std::vector<Line> lines(std::int64_t played, const Streak& streak, Date now) {
    std::vector<Line> out;
    if (played > 18000) out.push_back(Line{Line::Kind::longDay, played, 0, 0, 0});
    else if (played >= 10801) out.push_back(Line{Line::Kind::playTime, played, 0, 0, 0});
    // The same 7200 seconds as in streakOf, so the quoted win rate is about games begun under the
    // conditions that hold now.
    if (streak.line && streak.thirdLoss && now.sinceReference - streak.thirdLoss->sinceReference <= 7200)
        out.push_back(*streak.line);
    return out;
}

std::vector<Line> lines(const std::vector<client::RecentGame>& today, const std::vector<client::RecentGame>& recent, Date now) {
    return lines(playedSeconds(today), streakOf(recent), now);
}

}  // namespace tovlin::records::BreakHint
