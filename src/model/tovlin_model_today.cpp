// Today's record in the coming game's queue, the break hint and hiding it until tomorrow.
#include "model/tovlin_model.h"

#include "settings/app_settings.h"

namespace tovlin::model {
namespace {

// The calendar day depends on the zone: one instant can be the 5th in one zone and already the 6th
// in another.
QDate dayOf(Date time, const QTimeZone& zone) { return time.toDateTime().toTimeZone(zone).date(); }

Date dayStart(Date time, const QTimeZone& zone) { return Date::fromDateTime(dayOf(time, zone).startOfDay(zone)); }

}  // namespace

std::optional<client::QueueRecord> TovlinModel::todayRecord() const {
    // Without both a chosen queue and a profile there is nothing to count, which differs from a
    // record of no games.
    if (!queueNameId.get() || !profile.get()) return std::nullopt;
    return client::Profile::queueRecordSince(coachRecentGames(), *queueNameId.get(),
                                             dayStart(functions.now(), dayZone));
}

std::vector<records::BreakHint::Line> TovlinModel::breakHint() const {
    const Date now = functions.now();
    if (!m_settings.breakHint()) return {};
    // The stored moment is an exclusive end: the hint may show again once now reaches it.
    if (m_settings.breakHidden() > now.unix()) return {};
    if (!profile.get()) return {};
    const Date start = dayStart(now, dayZone);
    const std::vector<client::RecentGame> recent = coachRecentGames();
    std::vector<client::RecentGame> today;
    // A game without a start time can't be placed in today, but it stays in the recent list.
    for (const client::RecentGame& g : recent)
        if (g.played && *g.played >= start) today.push_back(g);
    return records::BreakHint::lines(today, recent, now);
}

void TovlinModel::hideBreakHintToday() {
    const QDate day = dayOf(functions.now(), dayZone);
    const QDateTime next = day.addDays(1).startOfDay(dayZone);
    // When the zone gives no valid start for tomorrow, today's start is stored instead.
    const QDateTime end = next.isValid() ? next : day.startOfDay(dayZone);
    m_settings.setBreakHidden(Date::fromDateTime(end).unix());
}

}  // namespace tovlin::model
