// The League client's pushed events: the five watched paths, their decoders, and the parsing
// of WAMP EVENT messages into typed values.
#pragma once

#include "client/lcu_client.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <any>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace tovlin::LCUEvents {

inline const QString phasePath = QStringLiteral("/lol-gameflow/v1/gameflow-phase");
inline const QString champSelectPath = QStringLiteral("/lol-champ-select/v1/session");
inline const QString lobbyPath = QStringLiteral("/lol-lobby/v2/lobby");
inline const QString gameflowSessionPath = QStringLiteral("/lol-gameflow/v1/session");
inline const QString readyCheckPath = QStringLiteral("/lol-matchmaking/v1/ready-check");

// Turns the JSON bytes of a path's data (or of a GET reply) into its value, held in a std::any
// whose type follows from the path; throws the decoder's failure.
using Decoder = std::function<std::any(const QByteArray&)>;

template <class T>
[[nodiscard]] Decoder decoderFor() {
    return [](const QByteArray& bytes) { return std::any(json::decodeBytes<T>(bytes)); };
}

struct Watched {
    QString path;
    Decoder decode;
};

// The watched paths in their fixed order. The phase decodes to QString; the other four decode
// to json::Json until their payload records are installed with setDecoder.
[[nodiscard]] const std::vector<Watched>& watched();

// Replaces the decoder of a watched path (at start-up, on the main thread); false for a path
// that is not watched.
bool setDecoder(const QString& path, Decoder decoder);

// The decoder of a watched path (exact text), or nothing.
[[nodiscard]] const Decoder* decoderOf(const QString& path);

// One pushed event of a watched path: the decoded value, or the failure in its place
// (LCUError::http(404, "") for a deletion or missing data, or the decoder's failure).
struct Event {
    QString path;
    std::any value;
    std::exception_ptr failure;

    [[nodiscard]] bool ok() const { return !failure; }
    // The value as T, or null when it failed or holds another type.
    template <class T>
    [[nodiscard]] const T* as() const {
        return failure ? nullptr : std::any_cast<T>(&value);
    }
    // The value, or its failure thrown.
    [[nodiscard]] const std::any& get() const {
        if (failure) std::rethrow_exception(failure);
        return value;
    }
};

// One message of the socket: an EVENT `[8, topic, {"uri":…, "eventType":…, "data":…}]` of a
// watched path gives an event; anything else gives nothing.
[[nodiscard]] std::optional<Event> parse(const QString& message);

// GET of a watched path decoded with its decoder. LCUError::badResponse, without a request,
// for a path that is not watched; otherwise the request's or the decoder's failure.
[[nodiscard]] QCoro::Task<std::any> fetch(LCUClient client, QString path);

}  // namespace tovlin::LCUEvents
