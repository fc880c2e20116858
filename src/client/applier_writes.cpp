#include "client/applier.h"

#include "client/client_path.h"

namespace tovlin::client {

namespace {

template <class T>
QByteArray bodyOf(const T& value) {
    const std::string text = json::encodeText(value);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QCoro::Task<> send(LCUClient lcu, QByteArray method, QString path, std::optional<QByteArray> body) {
    co_await lcu.request(std::move(method), std::move(path), std::move(body));
}

const QString sessionPath = QStringLiteral("/lol-champ-select/v1/session/");

}  // namespace

QCoro::Task<> Applier::setActionChampion(std::int64_t championId, std::int64_t actionId, bool lock) const {
    ActionChampion body{championId, lock ? std::optional<bool>(true) : std::nullopt};
    return send(lcu, QByteArrayLiteral("PATCH"), sessionPath + QStringLiteral("actions/") + clientPath::number(actionId),
                bodyOf(body));
}

QCoro::Task<> Applier::swapBench(std::int64_t championId) const {
    return send(lcu, QByteArrayLiteral("POST"), sessionPath + QStringLiteral("bench/swap/") + clientPath::number(championId),
                std::nullopt);
}

QCoro::Task<> Applier::answerSwap(Swap::Kind kind, std::int64_t id, Swap::Verb verb) const {
    return send(lcu, QByteArrayLiteral("POST"),
                sessionPath + clientPath::segment(Swap::word(kind)) + QLatin1Char('/') + clientPath::number(id) +
                    QLatin1Char('/') + clientPath::segment(Swap::word(verb)),
                std::nullopt);
}

QCoro::Task<> Applier::sendHonor(QString puuid) const {
    Honor body;
    body.recipientPuuid = std::move(puuid);
    return send(lcu, QByteArrayLiteral("POST"), QStringLiteral("/lol-honor/v1/honor"), bodyOf(body));
}

QCoro::Task<> Applier::replay(std::int64_t gameId, bool watch) const {
    return send(lcu, QByteArrayLiteral("POST"),
                QStringLiteral("/lol-replays/v1/rofls/") + clientPath::number(gameId) +
                    (watch ? QStringLiteral("/watch") : QStringLiteral("/download")),
                bodyOf(ReplayButton{}));
}

QCoro::Task<> Applier::setPlayerSlots(std::vector<Lobby::Slot> slots) const {
    return send(lcu, QByteArrayLiteral("PUT"), QStringLiteral("/lol-lobby/v1/lobby/members/localMember/player-slots"),
                bodyOf(slots));
}

}  // namespace tovlin::client
