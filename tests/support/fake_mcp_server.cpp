/*
 * Plays a JSON-RPC service whose single route sorts each request by HTTP method and then by the
 * message's own method field. An initialize request raises the session counter and gets either a
 * scripted answer or a new session id, while a tool call goes to the script or gets a plain "ok".
 * No check ties a tool call to an earlier handshake. calls() rebuilds its records from the HTTP
 * server's journal, so requests that were refused appear there too.
 */
#include "support/fake_mcp_server.h"

namespace tovlin::test {

FakeMcpServer::FakeMcpServer() {
    m_http.setRoute([this](const HttpRequestSeen& r) { return answer(r); });
}

HttpAnswer FakeMcpServer::toolText(std::int64_t id, const std::string& text, bool isError) {
    const json::Json reply = {
        {"jsonrpc", "2.0"},
        {"id", id},
        {"result", {{"content", json::Json::array({{{"type", "text"}, {"text", text}}})}, {"isError", isError}}},
    };
    return HttpAnswer{200, {}, QByteArray::fromStdString(json::dump(reply)), 0, false};
}

HttpAnswer FakeMcpServer::toolTextStream(std::int64_t id, const std::string& text) {
    const QByteArray reply = toolText(id, text).body;
    // The first event carries no id and the reply comes second, ended by one line break. A client
    // that takes the first event as its reply, or acts only on a blank line, misses the result.
    const QByteArray body = "event: message\r\ndata: {\"jsonrpc\":\"2.0\",\"method\":\"notifications/progress\"}\r\n\r\n"
                            "event: message\r\ndata: " + reply + "\r\n";  // no closing blank line
    return HttpAnswer{200, {{"Content-Type", "text/event-stream"}}, body, 0, false};
}

HttpAnswer FakeMcpServer::answer(const HttpRequestSeen& request) {
    // The service takes JSON-RPC messages by POST only.
    if (request.method != "POST") return HttpAnswer{405, {}, "method not allowed", 0, false};
    const auto message = json::parse(std::string_view(request.body.constData(), static_cast<std::size_t>(request.body.size())));
    // Valid JSON that is not an object, such as a batch array, is refused here as well, since
    // value() below throws on anything else.
    if (!message || !message->is_object()) return HttpAnswer{400, {}, "not json", 0, false};
    const std::string method = message->value("method", "");
    if (method == "initialize") {
        ++m_sessions;
        if (!m_initialize.empty()) {
            // The counter has already been raised, hence the minus one. With two answers, the
            // first request takes index 0, the second index 1 and the third min(2, 1) = 1. The
            // empty check above keeps size() - 1 from wrapping round.
            const std::size_t i = std::min(static_cast<std::size_t>(m_sessions - 1), m_initialize.size() - 1);
            return m_initialize[i];
        }
        const json::Json reply = {{"jsonrpc", "2.0"}, {"id", (*message)["id"]}, {"result", {{"protocolVersion", "2025-06-18"}}}};
        return HttpAnswer{200, {{"Mcp-Session-Id", "s" + QByteArray::number(m_sessions)}}, QByteArray::fromStdString(json::dump(reply)), 0, false};
    }
    if (method == "notifications/initialized") return HttpAnswer{202, {}, {}, 0, false};
    if (method == "tools/call") {
        // The script's answer goes out as it is, so the script must copy the id from the message
        // itself.
        if (m_tool) return m_tool(*message);
        return toolText((*message)["id"].get<std::int64_t>(), "ok");
    }
    return HttpAnswer{404, {}, {}, 0, false};
}

std::vector<FakeMcpServer::Call> FakeMcpServer::calls() const {
    std::vector<Call> out;
    for (const auto& r : m_http.journal()) {
        auto m = json::parse(std::string_view(r.body.constData(), static_cast<std::size_t>(r.body.size())));
        // A body that does not parse becomes a null message instead of being dropped, so entries
        // stay in step with the journal.
        out.push_back(Call{m ? *m : json::Json(), r.header("mcp-session-id"), r.header("mcp-protocol-version")});
    }
    return out;
}

std::vector<FakeMcpServer::Call> FakeMcpServer::toolCalls() const {
    std::vector<Call> out;
    for (auto& c : calls())
        if (c.message.is_object() && c.message.value("method", "") == "tools/call") out.push_back(c);
    return out;
}

int FakeMcpServer::initializeCount() const { return m_sessions; }

}  // namespace tovlin::test
