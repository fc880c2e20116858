// The League client's pushed events: WAMP EVENT messages of the watched paths, decoded into
// their typed records.
#pragma once

#include "client/lcu_client.h"
#include "client/lcu_error.h"
#include "foundation/json_record.h"
#include "client/payload_decoders.h"

#include <QString>

#include <QCoroTask>

#include <optional>
#include <variant>

namespace tovlin::client::LCUEvents {

// One pushed event of a watched path: its record, the deletion, or the decoding failure.
struct Event {
    using Value = LCUEvents::Value;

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

// A value as its reader's type T (the record, or an optional of it). Throws the client's 404
// for a deletion, the decoding failure as it was, and LCUError::badResponse for a record of
// another type.
template <class T>
[[nodiscard]] T valueAs(const Value& value) {
    if (const auto* record = std::get_if<typename json::Unoptional<T>::type>(&value)) return T(*record);
    if (std::holds_alternative<Deleted>(value)) throw LCUError::http(404, QString());
    if (const auto* error = std::get_if<json::DecodeError>(&value)) throw json::DecodeError(*error);
    throw LCUError::badResponse();
}

// One parsed socket message: an EVENT `[8, topic, {"uri":…, "eventType":…, "data":…}]` of a
// watched path gives an event; anything else gives nothing.
[[nodiscard]] std::optional<Event> fromFrame(const json::Json& frame);
[[nodiscard]] std::optional<Event> fromFrame(const json::Node& frame);
// The same from the message's text. Taken by value so that a large message's text is freed as
// soon as its UTF-8 form exists, and that form as soon as the event is read.
[[nodiscard]] std::optional<Event> parse(QString message);

// GET of a watched path as the value an event of it gives: the client's 404 is the deletion,
// data that do not decode the decoding failure. LCUError::badResponse, without a request, for
// a path that is not watched; any other failure of the request is thrown.
[[nodiscard]] QCoro::Task<Value> fetch(LCUClient client, QString path);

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
