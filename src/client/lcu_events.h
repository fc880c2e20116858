// The League client's pushed events: WAMP EVENT messages of the watched paths, decoded into
// their typed records.
#pragma once

#include "client/lcu_client.h"
#include "client/payload_decoders.h"

#include <QString>

#include <QCoroTask>

#include <optional>
#include <variant>

namespace tovlin::client::LCUEvents {

// The path was deleted, or its data came missing or null (the GET would answer 404).
struct Deleted {
    friend bool operator==(const Deleted&, const Deleted&) = default;
};

// One pushed event of a watched path: its record, the deletion, or the decoding failure.
struct Event {
    using Value = std::variant<QString, ChampSelectSnapshot, Lobby, GameflowSession, ReadyCheck, Deleted,
                               json::DecodeError>;

    QString path;
    Value value;

    [[nodiscard]] bool ok() const { return !std::holds_alternative<json::DecodeError>(value); }
    [[nodiscard]] bool deleted() const { return std::holds_alternative<Deleted>(value); }
    // The value as T, or null when it holds another alternative.
    template <class T>
    [[nodiscard]] const T* as() const {
        return std::get_if<T>(&value);
    }
    [[nodiscard]] const json::DecodeError* error() const { return as<json::DecodeError>(); }
};

// One parsed socket message: an EVENT `[8, topic, {"uri":…, "eventType":…, "data":…}]` of a
// watched path gives an event; anything else gives nothing.
[[nodiscard]] std::optional<Event> fromFrame(const json::Json& frame);
[[nodiscard]] std::optional<Event> fromFrame(const json::Node& frame);
// The same from the message's text. Taken by value so that a large message's text is freed as
// soon as its UTF-8 form exists, and that form as soon as the event is read.
[[nodiscard]] std::optional<Event> parse(QString message);

// GET of a watched path decoded with its table entry. LCUError::badResponse, without a
// request, for a path that is not watched; otherwise the request's or the decoder's failure.
[[nodiscard]] QCoro::Task<Payload> fetch(LCUClient client, QString path);

// GET of a watched path decoded as T (an optional T takes a null answer as nothing), for a
// reader that has no pushed value of it. LCUError::badResponse, without a request, for a path
// that is not watched; otherwise the request's failures or json::DecodeError.
template <class T>
[[nodiscard]] QCoro::Task<T> read(LCUClient client, QString path) {
    if (!watchedPath(QStringView(path))) throw LCUError::badResponse();
    T value = co_await client.get<T>(std::move(path));
    co_return value;
}

}  // namespace tovlin::client::LCUEvents
