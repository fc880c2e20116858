/*
 * Sends the writes that need no earlier read: each method builds a path and perhaps a JSON body,
 * then hands both to send, which makes a single request. The reply is dropped, so a finished task
 * says only that the request did not throw.
 */
#include "client/applier.h"

#include "client/client_path.h"
#include "client/client_paths.h"
#include "client/lobby_requests.h"
#include "client/payload_decoders.h"

namespace tovlin::client {

namespace {

template <class T>
QByteArray bodyOf(const T& value) {
    const std::string text = json::encodeText(value);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Taking everything by value lets the coroutine frame own the client, path and body; the calling
// methods return at once and their locals are gone.
QCoro::Task<> send(LCUClient lcu, QByteArray method, QString path, std::optional<QByteArray> body) {
    co_await lcu.request(std::move(method), std::move(path), std::move(body));
}

// Ends in a slash, so the pieces appended below start without one.
const QString sessionPath = LCUEvents::champSelectPath + QLatin1Char('/');

}  // namespace

QCoro::Task<> Applier::setActionChampion(std::int64_t championId, std::int64_t actionId, bool lock) const {
    // A hover and a lock go to the same action; only the completed field tells them apart.
    ActionChampion body{championId, lock ? std::optional<bool>(true) : std::nullopt};
    return send(lcu, QByteArrayLiteral("PATCH"), sessionPath + QStringLiteral("actions/") + clientPath::number(actionId),
                bodyOf(body));
}

QCoro::Task<> Applier::swapBench(std::int64_t championId) const {
    return send(lcu, QByteArrayLiteral("POST"), sessionPath + QStringLiteral("bench/swap/") + clientPath::number(championId),
                std::nullopt);
}

// The kind, id and verb all travel in the path, in that order, so the request has no body.
QCoro::Task<> Applier::answerSwap(Swap::Kind kind, std::int64_t id, Swap::Verb verb) const {
    return send(lcu, QByteArrayLiteral("POST"),
                sessionPath + clientPath::segment(Swap::word(kind)) + QLatin1Char('/') + clientPath::number(id) +
                    QLatin1Char('/') + clientPath::segment(Swap::word(verb)),
                std::nullopt);
}

QCoro::Task<> Applier::sendHonor(QString puuid) const {
    // The honor type keeps its default from the struct; only the recipient varies.
    Honor body;
    body.recipientPuuid = std::move(puuid);
    return send(lcu, QByteArrayLiteral("POST"), QStringLiteral("/lol-honor/v1/honor"), bodyOf(body));
}

// The flag changes only the last path segment: game 42 gives .../rofls/42/watch or
// .../rofls/42/download, with the same body.
QCoro::Task<> Applier::replay(std::int64_t gameId, bool watch) const {
    return send(lcu, QByteArrayLiteral("POST"),
                QStringLiteral("/lol-replays/v1/rofls/") + clientPath::number(gameId) +
                    (watch ? QStringLiteral("/watch") : QStringLiteral("/download")),
                bodyOf(ReplayButton{}));
}

QCoro::Task<> Applier::setPlayerSlots(std::vector<Lobby::Slot> slots) const {
    return send(lcu, QByteArrayLiteral("PUT"), LobbyRequests::playerSlotsPath, bodyOf(slots));
}

// Both ids go out in every request, so a caller changing one spell must pass the other one too.
QCoro::Task<> Applier::setSpells(std::int64_t spell1Id, std::int64_t spell2Id) const {
    return send(lcu, QByteArrayLiteral("PATCH"), sessionPath + QStringLiteral("my-selection"),
                bodyOf(Spells{spell1Id, spell2Id}));
}

QCoro::Task<> Applier::acceptReadyCheck() const {
    return send(lcu, QByteArrayLiteral("POST"), paths::readyCheckAccept(), std::nullopt);
}

QCoro::Task<> Applier::playAgain() const {
    return send(lcu, QByteArrayLiteral("POST"), QStringLiteral("/lol-lobby/v2/play-again"), std::nullopt);
}

QCoro::Task<> Applier::reconnect() const {
    return send(lcu, QByteArrayLiteral("POST"), QStringLiteral("/lol-gameflow/v1/reconnect"), std::nullopt);
}

}  // namespace tovlin::client
