// The records the pages show that the match store refused to keep, and the profile's games
// written again until it takes them.
#include "model/stored_games.h"

#include <algorithm>
#include <utility>

namespace tovlin::model {

namespace {

// Whether a game is `game` by its id (a game without an id is no other game).
auto sameGameAs(const client::RecentGame& game) {
    return [&game](const client::RecentGame& g) { return game.gameId && g.gameId == game.gameId; };
}

template <class Key>
void mark(Observed<UnsavedWrites>& unsaved, std::set<Key> UnsavedWrites::*field, const Key& key, bool saved) {
    const std::set<Key>& now = unsaved.get().*field;
    if (saved != now.contains(key)) return;  // nothing to change
    unsaved.mutate([&](UnsavedWrites& u) {
        if (saved)
            (u.*field).erase(key);
        else
            (u.*field).insert(key);
    });
}

}  // namespace

void StoredGames::noteReviewWrite(std::int64_t gameId, bool saved) { mark(m_unsaved, &UnsavedWrites::reviews, gameId, saved); }

void StoredGames::noteOverviewWrite(const coach::Overview& overview, bool saved) {
    mark(m_unsaved, &UnsavedWrites::overviews, std::pair{overview.position, overview.made}, saved);
}

void StoredGames::noteLPWrite(std::int64_t gameId, bool saved) { mark(m_unsaved, &UnsavedWrites::lp, gameId, saved); }

void StoredGames::noteStored(const std::vector<client::RecentGame>& games) {
    for (const client::RecentGame& game : games) {
        if (!game.gameId) continue;
        m_storedIds.insert(*game.gameId);
        m_unstored.erase(*game.gameId);
    }
}

void StoredGames::showUnstored() {
    std::set<std::int64_t> ids;
    for (const auto& [id, game] : m_unstored) ids.insert(id);
    if (m_unsaved->games == ids) return;
    m_unsaved.mutate([&](UnsavedWrites& u) { u.games = std::move(ids); });
}

void StoredGames::keepProfileGames(std::optional<QString> account, const std::vector<client::RecentGame>& given,
                                   std::vector<client::RecentGame> merged, bool saved) {
    if (account != m_unstoredAccount) {
        // Another player's games: what the last one's store missed is written by its own merges.
        m_unstored.clear();
        m_unstoredAccount = account;
    }
    if (saved) {
        noteStored(merged);
        showUnstored();
        keepAccountGames(std::move(account), std::move(merged));
        return;
    }
    // The games shown before stay; a given game takes the place of its older copy.
    std::vector<client::RecentGame> shown = account == m_account.get() ? m_games.get() : std::vector<client::RecentGame>{};
    for (const client::RecentGame& game : given) {
        const auto same = std::find_if(shown.begin(), shown.end(), sameGameAs(game));
        if (same != shown.end())
            *same = game;
        else
            shown.push_back(game);
        if (game.gameId && !m_storedIds.contains(*game.gameId)) m_unstored[*game.gameId] = game;
    }
    // Newest first, as the store gives them.
    std::stable_sort(shown.begin(), shown.end(), [](const client::RecentGame& a, const client::RecentGame& b) {
        const double pa = a.played ? a.played->unix() : 0;
        const double pb = b.played ? b.played->unix() : 0;
        if (pa != pb) return pa > pb;
        return a.gameId.value_or(0) > b.gameId.value_or(0);
    });
    showUnstored();
    keepAccountGames(std::move(account), std::move(shown));
    writeUnstored();
}

std::vector<client::RecentGame> StoredGames::unstoredGames(const QString& account) const {
    std::vector<client::RecentGame> out;
    if (m_unstoredAccount != account) return out;
    for (const auto& [id, game] : m_unstored) out.push_back(game);
    return out;
}

std::vector<client::RecentGame> StoredGames::withUnstored(const QString& account,
                                                          std::vector<client::RecentGame> games) const {
    for (client::RecentGame& game : unstoredGames(account)) {
        const bool there = std::any_of(games.begin(), games.end(), sameGameAs(game));
        if (!there) games.push_back(std::move(game));
    }
    return games;
}

void StoredGames::writeUnstored() {
    if (m_unstored.empty() || !m_unstoredAccount || m_unstoredQueued) return;
    m_unstoredQueued = true;
    const QString account = *m_unstoredAccount;
    std::vector<client::RecentGame> games = unstoredGames(account);
    const int generation = m_writer.generation();
    auto write = [games, account](const records::MatchStore& store) {
        bool saved = false;
        (void)store.mergedRecentGames(games, account, &saved);
        return saved;
    };
    m_writer.write(std::move(write), [this, games, account, generation](bool saved) {
        m_unstoredQueued = false;
        if (generation != m_writer.generation() || account != m_unstoredAccount) return;
        if (saved) {
            noteStored(games);
            showUnstored();
        }
        // Not stored after every try: the profile's next merge takes them again.
    });
}

}  // namespace tovlin::model
