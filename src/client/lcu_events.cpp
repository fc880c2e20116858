#include "client/lcu_events.h"

namespace tovlin::LCUEvents {

namespace {

std::vector<Watched>& table() {
    static std::vector<Watched> paths{
        {phasePath, decoderFor<QString>()},
        {champSelectPath, decoderFor<json::Json>()},
        {lobbyPath, decoderFor<json::Json>()},
        {gameflowSessionPath, decoderFor<json::Json>()},
        {readyCheckPath, decoderFor<json::Json>()},
    };
    return paths;
}

std::exception_ptr gone() { return std::make_exception_ptr(LCUError::http(404, QString())); }

}  // namespace

const std::vector<Watched>& watched() { return table(); }

bool setDecoder(const QString& path, Decoder decoder) {
    for (auto& entry : table())
        if (entry.path == path) {
            entry.decode = std::move(decoder);
            return true;
        }
    return false;
}

const Decoder* decoderOf(const QString& path) {
    for (const auto& entry : table())
        if (entry.path == path) return &entry.decode;
    return nullptr;
}

std::optional<Event> parse(const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    const auto parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!parsed || !parsed->is_array() || parsed->size() < 3) return std::nullopt;
    const json::Json& type = (*parsed)[0];
    if (!type.is_number_integer() || type.get<std::int64_t>() != 8) return std::nullopt;
    const json::Json& body = (*parsed)[2];
    if (!body.is_object()) return std::nullopt;
    const auto uri = body.find("uri");
    if (uri == body.end() || !uri->is_string()) return std::nullopt;
    const QString path = QString::fromStdString(uri->get<std::string>());
    const Decoder* decode = decoderOf(path);
    if (!decode) return std::nullopt;

    Event event;
    event.path = path;
    const auto eventType = body.find("eventType");
    const auto data = body.find("data");
    if ((eventType != body.end() && eventType->is_string() && eventType->get<std::string>() == "Delete") ||
        data == body.end() || data->is_null()) {
        event.failure = gone();
        return event;
    }
    try {
        const std::string bytes = json::dump(*data);
        event.value = (*decode)(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } catch (...) {
        event.failure = std::current_exception();
    }
    return event;
}

QCoro::Task<std::any> fetch(LCUClient client, QString path) {
    const Decoder* decode = decoderOf(path);
    if (!decode) throw LCUError::badResponse();
    const Decoder decoder = *decode;  // the table may change while the request runs
    const QByteArray bytes = co_await client.request(QByteArrayLiteral("GET"), path);
    co_return decoder(bytes);
}

}  // namespace tovlin::LCUEvents
