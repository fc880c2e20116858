/*
 * Builds a one-trick result by asking for a champion's leaderboard, then for the match lists of up
 * to five players, and counting their games into one aggregate. A memory copy younger than a day
 * ends the call at once, while the disk copy is read only when the leaderboard request fails. A
 * result is stored in both places only when every player's list arrived. The fetcher may be
 * destroyed during a wait, so the main coroutine checks that it still exists before touching its
 * members again.
 */
#include "opgg/one_trick_fetcher.h"

#include "foundation/concurrent_map.h"
#include "foundation/log.h"

#include <QRegularExpression>

namespace tovlin::opgg {
namespace {

// Applied with two clocks: the cache's now() for memory copies and the system clock for file
// times.
constexpr double otpMaxAge = 86400;

json::Json leaderboardArguments(const QString& champion, const QString& region) {
    json::Json args = json::Json::object();
    args["champion"] = champion.toStdString();
    args["region"] = region.toStdString();
    args["desired_output_fields"] = json::Json::array({"leaderboard[].summoner.{game_name,tagline}"});
    return args;
}

// Guards the file name only; a lane outside this list is still requested and can still be kept in
// memory.
bool laneWord(const QString& s) {
    for (const char* lane : {"top", "jungle", "mid", "adc", "support", "all"})
        if (s == QLatin1String(lane)) return true;
    return false;
}

bool regionCode(const QString& s) {
    // Without the anchoring, "../euw" would match through its "euw" part and reach the file path.
    static const QRegularExpression code(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{1,8}")));
    return code.match(s).hasMatch();
}

using PlayerGames = std::pair<std::size_t, std::optional<std::vector<otp::Game>>>;

// One player's games; nothing when the list fails or the asking fetcher is gone.
QCoro::Task<PlayerGames> playerGames(TaskContext context, PlayerFetcher players, std::size_t index, otp::RiotId player,
                                     QString region) {
    // The check comes before the request because this call may start after an earlier wait, when
    // the fetcher is already gone. The PlayerFetcher is a copy held by this coroutine, so the
    // fetcher's own member is not used.
    if (!context.alive()) co_return PlayerGames{index, std::nullopt};
    try {
        co_return PlayerGames{index, std::optional(co_await players.recentGames(player.name, player.tag, region))};
    } catch (...) {
        // callTool has logged the failure; the player contributes nothing.
    }
    co_return PlayerGames{index, std::nullopt};
}

}  // namespace

OneTrickFetcher::OneTrickFetcher(ToolCache& cache, QObject* parent) : QObject(parent), m_cache(cache), m_players(cache.session()) {
    // Memory copies belong to one patch, so a change drops them all. The files need no clearing,
    // as each patch has its own folder. Naming this as the receiver ends the connection with the
    // fetcher.
    connect(&cache, &ToolCache::patchChanged, this, [this] { m_results.clear(); });
}

QCoro::Task<otp::Result> OneTrickFetcher::otp(ChampionKey champion, std::int64_t championId, QString position, QString region,
                                              otp::ItemKind kind, CancelToken cancel) {
    // Taken before the first wait, while the fetcher surely exists; being a local, it can still be
    // asked after the fetcher is gone.
    const TaskContext context = ownerContext(this);
    const QString key = champion.text() + QLatin1Char('-') + position + QLatin1Char('-') + region;
    if (auto it = m_results.find(key); it != m_results.end()) {
        if (m_cache.now().sinceReference - it->second.at.sinceReference < otpMaxAge) co_return otp::Result(it->second.result);
        m_results.erase(it);
    }
    // Only plain words reach the file name.
    std::optional<QString> file;
    const auto& patch = m_cache.patch();
    // The reference to the patch is read here, before any wait, and the path is then an
    // independent text that a later patch change does not alter.
    if (patch && plainKeyText(champion.text()) && laneWord(position) && regionCode(region))
        file = *patch + QStringLiteral("/otp-") + key + QStringLiteral(".json");

    std::exception_ptr error;
    std::vector<otp::RiotId> players;
    try {
        const QString text = co_await m_cache.session().callTool(QStringLiteral("lol_list_champion_leaderboard"),
                                                                 leaderboardArguments(champion.text(), region), true);
        players = otp::leaderboardPlayers(text, 5);
        if (players.empty()) throw OPGGError::parse(QStringLiteral("leaderboard"));
    } catch (...) {
        error = std::current_exception();
    }
    // Must come before the next use of m_cache, on the error path too. It stands outside the try
    // block so that OwnerGone leaves the call instead of being taken for a leaderboard failure.
    ensureAlive(context);
    // This reference is used again after the second wait. That holds because the cache outlives
    // the fetcher, and the fetcher is checked again first.
    const auto& disk = m_cache.disk();
    if (error) {
        if (file && disk) {
            if (const auto when = disk->modified(*file); when && Date::now().sinceReference - Date::fromDateTime(*when).sinceReference < otpMaxAge) {
                if (const auto bytes = disk->read(*file))
                    if (auto aggregate = json::tryDecode<otp::Aggregate>(json::parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))).value_or(json::Json())))
                        co_return otp::Result{std::move(*aggregate), {}};
            }
        }
        std::rethrow_exception(error);
    }

    std::vector<std::pair<std::size_t, otp::RiotId>> entries;
    for (std::size_t i = 0; i < players.size(); ++i) entries.emplace_back(i, players[i]);
    // Named first: captures of a lambda written inside a co_await expression are freed too early.
    auto fetchOne = [context, lists = m_players, region](std::pair<std::size_t, otp::RiotId> entry) {
        return playerGames(context, lists, entry.first, std::move(entry.second), region);
    };
    auto answers = co_await concurrentMap(std::move(entries), 5, std::move(fetchOne), cancel);
    // Needed again after the second wait, since m_results and the disk are written below.
    ensureAlive(context);
    // Sized by players, not by answers, so an index stays valid when a cancel leaves fewer
    // answers.
    std::vector<std::vector<otp::Game>> lists(players.size());
    std::size_t arrived = 0;
    for (auto& [index, games] : answers) {
        if (!games) continue;
        ++arrived;
        lists[index] = std::move(*games);
    }
    const std::size_t failed = answers.size() - arrived;
    otp::Aggregate aggregate = otp::aggregate(lists, championId, position, kind);
    QString line = QStringLiteral("OTP build %1 %2 %3: %4 players, %5 games")
                       .arg(champion.text(), position, region)
                       .arg(aggregate.players)
                       .arg(aggregate.games);
    if (failed > 0) line += QStringLiteral(", %1 lists failed").arg(failed);
    log(line);
    otp::Result result{aggregate, otp::countedPlayers(aggregate, players)};
    // With 5 players, 4 lists and 1 failure the result is returned but not stored, so the next
    // call tries all of them again.
    if (failed == 0 && arrived == players.size()) {
        m_results.insert_or_assign(key, Copy{m_cache.now(), result});
        // Only the aggregate is written; the players' names stay in memory.
        if (file && disk) disk->write(QByteArray::fromStdString(json::encodeText(aggregate)), *file);
    }
    co_return result;
}

}  // namespace tovlin::opgg
