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
        std::visit(
            [&event](auto&& payload) {
                event.value.emplace<std::decay_t<decltype(payload)>>(std::move(payload));
            },
            entry->decode(*data));
    } catch (const json::DecodeError& e) {
        event.value.emplace<json::DecodeError>(e);
    }
    return event;
}

std::optional<Event> parse(QString message) {
    QByteArray utf8 = message.toUtf8();
    message = QString();
    std::optional<json::Json> parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    utf8 = QByteArray();
    if (!parsed) return std::nullopt;
    return fromFrame(*parsed);
}

QCoro::Task<Payload> fetch(LCUClient client, QString path) {
    const Watched* entry = watchedPath(QStringView(path));
    if (!entry) throw LCUError::badResponse();
    const QByteArray bytes = co_await client.request(QByteArrayLiteral("GET"), path);
    co_return entry->decode(json::parseOrThrow(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace tovlin::client::LCUEvents
