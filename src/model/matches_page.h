// The profile page's match list and what hangs off it: the list's filters, the coach's
// game selection, the game asked to open and the open game (its stored detail, the client's
// replay state, its rating, damage and rune extras), the LP chart's records, the progress tab
// and the figures the profile page draws from the recent games. Its state is private: the
// shell reads it through the queries and changes it through the operations. Its observed
// values mark the model's hub.
//
// `follow` starts the loads the shown page needs when their keys change (the open game's
// extras, the LP records and the progress); each load stores nothing once its task is
// cancelled or what it was started for changed.
#pragma once

#include "client/recent_games.h"
#include "coach/review.h"
#include "foundation/date.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/game_figures.h"
#include "model/keyed_load.h"
#include "model/matches_page_reads.h"
#include "model/model_pages.h"
#include "model/model_services.h"
#include "recording/saved_recordings.h"
#include "records/match_detail.h"
#include "records/match_stats.h"
#include "records/match_store.h"
#include "records/match_summaries.h"
#include "records/rating_area.h"

#include <QObject>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct MatchesPageSeam;
}

class MatchesPage final : public QObject {
    Q_OBJECT

public:
    struct HistoryRow {
        std::optional<records::MatchStats::Lineup> lineup;
        std::optional<std::int64_t> lpChange;
    };

    MatchesPage(Services services, MatchesPageReads& reads, QObject* parent = nullptr);
    ~MatchesPage() override;

    // ---- State ----
    [[nodiscard]] const MatchesView& view() const { return m_view.get(); }
    // The games the coach picked out (none: no such selection).
    [[nodiscard]] const std::optional<std::set<std::int64_t>>& only() const { return m_only.get(); }
    // The game to open once the list holds it.
    [[nodiscard]] const std::optional<std::int64_t>& pendingGame() const { return m_pending.get(); }
    [[nodiscard]] const TaskSlot& replayRefresh() const { return m_replayRefresh; }
    [[nodiscard]] const KeyedLoad<QString>& extrasLoad() const { return m_extrasLoad; }
    [[nodiscard]] const TaskHandle& progressTask() const { return m_progressTask; }

    // ---- Stored games (matches_page_stored.cpp) ----
    // The stored game list when it is not empty, else the profile's games; valid until either changes.
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const;
    // The id of the newest recent game, 0 when there is none.
    [[nodiscard]] std::int64_t newestGameId() const;
    QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame row);
    // Memoised per game; the memo is dropped when the LP records, erasures or account change.
    [[nodiscard]] HistoryRow historyRows(const client::RecentGame& row) const;
    [[nodiscard]] std::vector<records::store::LP> storedLPPoints() const;

    // ---- Figures of the recent games (matches_page_figures.cpp) ----
    // Each is memoised on the games' revision and its own inputs, so a snapshot does not draw
    // it again from every game; a reference is valid until either changes.
    // The player's main positions (main_positions.h).
    [[nodiscard]] const std::vector<QString>& mainPositions() const;
    // The counted games' champions, most played first.
    [[nodiscard]] const std::vector<records::MatchStats::Champion>& countedChampions() const;
    // The champions of the lane's newest counted games (champion_pool.h).
    [[nodiscard]] const std::vector<records::MatchStats::Champion>& laneChampions(const QString& lane) const;
    // The latest year's season card in the zone's calendar.
    [[nodiscard]] const std::optional<records::MatchStats::Season>& season(const QTimeZone& zone) const;
    // The filtered games with their trends and champions, for the current filters.
    [[nodiscard]] const MatchFigures& matchFigures() const;
    // The LP chart's series of the view's LP records, and its summary as of `now`.
    [[nodiscard]] const LPSeries& lpSeries() const;
    [[nodiscard]] const records::MatchStats::LPSummary& lpSummary(Date now, const QTimeZone& zone) const;

    // ---- Match list (matches_page.cpp) ----
    // The game passes the view's queue, losses, position and champion filters and the coach's.
    [[nodiscard]] bool passesMatchFilters(const client::RecentGame& game, const MatchesView& view) const;
    // The recent games that pass the current filters, in order; valid as `matchFigures`.
    [[nodiscard]] const std::vector<client::RecentGame>& filteredGames() const;
    // Shows the game on the profile page's match list once the list holds it (none: nothing to open).
    void openGame(std::optional<std::int64_t> gameId);
    // The game opens once the list holds it and the matches tab shows; the page stays.
    void openLater(std::optional<std::int64_t> gameId);
    void applyPendingOpenGame();
    void openEndedGame();
    // Clears the filters so the game is listed, and opens it unless it is open.
    void showMatch(std::int64_t gameId);
    // Opens the game, or closes it when it is the open one.
    void openMatch(std::int64_t gameId);
    void filterQueue(MatchesView::QueueFilter queue);
    void filterPosition(const std::optional<QString>& position);
    void filterLosses(bool on);
    void filterChampion(const std::optional<std::int64_t>& championId);
    // The coach's games (by id), shown on an unfiltered list.
    void showOnly(const std::set<std::int64_t>& gameIds);
    void clearOnly();
    void chooseDetailTab(MatchesView::DetailTab tab);
    void chooseLPWeek(bool week);
    void chooseProgressLane(const std::optional<QString>& lane);

    // ---- Open game and replay (matches_page_open_game.cpp) ----
    QCoro::Task<> loadOpenDetail(client::RecentGame row, std::int64_t gameId);
    // Follows the client's replay state of the open game in `replayRefresh` (one loop at a time).
    void followReplay(std::int64_t gameId);
    QCoro::Task<> pollReplay(std::int64_t gameId, TaskContext context);
    [[nodiscard]] bool replayOffered(bool watch) const;
    void startReplay(bool watch);
    QCoro::Task<> replayActionTask(std::int64_t gameId, bool watch, TaskContext context);
    // The settings' note key of the open game's note field ("champion" or "matchup"); none
    // without a loaded detail with the player's line, or without a lane opponent for "matchup".
    [[nodiscard]] std::optional<QString> openGameNoteKey(const QString& field) const;

    // ---- Review of the open game (matches_page_review.cpp) ----
    // Starts the coach's review of the open game once its detail is loaded.
    void analyseOpenGame(std::optional<recording::Saved> recording);
    // The review run of one game with the engine and language of now.
    [[nodiscard]] std::function<QCoro::Task<coach::Analysis>()> reviewDispatch(
        QString facts, std::optional<recording::Saved> recording) const;

    // ---- Open-game extras (matches_page_extras.cpp) ----
    // The open game's rating card against the player's earlier games and its damage profile,
    // then its rune rows once the rune texts are in, into the view's extras; nothing is
    // written when `context` ends or the open game or its detail changed meanwhile.
    QCoro::Task<> loadOpenExtras(TaskContext context = {});

    // ---- LP history and progress tab (matches_page_progress.cpp) ----
    // The LP records kept, "|", and the profile's puuid (else its name, else nothing).
    [[nodiscard]] QString lpKey() const;
    // Reads the stored LP records into the view when they were read for another LP key.
    void followLPKey();
    // The chosen progress lane, else the player's first main position, else "adc".
    [[nodiscard]] QString shownProgressLane() const;
    // The progress lane, the newest recent game's id (0: none) and the LP key, joined with "/".
    [[nodiscard]] QString matchesPageKey() const;
    // The progress lane or the kept progress is ARAM's.
    [[nodiscard]] bool progressIsAram() const;
    // The profile page shows its progress tab for a loaded profile, no lookup shown.
    [[nodiscard]] bool progressShown() const;
    // A current challenge that is not decided yet.
    [[nodiscard]] bool challengeRunning() const;
    // The challenge the progress tab suggests: the kept progress's weakest area and its median;
    // none while a challenge runs, for ARAM or without kept progress.
    [[nodiscard]] std::optional<std::pair<records::Rating::Area, std::int64_t>> challengeOffer() const;
    // The position's last games into the view's progress; nothing is stored once `context` ends.
    QCoro::Task<> computeProgress(QString position, TaskContext context = {});

    // ---- Following the shown page (matches_page_follow.cpp) ----
    // After each snapshot: the open game's extras key ("<game id>@<en|hu>", none on the overview
    // tab or without an open game) and the progress key while the progress tab shows.
    void follow();
    [[nodiscard]] std::optional<QString> openExtrasKey() const;
    [[nodiscard]] std::optional<QString> progressKey() const;

