// The recent games (stored, else the profile's), a stored game's analysed detail with its
// stored review, the match list's line-ups and LP changes (memoised per LP write, erase and
// account), and the stored LP records.
#include "model/matches_page.h"

#include "coach/review.h"
#include "foundation/off_main.h"
#include "records/rank_points.h"

#include <QHash>

namespace tovlin::model {

// The reference points into the model's stored list, the profile or a shared empty list, so it
// holds until that source changes. Code that keeps the games while the model may change copies
// them, as analyseOpenGame does.
const std::vector<client::RecentGame>& MatchesPage::recentGames() const {
    static const std::vector<client::RecentGame> none;
    if (!m_reads.storedMatches().empty()) return m_reads.storedMatches();
    if (const std::optional<client::Profile>& profile = m_reads.profile()) return profile->games;
    return none;
}

// Takes the front of the list as the newest, so it relies on the list being kept newest first. 0
// means either no games or a front game without an id.
std::int64_t MatchesPage::newestGameId() const {
    const std::vector<client::RecentGame>& games = recentGames();
    return games.empty() ? 0 : games.front().gameId.value_or(0);
}

QCoro::Task<std::optional<records::MatchDetail>> MatchesPage::loadGameDetail(client::RecentGame row) {
    // The page can be destroyed while the coroutine is suspended, so this guard is made before the
    // first wait and checked after each one, before a member is touched.
    const QPointer<MatchesPage> alive(this);
    if (!row.gameId) co_return std::nullopt;
    const std::int64_t gameId = *row.gameId;
    std::optional<std::pair<QByteArray, QByteArray>> texts;
    if (m_services.store) texts = m_services.store->detailTexts(gameId);
    if (!texts && m_services.client) {
        // Not stored yet: the client's copy, which a complete read also stores.
        const MatchesPageReads::DetailTexts read = co_await m_reads.readGameDetail(gameId, *m_services.client);
        if (!alive) co_return std::nullopt;
        // A missing timeline becomes an empty text here, the form the store's pair uses too, and
        // is turned back into none before decoding.
        if (read) texts = std::pair{read->first, read->second.value_or(QByteArray())};
    }
    if (!texts) co_return std::nullopt;

    m_reads.takeStoredReview(gameId);
    const std::optional<QString> account = m_reads.currentAccount();
    std::optional<QByteArray> timeline;
    if (!texts->second.isEmpty()) timeline = texts->second;
    // pitfall: co_await temporary
    auto decode = [game = texts->first, timeline, account, championId = row.championId] {
        return records::MatchDetail::fromTexts(game, timeline, account, championId);
    };
    // The parse runs away from the main thread on copies of the texts and the account, and touches
    // nothing of the page.
    std::optional<records::MatchDetail> detail = co_await offMain(std::move(decode));
    if (!alive) co_return std::nullopt;
    co_return detail;
}

MatchesPage::HistoryRow MatchesPage::historyRows(const client::RecentGame& row) const {
    if (!row.gameId) return {};
    const std::int64_t gameId = *row.gameId;
    const std::optional<QString> account = m_reads.currentAccount();
    // A change in any part starts the cache afresh: when the LP counter goes from 4 to 5, {4, 0,
    // h} no longer matches {5, 0, h}. Without an account the last part is 0.
    const std::vector<std::int64_t> key{m_reads.lpKept(), m_reads.erasures(),
                                        account ? static_cast<std::int64_t>(qHash(*account)) : 0};
    if (key != m_rowCache.key) {
        // The LP history is read once here for all rows, not once per row. The line-ups go too,
        // since they were decoded for the key's account.
        m_rowCache = RowCache{key, {}, records::MatchStats::lpChanges(storedLPPoints()), m_reads.detailsKept()};
    } else if (m_rowCache.details != m_reads.detailsKept()) {
        // Details stored since: the games remembered without a line-up are read again.
        std::erase_if(m_rowCache.lineups, [](const auto& entry) { return !entry.second.has_value(); });
        m_rowCache.details = m_reads.detailsKept();
    }

    HistoryRow out;
    if (const auto found = m_rowCache.lineups.find(gameId); found != m_rowCache.lineups.end()) {
        out.lineup = found->second;
    } else {
        std::optional<records::MatchStats::Lineup> lineup;
        if (m_services.store) {
            if (const std::optional<QByteArray> game = m_services.store->storedGame(gameId)) {
                if (const auto detail = records::MatchDetail::fromTexts(*game, std::nullopt, account, row.championId))
                    lineup = records::MatchStats::lineup(detail->lines);
            }
        }
        // A game without a line-up is remembered as well, so repeated calls don't ask the store
        // again until the details counter moves.
        m_rowCache.lineups.emplace(gameId, lineup);
        out.lineup = std::move(lineup);
    }
    if (const auto lp = m_rowCache.lp.find(gameId); lp != m_rowCache.lp.end()) out.lpChange = lp->second;
    return out;
}

std::vector<records::store::LP> MatchesPage::storedLPPoints() const {
    const std::optional<QString> account = m_reads.currentAccount();
    if (!account || !m_services.store) return {};
    return m_services.store->lpHistory(*account);
}

}  // namespace tovlin::model
