// The stored games: the list of the last account read at the start, the account's list as the
// profile brings it, and where the history's next page starts.
#include "model/stored_games.h"

#include "records/store_records.h"

#include <utility>

namespace tovlin::model {

// Holds the shown game list and its account: filled once from the store at construction, then
// replaced by whatever the setters are given. The setters change memory only; no store write
// starts here. The history starts are kept per account, apart from the list.
StoredGames::StoredGames(Services services, StoredGamesReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {
    readStored();
}

StoredGames::~StoredGames() = default;

void StoredGames::readStored() {
    if (!m_services.store || !m_services.store->hasDatabase()) return;
    const auto rows = m_services.store->allRows();
    if (!rows || rows->empty()) return;
    // The first row decides the account; rows of other accounts are skipped, so the list never
    // mixes players.
    const std::optional<QString> account = rows->front().account;
    std::vector<client::RecentGame> games;
    for (const records::store::Row& row : *rows) {
        if (row.account != account) continue;
        games.push_back(row.recentGame());
    }
    // Must come before the move below, which leaves `games` without its rows.
    noteStored(games);
    m_account.set(account);
    m_games.set(std::move(games));
}

// None means no start was set, which differs from a set start of 0.
std::optional<int> StoredGames::historyNext(const QString& account) const {
    const auto it = m_historyNext.find(account);
    return it == m_historyNext.end() ? std::nullopt : std::optional<int>(it->second);
}

// The stored account wins even when the profile names another one.
std::optional<QString> StoredGames::currentAccount() const {
    if (const std::optional<QString>& stored = m_account.get()) return stored;
    if (const std::optional<client::Profile>& profile = m_reads.profile(); profile && profile->puuid) return profile->puuid;
    return std::nullopt;
}

// Nothing is merged here: the given list replaces the shown one whole.
void StoredGames::keepAccountGames(std::optional<QString> account, std::vector<client::RecentGame> games) {
    m_account.set(std::move(account));
    m_games.set(std::move(games));
}

void StoredGames::setGames(std::vector<client::RecentGame> games) { m_games.set(std::move(games)); }

void StoredGames::setHistoryNext(const QString& account, int start) { m_historyNext[account] = start; }

}  // namespace tovlin::model
