// The two match-history requests of one game.
#include "records/game_fetch.h"

#include "client/client_paths.h"

namespace tovlin::records {
namespace {

QCoro::Task<std::optional<QByteArray>> quietBody(client::LCUClient client, QString path) {
    try {
        co_return co_await client.request(QByteArrayLiteral("GET"), std::move(path));
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace

QCoro::Task<std::optional<GameTexts>> gameAndTimeline(client::LCUClient client, std::int64_t gameId) {
    auto game = quietBody(client, client::paths::game(gameId));
    auto timeline = quietBody(client, client::paths::timeline(gameId));
    std::optional<QByteArray> gameBytes = co_await std::move(game);
    // The timeline request has no cancel: it is waited for (at most the client's time-out).
    std::optional<QByteArray> timelineBytes = co_await std::move(timeline);
    if (!gameBytes) co_return std::nullopt;
    co_return GameTexts{std::move(*gameBytes), std::move(timelineBytes)};
}

}  // namespace tovlin::records
