#include "client/lcu_events.h"

namespace tovlin::client::LCUEvents {

std::optional<Event> fromFrame(const json::Json& frame) {
    if (!frame.is_array() || frame.size() < 3) return std::nullopt;
    const json::Json& type = frame[0];
    if (!type.is_number_integer() || type.get<std::int64_t>() != 8) return std::nullopt;
    const json::Json& body = frame[2];
    if (!body.is_object()) return std::nullopt;
    const auto uri = body.find("uri");
    if (uri == body.end() || !uri->is_string()) return std::nullopt;
    const auto& uriText = uri->get_ref<const std::string&>();
    // A path of other bytes than ASCII never equals a watched one, read as Latin-1 or not.
    const Watched* entry = watchedPath(QLatin1StringView(uriText.data(), static_cast<qsizetype>(uriText.size())));
    if (!entry) return std::nullopt;

    Event event{entry->path, Deleted{}};
    const auto eventType = body.find("eventType");
    const auto data = body.find("data");
    if ((eventType != body.end() && eventType->is_string() && eventType->get_ref<const std::string&>() == "Delete") ||
        data == body.end() || data->is_null())
        return event;
    try {
        event.value = entry->decode(*data);
    } catch (const json::DecodeError& e) {
        event.value.emplace<json::DecodeError>(e);
    }
    return event;
}

namespace {

// The last value of a key, as the tree keeps it.
std::optional<json::Node> member(const json::Node& object, std::string_view key) {
    std::optional<json::Node> found;
    object.forEachMember([&](std::string_view k, const json::Node& v) {
        if (k == key) found = v;
    });
    return found;
}

std::optional<json::Node> element(const json::Node& array, std::size_t index) {
    std::optional<json::Node> found;
    std::size_t i = 0;
    array.forEachElement([&](const json::Node& e) {
        if (i++ == index) found = e;
    });
    return found;
}

}  // namespace

std::optional<Event> fromFrame(const json::Node& frame) {
    if (!frame.isArray() || frame.size() < 3) return std::nullopt;
    const json::Node type = *element(frame, 0);
    if (!(type.isSigned() && type.signedValue() == 8) && !(type.isUnsigned() && type.unsignedValue() == 8))
        return std::nullopt;
    const json::Node body = *element(frame, 2);
    if (!body.isObject()) return std::nullopt;
    const auto uri = member(body, "uri");
    if (!uri || !uri->isString()) return std::nullopt;
    const std::string_view uriText = uri->string();
    const Watched* entry = watchedPath(QLatin1StringView(uriText.data(), static_cast<qsizetype>(uriText.size())));
    if (!entry) return std::nullopt;

    Event event{entry->path, Deleted{}};
    const auto eventType = member(body, "eventType");
    const auto data = member(body, "data");
    if ((eventType && eventType->isString() && eventType->string() == "Delete") || !data || data->isNull()) return event;
    try {
        event.value = entry->read(*data);
    } catch (const json::DecodeError& e) {
        event.value.emplace<json::DecodeError>(e);
    }
    return event;
}

std::optional<Event> parse(QString message) {
    QByteArray utf8 = message.toUtf8();
    message = QString();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::optional<Event> event;
    if (json::withNode(text, [&](const json::Node& frame) { event = fromFrame(frame); })) return event;
    // What the tape refuses (an integer beyond 64 bits, say) the tree parse answers.
    std::optional<json::Json> parsed = json::parse(text);
    utf8 = QByteArray();
    if (!parsed) return std::nullopt;
    return fromFrame(*parsed);
}

namespace {

Value decodedAnswer(const Watched& entry, const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    try {
        std::optional<Value> value;
        if (json::withNode(text, [&](const json::Node& data) { value.emplace(entry.read(data)); }))
            return std::move(*value);
        return entry.decode(json::parseOrThrow(text));
    } catch (const json::DecodeError& e) {
        return Value(std::in_place_type<json::DecodeError>, e);
    }
}

}  // namespace

QCoro::Task<Value> fetch(LCUClient client, QString path) {
    const Watched* entry = watchedPath(QStringView(path));
    if (!entry) throw LCUError::badResponse();
    QByteArray bytes;
    bool gone = false;
    try {
        bytes = co_await client.request(QByteArrayLiteral("GET"), path);
    } catch (const LCUError& e) {
        if (!e.isHttp(404)) throw;
        gone = true;
    }
    if (gone) co_return Value(Deleted{});
    co_return decodedAnswer(*entry, bytes);
}

}  // namespace tovlin::client::LCUEvents
