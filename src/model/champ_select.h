// The champion select and what follows it: the current match, replaced whole for each champion
// select, the session sync with the seats and their scouting, the draft and ban rows, the team
// strip, the draft search and the own picks kept for a restart during the game. Its state is
// private: the shell reads the match as `const` and changes it through the operations; model
// code reaches it through the model. Its observed values mark the model's hub.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/lcu_client.h"
#include "client/swap.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/champ_select_reads.h"
#include "model/champion_row.h"
#include "model/lookup.h"
#include "model/match.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "opgg/opgg_client.h"
#include "records/live_client.h"
#include "records/store_records.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

class TovlinModel;

namespace test {
struct ChampSelectSeam;
}

class ChampSelect final : public QObject {
    Q_OBJECT

public:
    ChampSelect(Services services, ChampSelectReads& reads, QObject* parent = nullptr);
    ~ChampSelect() override;

    // The current match (never null).
    [[nodiscard]] const Match& match() const { return *m_match.get(); }

    // Ends the current match (its players forgotten, its tasks cancelled) and starts a new one;
    // the draft search is emptied.
    void replaceMatch();
    // Runs `stage` on the current match while a preview scene is shown; outside one it does
    // nothing.
    void stagePreview(const std::function<void(Match&)>& stage);

    // The text typed into the draft's pick ("pick") and ban ("ban") searches.
    [[nodiscard]] const std::map<QString, QString>& draftSearch() const { return m_draftSearch.get(); }
    void setDraftSearch(bool ban, const QString& text);

    // ---- Session sync (champ_select_sync.cpp) ----
    // Reads the session (the pushed one while the event socket is open) and follows it in `m`:
    // the marks, the turns and their states, the lane, the build load, the rows, the seats, the
    // offers and the bench, the team comparison when the sides changed and the automatic apply.
    QCoro::Task<> sync(std::shared_ptr<Match> m, client::LCUClient client);
    // A hover or lock state after the session shows `championId` on the action.
    [[nodiscard]] Match::SelectState selectStateAfter(const Match::SelectState& state,
                                                      std::optional<std::int64_t> championId) const;
    // Reads the champions the turn allows again, in the current match.
    void refreshPickable();
    // The pickable champions of the turn; a failed read changes nothing.
    QCoro::Task<> readPickable(std::shared_ptr<Match> m, client::LCUClient client, TaskContext context);

    // ---- Own picks kept for a restart during the game (champ_select_ongoing.cpp) ----
    // Writes the game's row of the pick, the build choice, the rune edit and the opponent; a
    // match joined during the game reads it back instead.
    void keepOngoing(const std::shared_ptr<Match>& m, std::int64_t gameId);
    // The store was erased: its queued write of the row is dropped.
    void forgetOngoingWrite() { m_ongoingWriting = false; }
    // The lane matchup of a restored row, and the build choice rules it runs again.
    QCoro::Task<> restoreMatchup(std::shared_ptr<Match> m, records::store::Ongoing row);

    // ---- Seats (champ_select_seats.cpp) ----
    // The teammates' seats of the session, their cards and scouting.
    void updateSeats(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session);

    // ---- Draft rows (champ_select_rows.cpp) ----
    [[nodiscard]] std::vector<ChampionRow> banStepRows() const;
    [[nodiscard]] ChampionRow markBanRow(ChampionRow row) const;
    [[nodiscard]] std::vector<ChampionRow> draftPickRows() const;
    [[nodiscard]] std::vector<ChampionRow> banSuggestionRows() const;
    // The lane's meta entry of the champion (by its English name).
    [[nodiscard]] std::optional<opgg::MetaChampion> metaEntry(std::int64_t championId, const QString& lane) const;
    // The player's lane: the assigned one, else the blind pick's, else the meta lane.
    [[nodiscard]] QString draftLane() const;

    // ---- Ban rows and their hard counters (champ_select_ban_rows.cpp) ----
    void updateBanRows();
    void loadBanCounters(std::optional<std::int64_t> championId, const QString& lane);
    QCoro::Task<> fetchBanCounters(std::int64_t championId, QString alias, QString lane, std::shared_ptr<Match> m,
                                   TaskContext context);

    // ---- Team strip (champ_select_strip_slots.cpp) ----
    // Both sides of the draft, filled from the live players when the draft names no champion.
    [[nodiscard]] std::pair<std::vector<StripSlot>, std::vector<StripSlot>> stripSlots() const;
    [[nodiscard]] std::vector<StripSlot> liveStripSlots(bool ours, const records::LiveClient::Player& reference,
                                                        const std::optional<records::LiveClient::Player>& opponent) const;