private:
    friend struct test::MatchesPageSeam;

    struct RowCache {
        std::vector<std::int64_t> key;
        std::map<std::int64_t, std::optional<records::MatchStats::Lineup>> lineups;
        std::map<std::int64_t, std::int64_t> lp;
        int details = 0;
    };

    // The figures drawn for one revision of the recent games, each with the other inputs it
    // was drawn for.
    struct Figures {
        struct MatchKey {
            MatchesView::QueueFilter queue = MatchesView::QueueFilter::all;
            std::optional<QString> position;
            bool lossesOnly = false;
            std::optional<std::int64_t> champion;
            std::optional<std::set<std::int64_t>> only;
            bool operator==(const MatchKey&) const = default;
        };
        std::uint64_t revision = 0;
        std::optional<std::vector<QString>> mains;
        std::optional<std::vector<records::MatchStats::Champion>> counted;
        std::map<QString, std::vector<records::MatchStats::Champion>> lanes;
        std::optional<QTimeZone> seasonZone;
        std::optional<records::MatchStats::Season> season;
        std::optional<MatchKey> matchKey;
        MatchFigures matches;
        std::optional<std::uint64_t> lpRevision;
        LPSeries lp;
        std::optional<std::pair<QDate, QTimeZone>> summaryDay;
        records::MatchStats::LPSummary summary;
    };
    // The figures, emptied first when the recent games changed since they were drawn.
    Figures& figures() const;

    Services m_services;
    MatchesPageReads& m_reads;

    Observed<MatchesView> m_view{&m_services.hub};
    Observed<std::optional<std::set<std::int64_t>>> m_only{&m_services.hub};
    Observed<std::optional<std::int64_t>> m_pending{&m_services.hub};
    // The view's LP records as last seen, and a revision raised each time they change.
    std::vector<records::store::LP> m_lpSeen;
    std::uint64_t m_lpRevision = 0;
    Connection m_lpWatch = m_view.onChange([this] {
        if (m_view->lp == m_lpSeen) return;
        m_lpSeen = m_view->lp;
        ++m_lpRevision;
    });
    mutable RowCache m_rowCache;  // historyRows' memo
    mutable Figures m_figures;
    TaskSlot m_replayRefresh;
    KeyedLoad<QString> m_extrasLoad;
    TaskHandle m_progressTask;
};

}  // namespace tovlin::model
