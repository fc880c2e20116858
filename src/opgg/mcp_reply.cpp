/*
 * Extracts a tool's text from the HTTP body of an MCP reply. resultText has replyMessage find the
 * JSON-RPC message, either the whole body or one event of a stream, and then turns it into an
 * exception or the returned text. The functions keep no state between calls.
 */
#include "opgg/mcp_reply.h"

#include "foundation/characters.h"
#include "opgg/opgg_error.h"

#include <QStringList>

namespace tovlin::opgg {
namespace {

std::optional<json::Json> parseObject(const QByteArray& text) {
    auto j = json::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// A numeric code such as -32601 is dumped to the text "-32601"; null gives an empty string.
QString textOf(const json::Json& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return {};
    return QString::fromStdString(json::dump(v));
}

}  // namespace

std::optional<json::Json> replyMessage(const QByteArray& body, const QByteArray& contentType, std::int64_t id) {
    if (!contentType.toLower().startsWith("text/event-stream")) return parseObject(body);
    QString text = QString::fromUtf8(body);
    // CRLF must go first: replacing lone CRs before it would turn a CRLF into two line feeds, and
    // the blank line would end the event early.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The added line feed makes the split end in an empty line, so a last event without its
    // closing blank line is still read.
    text += QLatin1Char('\n');
    QStringList data;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("data:"))) {
            QString rest = line.mid(5);
            if (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
            data << rest;
        } else if (line.isEmpty()) {
            if (data.isEmpty()) continue;
            auto event = parseObject(data.join(QLatin1Char('\n')).toUtf8());
            data.clear();
            if (!event) continue;
            auto it = event->find("id");
            // Other messages in the stream, such as notifications without an id, are passed over.
            if (it != event->end() && it->is_number() && it->get<double>() == static_cast<double>(id)) return event;
        }
    }
    return std::nullopt;
}

QString resultText(const QByteArray& body, const QByteArray& contentType, std::int64_t id) {
    const auto message = replyMessage(body, contentType, id);
    if (!message) throw OPGGError::noText();
    if (auto e = message->find("error"); e != message->end() && e->is_object()) {
        const auto code = e->find("code");
        const auto text = e->find("message");
        throw OPGGError::rpc((code == e->end() ? QString() : textOf(*code)) + QLatin1Char(' ') +
                             (text == e->end() ? QString() : textOf(*text)));
    }
    auto r = message->find("result");
    if (r == message->end() || !r->is_object()) throw OPGGError::noText();
    std::optional<QString> text;
    // Only the first content entry is read; text in later entries is ignored.
    if (auto c = r->find("content"); c != r->end() && c->is_array() && !c->empty() && c->front().is_object()) {
        auto t = c->front().find("text");
        if (t != c->front().end() && t->is_string()) text = QString::fromStdString(t->get<std::string>());
    }
    // Checked before the missing text, so that a failed tool without text is still reported as a
    // tool error.
    if (auto e = r->find("isError"); e != r->end() && e->is_boolean() && e->get<bool>())
        throw OPGGError::tool(text ? firstCharacters(*text, 300) : QString());
    if (!text) throw OPGGError::noText();
    return *text;
}

}  // namespace tovlin::opgg
