// The player's stored games and history: the stored game list and its account, the store's size
// for the settings page and the erase of everything, the LP records and the ended game's detail
// kept, the detail reads from the client, the records the store refused, and the queued store
// writes every feature's writes go through. Its state is private: the shell reads it through the
// queries and changes it through the operations. Its observed values mark the model's hub.
#pragma once

#include "client/lcu_client.h"
#include "client/profile.h"
#include "coach/game_input.h"
#include "coach/overview.h"
#include "foundation/observed.h"
#include "foundation/shared_task.h"
#include "foundation/task.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "model/rank_texts.h"
#include "model/store_writer.h"
#include "model/stored_games_reads.h"
#include "records/match_detail.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct StoredGamesSeam;
}

class StoredGames final : public QObject {
    Q_OBJECT

public:
    // A game's text and its timeline's, when the client gave them.
    using DetailTexts = std::optional<std::pair<QByteArray, std::optional<QByteArray>>>;
    struct StoredSize {
        std::int64_t games = 0;
        std::int64_t bytes = 0;
        bool operator==(const StoredSize&) const = default;
    };

    // Reads the stored games of the last account.
    StoredGames(Services services, StoredGamesReads& reads, QObject* parent = nullptr);
    ~StoredGames() override;

    // ---- State ----
    // The stored game list and its account (empty and none until read).
    [[nodiscard]] const std::optional<QString>& account() const { return m_account.get(); }
    [[nodiscard]] const std::vector<client::RecentGame>& games() const { return m_games.get(); }
    // Raised each time the game list changes.
    [[nodiscard]] std::uint64_t gamesRevision() const { return m_gamesRevision; }
    // The store's size as the settings page last measured it.
    [[nodiscard]] const std::optional<StoredSize>& size() const { return m_size.get(); }
    [[nodiscard]] bool eraseFailed() const { return m_eraseFailed.get(); }
    // Records shown but not stored.
    [[nodiscard]] const UnsavedWrites& unsaved() const { return m_unsaved.get(); }
    [[nodiscard]] int erasures() const { return m_writer.generation(); }
    // Raised each time an LP record or a game detail is stored.
    [[nodiscard]] int lpKept() const { return m_lpKept.get(); }
    [[nodiscard]] int detailsKept() const { return m_detailsKept.get(); }
    // Where the next history page of the account starts; none before the first.
    [[nodiscard]] std::optional<int> historyNext(const QString& account) const;
    // The account every feature reads: the stored account, else the profile's puuid.
    [[nodiscard]] std::optional<QString> currentAccount() const;
    // The LP line of the ended game (stored_games_lp.cpp).
    [[nodiscard]] std::optional<LPDelta> gameEndLPText() const;
    // (games, bytes) of the store file; none without a store.
    [[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> storeFileBytes() const;
    // The queued writes of the match store (store_writer.h).
    [[nodiscard]] StoreWriter& writer() { return m_writer; }
    [[nodiscard]] const StoreWriter& writer() const { return m_writer; }

    // ---- The game list (stored_games.cpp) ----
    // The profile's account with its games merged into the stored ones.
    void keepAccountGames(std::optional<QString> account, std::vector<client::RecentGame> games);
    void setGames(std::vector<client::RecentGame> games);
    void setHistoryNext(const QString& account, int start);

    // ---- The profile's games (stored_games_unsaved.cpp) ----
    // The profile's games after their merge into the store. Stored (`saved`): the store's answer
    // is the list. Not stored (a full disk, a read-only or locked file): the games stay shown
    // beside the ones kept before, those the store does not hold are noted as not stored, and
    // they are written again (StoreWriter's tries) until the store takes them.
    void keepProfileGames(std::optional<QString> account, const std::vector<client::RecentGame>& given,
                          std::vector<client::RecentGame> merged, bool saved);
    // The games of `account` shown but not stored.
    [[nodiscard]] std::vector<client::RecentGame> unstoredGames(const QString& account) const;
    // What the profile's next merge writes: its games, then the account's games not stored yet
    // that are not among them.
    [[nodiscard]] std::vector<client::RecentGame> withUnstored(const QString& account,
                                                               std::vector<client::RecentGame> games) const;

    // ---- LP records (stored_games_lp.cpp) ----
    void keepLP(const GameEnd& end, const std::optional<client::Profile::Rank>& after);

    // ---- Ended game detail (stored_games_ended_game.cpp) ----
    void keepEndedGameDetail();

    // ---- Writes the store refused (stored_games_unsaved.cpp) ----
    // Each notes the outcome of one store write the user would miss; `saved` false marks the
    // record as not saved, true clears the mark.
    void noteReviewWrite(std::int64_t gameId, bool saved);
    void noteOverviewWrite(const coach::Overview& overview, bool saved);
    void noteLPWrite(std::int64_t gameId, bool saved);

    // ---- Detail reads (stored_games_detail_reads.cpp) ----
    // One read per game at a time; a complete reply is kept in the store.
    QCoro::Task<DetailTexts> readGameDetail(std::int64_t gameId, client::LCUClient client);
    QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame row);

    // ---- Stored games the coach and the pages read (stored_games_coach_games.cpp) ----
    QCoro::Task<std::vector<coach::Game>> loadWindowGames(QString position, int limit);
    QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString position, int limit);
    QCoro::Task<std::vector<records::MatchDetail>> loadCoachGamesAround(client::RecentGame game, int limit);

    // ---- Store size and erase-all (stored_games_erase.cpp) ----
    // Erases the store, the settings and what the model holds of the player's; false when the
    // store's erase failed (nothing changed) or its file does not open.
    bool eraseAll();
    // The store's size for the settings page, with no failed erase shown.
    void showStoreSize();
    // The settings page's erase: everything, then the outcome and the store's size after it.
    void eraseFromSettings();

private:
    friend struct test::StoredGamesSeam;

    void readStored();
    void noteStored(const std::vector<client::RecentGame>& games);
    void writeUnstored();
    void showUnstored();
    QCoro::Task<> keepEndedGameBody(client::RecentGame row, std::int64_t gameId);
    static QCoro::Task<DetailTexts> fetchDetailTexts(client::LCUClient client, std::int64_t gameId);
    [[nodiscard]] std::optional<StoredSize> storeSize() const;

    Services m_services;
    StoredGamesReads& m_reads;

    Observed<std::optional<QString>> m_account{&m_services.hub};
    Observed<std::vector<client::RecentGame>> m_games{&m_services.hub};
    std::uint64_t m_gamesRevision = 0;
    Connection m_gamesWatch = m_games.onChange([this] { ++m_gamesRevision; });
    Observed<std::optional<StoredSize>> m_size{&m_services.hub};
    Observed<bool> m_eraseFailed{&m_services.hub};
    Observed<UnsavedWrites> m_unsaved{&m_services.hub};
    Observed<int> m_lpKept{&m_services.hub};
    Observed<int> m_detailsKept{&m_services.hub};
    std::optional<std::int64_t> m_keptEnd;
    // The ids the store is known to hold (its last read or merge), and the games shown that it
    // does not, with their account.
    std::set<std::int64_t> m_storedIds;
    std::map<std::int64_t, client::RecentGame> m_unstored;
    std::optional<QString> m_unstoredAccount;
    bool m_unstoredQueued = false;
    std::map<QString, int> m_historyNext;
    std::map<std::int64_t, SharedTask<DetailTexts>> m_detailReads;
    // Last, so it goes first: what is still queued is written while the rest is there.
    StoreWriter m_writer{m_services};
};

}  // namespace tovlin::model