    // ---- Scouting of the seated players (champ_select_scouting.cpp) ----
    // The player's own account as a suggestion; none without both parts of the Riot ID.
    [[nodiscard]] std::optional<Lookup::Suggestion> lookupQuery(const client::Profile& own) const;
    void scoutProfiles(const std::shared_ptr<Match>& m);
    void scoutMet(const std::shared_ptr<Match>& m);
    QCoro::Task<> loadSeatProfiles(std::shared_ptr<Match> m, QString region, TaskContext context);

    // ---- Draft clicks (champ_select_draft_clicks.cpp) ----
    // A click on a champion: the first one hovers it on the player's ban or pick action, one on
    // the champion already there locks it in; a second click within `interval` seconds of the
    // last change does nothing.
    QCoro::Task<> clickDraftChampion(std::int64_t championId, bool ban, double interval);
    QCoro::Task<> selectChampion(std::int64_t championId, bool ban);
    QCoro::Task<> lockInChampion(std::int64_t championId, bool ban, double interval);
    // Hovers the first champion of the card's search that the turn allows.
    QCoro::Task<> selectCardChampion(QString text, bool ban);
    // The champion's alias (or "#" and the id), " to " and "ban" or "pick".
    [[nodiscard]] QString clickLabel(std::int64_t championId, bool ban) const;
    // The first champion of the search the pick card, or the ban card, allows now.
    [[nodiscard]] std::optional<ChampionRow> pickCardRow(const QString& text) const;
    [[nodiscard]] std::optional<ChampionRow> banCardRow(const QString& text) const;

    // ---- Swaps (champ_select_swaps.cpp) ----
    // Answers a position, pick-order or champion swap the client still offers as it was.
    QCoro::Task<> actOnSwap(client::Swap swap, client::Swap::Verb verb);

    // ---- The honor ballot after the game (champ_select_ballot.cpp) ----
    // Reads the ballot of `m` a few times, a second apart, while the game's end is shown.
    QCoro::Task<> readBallot(std::shared_ptr<Match> m, client::LCUClient client);
    // Honors the teammate at `index` of the ballot when the client still allows it.
    QCoro::Task<> honorTeammate(int index);

    // ---- ARAM bench and offers (champ_select_bench.cpp) ----
    // The offered champions in display order; empty unless an offer is open and nothing is locked.
    [[nodiscard]] std::vector<std::int64_t> offeredChampions() const;
    QCoro::Task<> pickOffered(std::int64_t championId);
    QCoro::Task<> swapWithBench(std::int64_t championId);
    // Run by every champion-select sync: the offer of a new session is read, and the bench's
    // champions not asked for yet get their statistics.
    void refreshOffers(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session);
    void updateBench(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session);
    QCoro::Task<> loadOffered(client::LCUClient client, std::shared_ptr<Match> m);
    // (champion id, OP.GG key) pairs; the results land in the match only when the run ends whole.
    QCoro::Task<> loadBenchStats(std::vector<std::pair<std::int64_t, QString>> pairs, std::weak_ptr<Match> m,
                                 TaskContext context);
    // Never throws: a failed call gives no statistics.
    static QCoro::Task<std::pair<std::int64_t, std::optional<league::PositionStats>>> aramChampionStats(
        std::pair<std::int64_t, QString> entry, opgg::OPGGClient& service);

private:
    friend class TovlinModel;
    friend struct test::ChampSelectSeam;

    [[nodiscard]] Match& edit() { return *m_match.get(); }
    [[nodiscard]] const std::shared_ptr<Match>& held() const { return m_match.get(); }
    // A hover (`lock` false) or lock-in of the champion on the player's action, after a fresh
    // read of the session that still allows it.
    QCoro::Task<> writeDraftChampion(std::int64_t championId, bool ban, bool lock);

    Services m_services;
    ChampSelectReads& m_reads;

    Observed<std::shared_ptr<Match>> m_match{&m_services.hub};
    Observed<std::map<QString, QString>> m_draftSearch{&m_services.hub};
    // The ongoing row last written and the match it was written for: a row that would differ
    // is written again.
    std::optional<records::store::Ongoing> m_ongoingWritten;
    std::weak_ptr<Match> m_ongoingWrittenFor;
    // The row's write runs on the pool, one at a time; after a failed one the next waits
    // `timing.ongoingRetry`.
    bool m_ongoingWriting = false;
    std::optional<Clock::TimePoint> m_ongoingFailedAt;
};

}  // namespace tovlin::model
