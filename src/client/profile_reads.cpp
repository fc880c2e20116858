/*
 * Reads the player's data from the client one request after another and hands the replies to the
 * profile assembly. For a whole profile and for kill participations a failed read counts as
 * missing data, while a history page passes its failure on to the caller.
 */
#include "client/profile.h"

#include "client/client_paths.h"

#include <exception>

namespace tovlin::client {

namespace {

const QString ownedPath = QStringLiteral("/lol-champions/v1/owned-champions-minimal");

QString historyPath(std::int64_t begIndex, std::int64_t endIndex) {
    return paths::matches() + QStringLiteral("?begIndex=%1&endIndex=%2").arg(begIndex).arg(endIndex);
}


// An optional read whose failure counts as a missing value.
template <class T>
QCoro::Task<std::optional<T>> readOrNothing(const LCUClient& client, QString path) {
    try {
        // Awaiting inside the try matters: a task returned unawaited would throw outside this
        // handler.
        co_return co_await client.get<std::optional<T>>(std::move(path));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

}  // namespace

// The client is taken by value so that it lives in the coroutine frame across the suspensions,
// where the reads below refer to it.
QCoro::Task<std::optional<Profile>> Profile::load(LCUClient client) {
    const auto summoner = co_await readOrNothing<lcu::Summoner>(client, paths::currentSummoner());
    // The same condition as in fromReads, tested early to spare the other four requests.
    if (!summoner || !summoner->gameName) co_return std::nullopt;
    const auto ranked = co_await readOrNothing<lcu::Ranked>(client, paths::rankedStats());
    const auto mastery = co_await readOrNothing<std::vector<lcu::ChampionMastery>>(client, paths::mastery());
    const auto history = co_await readOrNothing<lcu::History>(client, historyPath(0, 20));
    const auto owned = co_await readOrNothing<std::vector<lcu::Owned>>(client, ownedPath);
    co_return fromReads(summoner, ranked, mastery, history, owned);
}

QCoro::Task<std::optional<std::vector<RecentGame>>> Profile::historyPage(LCUClient client, std::int64_t begIndex,
                                                                         std::int64_t endIndex) {
    const auto history = co_await client.get<std::optional<lcu::History>>(historyPath(begIndex, endIndex));
    // An absent reply gives nothing, whereas a reply without games gives an empty page.
    if (!history) co_return std::nullopt;
    co_return recentGames(history);
}

// Games that cannot be read or yield no ratio are skipped, so results do not line up with gameIds
// by index.
QCoro::Task<std::vector<double>> Profile::killParticipations(LCUClient client, std::vector<std::int64_t> gameIds,
                                                             QString puuid) {
    std::vector<double> out;
    for (const auto id : gameIds) {
        const auto game = co_await readOrNothing<lcu::GameDetail>(client, paths::game(id));
        if (!game) continue;
        if (auto kp = killParticipation(puuid, game->participantIdentities, game->participants)) out.push_back(*kp);
    }
    co_return out;
}

}  // namespace tovlin::client
