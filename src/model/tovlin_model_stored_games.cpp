// A stored game's analysed detail with its stored review, the match list's line-ups and LP
// changes (memoised per LP write, erase and account), and the stored LP records.
#include "model/tovlin_model.h"

#include "coach/review.h"
#include "foundation/off_main.h"
#include "model/coach.h"
#include "records/rank_points.h"

#include <QHash>

namespace tovlin::model {

// Puts together what is shown of past games. loadGameDetail takes a game's texts from the store or
// else from the client, hands a stored review to the coach and decodes off the main thread.
// historyRows answers from rowCache, which it fills although it is const, so asking for the same
// row again decodes nothing. Both decode for the account found here, where storedAccount goes
// before the loaded profile.
std::optional<QString> TovlinModel::currentAccount() const {
    if (const std::optional<QString>& stored = storedAccount.get()) return stored;
    if (profile.get() && profile.get()->puuid) return profile.get()->puuid;
    return std::nullopt;
}

QCoro::Task<std::optional<records::MatchDetail>> TovlinModel::loadGameDetail(client::RecentGame row) {
    const ModelGuard alive(this);
    if (!row.gameId) co_return std::nullopt;
    const std::int64_t gameId = *row.gameId;
    std::optional<std::pair<QByteArray, QByteArray>> texts;
    if (m_matchStore) texts = m_matchStore->detailTexts(gameId);
    if (!texts && lcu) {
        // Not stored yet: the client's copy, which a complete read also stores.
        const DetailTexts read = co_await readGameDetail(gameId, *lcu);
        if (!alive) co_return std::nullopt;
        // A missing timeline becomes an empty text here and is turned back into no timeline before
        // decoding.
        if (read) texts = std::pair{read->first, read->second.value_or(QByteArray())};
    }
    if (!texts) co_return std::nullopt;

    // A review the coach already holds is kept; the store is asked only when there is none.
    if (!m_coach->reviews().contains(gameId) && m_matchStore) {
        if (std::optional<coach::Analysis> review = m_matchStore->review<coach::Analysis>(gameId))
            m_coach->keepStoredReview(gameId, std::move(*review));
    }
    const std::optional<QString> account = currentAccount();
    std::optional<QByteArray> timeline;
    if (!texts->second.isEmpty()) timeline = texts->second;
    // pitfall: co_await temporary
    auto decode = [game = texts->first, timeline, account, championId = row.championId] {
        return records::MatchDetail::fromTexts(game, timeline, account, championId);
    };
    std::optional<records::MatchDetail> detail = co_await offMain(std::move(decode));
    if (!alive) co_return std::nullopt;
    co_return detail;
}

TovlinModel::HistoryRow TovlinModel::historyRows(const client::RecentGame& row) const {
    if (!row.gameId) return {};
    const std::int64_t gameId = *row.gameId;
    const std::optional<QString> account = currentAccount();
    const std::vector<std::int64_t> key{lpKept.get(), erasures,
                                        account ? static_cast<std::int64_t>(qHash(*account)) : 0};
    // A new LP write, erase or account makes all remembered rows stale, so line-ups and LP changes
    // are dropped together.
    if (key != rowCache.key) {
        rowCache = RowCache{key, {}, records::MatchStats::lpChanges(storedLPPoints()), detailsKept.get()};
    } else if (rowCache.details != detailsKept.get()) {
        // Details stored since: the games remembered without a line-up are read again.
        std::erase_if(rowCache.lineups, [](const auto& entry) { return !entry.second.has_value(); });
        rowCache.details = detailsKept.get();
    }

    HistoryRow out;
    if (const auto found = rowCache.lineups.find(gameId); found != rowCache.lineups.end()) {
        out.lineup = found->second;
    } else {
        std::optional<records::MatchStats::Lineup> lineup;
        if (m_matchStore) {
            if (const std::optional<QByteArray> game = m_matchStore->storedGame(gameId)) {
                if (const auto detail = records::MatchDetail::fromTexts(*game, std::nullopt, account, row.championId))
                    lineup = records::MatchStats::lineup(detail->lines);
            }
        }
        // A game without a line-up is remembered too, which spares the store a read per call. It
        // is tried again once detailsKept changes, while line-ups already found stay. The copy
        // into the cache has to come before the move below.
        rowCache.lineups.emplace(gameId, lineup);
        out.lineup = std::move(lineup);
    }
    if (const auto lp = rowCache.lp.find(gameId); lp != rowCache.lp.end()) out.lpChange = lp->second;
    return out;
}

std::vector<records::store::LP> TovlinModel::storedLPPoints() const {
    const std::optional<QString> account = currentAccount();
    if (!account || !m_matchStore) return {};
    return m_matchStore->lpHistory(*account);
}

}  // namespace tovlin::model
