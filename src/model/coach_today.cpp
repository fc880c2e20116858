// Today's record in the coming game's queue, the break hint and hiding it until tomorrow.
#include "model/coach.h"

#include "settings/app_settings.h"

namespace tovlin::model {
namespace {

// The same instant can fall on different days: 23:30 UTC is already the next day at UTC+2.
QDate dayOf(Date time, const QTimeZone& zone) { return time.toDateTime().toTimeZone(zone).date(); }

// startOfDay also holds in zones where a clock change skips midnight; the day then begins at its
// first existing time.
Date dayStart(Date time, const QTimeZone& zone) { return Date::fromDateTime(dayOf(time, zone).startOfDay(zone)); }

}  // namespace

std::optional<client::QueueRecord> Coach::todayRecord() const {
    const std::optional<std::int64_t> queue = m_reads.queueNameId();
    if (!queue || !m_reads.profile()) return std::nullopt;
    return client::Profile::queueRecordSince(m_reads.recentGames(), *queue,
                                             dayStart(m_reads.functions().now(), m_dayZone));
}

std::vector<records::BreakHint::Line> Coach::breakHint() const {
    const Date now = m_reads.functions().now();
    if (!m_services.settings.breakHint()) return {};
    // Holds the second at which the hint may show again; at exactly that second it is no longer
    // hidden.
    if (m_services.settings.breakHidden() > now.unix()) return {};
    if (!m_reads.profile()) return {};
    // Today's play and the history's streak change only with the games or the day.
    const Date start = dayStart(now, m_dayZone);
    // The figures are kept until the revision or the day's start changes. The lines are still made
    // on each call, as they also depend on the current time.
    const std::uint64_t revision = m_reads.gamesRevision();
    if (!m_breakFigures || m_breakFigures->revision != revision ||
        m_breakFigures->dayStart.sinceReference != start.sinceReference) {
        const std::vector<client::RecentGame>& recent = m_reads.recentGames();
        std::int64_t played = 0;
        // Practice games and games without a start time add nothing to today's play.
        for (const client::RecentGame& g : recent)
            if (g.played && *g.played >= start && !g.practice) played += g.duration;
        m_breakFigures = BreakFigures{revision, start, played, records::BreakHint::streakOf(recent)};
    }
    return records::BreakHint::lines(m_breakFigures->played, m_breakFigures->streak, now);
}

// Stores the start of the next day in the coach's zone: hidden on the 5th at 21:00, the hint
// returns when the 6th begins.
void Coach::hideBreakHintToday() {
    const QDate day = dayOf(m_reads.functions().now(), m_dayZone);
    const QDateTime next = day.addDays(1).startOfDay(m_dayZone);
    const QDateTime end = next.isValid() ? next : day.startOfDay(m_dayZone);
    m_services.settings.setBreakHidden(Date::fromDateTime(end).unix());
}

}  // namespace tovlin::model
