// What the coach reads of the rest of the model: the page and phase shown, the account and its
// games, the stored game details, the store-write queue and the marks of refused writes. The
// model implements it over itself.
#pragma once

#include "client/lcu_client.h"
#include "client/profile.h"
#include "client/recent_games.h"
#include "coach/game_input.h"
#include "coach/overview.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "model/model_functions.h"
#include "records/match_detail.h"
#include "records/match_store.h"
#include "view/view_state_presence.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

class CoachReads {
public:
    using DetailTexts = std::optional<std::pair<QByteArray, std::optional<QByteArray>>>;
    using StoreWrite = std::function<bool(const records::MatchStore&)>;

    virtual ~CoachReads() = default;

    [[nodiscard]] virtual view::Page page() const = 0;
    [[nodiscard]] virtual QString phase() const = 0;
    // The current match is one the program does not support.
    [[nodiscard]] virtual bool unsupported() const = 0;
    [[nodiscard]] virtual bool clientRunning() const = 0;
    [[nodiscard]] virtual bool preview() const = 0;
    [[nodiscard]] virtual const ModelFunctions& functions() const = 0;
    // The static data (never null).
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    [[nodiscard]] virtual QString championName(std::int64_t championId) const = 0;
    [[nodiscard]] virtual std::optional<std::int64_t> queueNameId() const = 0;

    // The account and its games.
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;
    [[nodiscard]] virtual std::optional<QString> currentAccount() const = 0;
    // The stored game list when it is not empty, else the profile's games; the revision rises
    // whenever either changes.
    [[nodiscard]] virtual const std::vector<client::RecentGame>& recentGames() const = 0;
    [[nodiscard]] virtual std::uint64_t gamesRevision() const = 0;
    [[nodiscard]] virtual std::int64_t newestGameId() const = 0;
    // The start of the account's next history page, when one was read.
    [[nodiscard]] virtual std::optional<int> historyNext(const QString& account) const = 0;
    virtual void setHistoryNext(const QString& account, int start) = 0;
    virtual void setStoredMatches(std::vector<client::RecentGame> games) = 0;

    // Stored game details.
    virtual QCoro::Task<DetailTexts> readGameDetail(std::int64_t gameId, client::LCUClient client) = 0;
    virtual QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame row) = 0;
    virtual QCoro::Task<std::vector<coach::Game>> loadWindowGames(QString position, int limit) = 0;

    // The store: the erase-all count, the queued writes, one write with retries outside the
    // queue, and the marks of writes the store refused.
    [[nodiscard]] virtual int erasures() const = 0;
    virtual void writeToStore(StoreWrite write, std::function<void(bool)> done) = 0;
    virtual QCoro::Task<bool> tryStoreWrite(StoreWrite write, int tries, int generation) = 0;
    virtual void noteReviewWrite(std::int64_t gameId, bool saved) = 0;
    virtual void noteOverviewWrite(const coach::Overview& overview, bool saved) = 0;
};

}  // namespace tovlin::model
