// Reads around the pick's build: the player's own games with the pick, the champion note, and
// the recent stored games of a position for the build page's coach line.
#include "model/pick_build.h"
#include "records/rating.h"
#include "settings/app_settings.h"
#include "settings/settings_types.h"

#include <QPointer>

namespace tovlin::model {
namespace {

// Answers questions about the current pick without writing to the match. The games and the note
// come straight from the held profile and the settings, while the coach summary waits for stored
// games and returns empty if the model is gone by then.
constexpr int coachGamesRead = 20;

}  // namespace

std::vector<client::RecentGame> PickBuild::pickGames() const {
    const std::optional<client::MyPick>& pick = current().buildPick;
    const std::optional<client::Profile>& own = m_reads.profile();
    if (!pick || !own) return {};
    return own->buildGames(pick->championId, pick->position);
}

// A note on this exact matchup wins over the champion's general one. For champion 10 against 20
// the key of both ids is tried first, then the key of 10 alone; with no opponent the first step is
// skipped.
std::optional<QString> PickBuild::championNote(std::int64_t championId, std::optional<std::int64_t> opponent) const {
    const settings::Notes notes = m_services.settings.notes();
    if (opponent) {
        const auto matchupNote = notes.find(settings::noteKey(static_cast<int>(championId), static_cast<int>(*opponent)));
        if (matchupNote != notes.end()) return matchupNote->second;
    }
    const auto own = notes.find(settings::noteKey(static_cast<int>(championId)));
    if (own != notes.end()) return own->second;
    return std::nullopt;
}

QCoro::Task<PickBuild::CoachGamesSummary> PickBuild::recentCoachGames(QString position) {
    const QPointer<PickBuild> alive(this);
    const std::vector<records::MatchDetail> details = co_await m_reads.loadPositionGames(position, coachGamesRead);
    if (!alive) co_return CoachGamesSummary{};
    CoachGamesSummary summary;
    const records::Rating::Progress progress =
        records::Rating::recentProgress(details, position == QLatin1String("aram"));
    // Without a focus area the first part keeps its default, and the champion stats are still
    // filled.
    if (!progress.focus.empty()) summary.first = progress.focus.front().area;
    std::vector<client::RecentGame> rows;
    for (const records::MatchDetail& detail : details) {
        const records::MatchDetail::Line* me = detail.myLine();
        // A game without the player's own line gives no row, so the stats can cover fewer games
        // than were loaded.
        if (!me) continue;
        client::RecentGame row;
        row.championId = me->championId;
        row.win = me->win;
        row.kda = QStringLiteral("%1/%2/%3").arg(me->kills).arg(me->deaths).arg(me->assists);
        row.position = QStringLiteral("all");
        rows.push_back(std::move(row));
    }
    summary.second = records::MatchStats::championStats(rows);
    co_return summary;
}

}  // namespace tovlin::model
