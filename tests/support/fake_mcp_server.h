// A loopback stand-in for OP.GG's MCP service: answers initialize with a session id,
// accepts the initialized notification, and hands each tools/call to a script. Every
// request is recorded with its headers and parsed body.
#pragma once

#include "foundation/json_record.h"
#include "support/http_server.h"

#include <functional>
#include <string>

namespace tovlin::test {

class FakeMcpServer {
public:
    struct Call {
        json::Json message;
        QByteArray sessionId;
        QByteArray protocolVersion;
    };
    // Answers one tools/call; the default answers with toolText().
    using ToolScript = std::function<HttpAnswer(const json::Json& message)>;

    FakeMcpServer();

    [[nodiscard]] QUrl url() const { return m_http.url(QStringLiteral("/mcp")); }
    void onTool(ToolScript script) { m_tool = std::move(script); }
    // Answers to initialize requests in order (the last one repeats); default: session "s<N>".
    void setInitializeAnswers(std::vector<HttpAnswer> answers) { m_initialize = std::move(answers); }

    [[nodiscard]] std::vector<Call> calls() const;          // every request, in order
    [[nodiscard]] std::vector<Call> toolCalls() const;      // tools/call only
    [[nodiscard]] int initializeCount() const;
    [[nodiscard]] qint64 bodyBytesSent() const { return m_http.bodyBytesSent(); }

    // A JSON reply carrying `text` as the tool's result.
    static HttpAnswer toolText(std::int64_t id, const std::string& text, bool isError = false);
    // The same reply inside an event stream, after a notification event.
    static HttpAnswer toolTextStream(std::int64_t id, const std::string& text);

private:
    HttpAnswer answer(const HttpRequestSeen& request);

    HttpServer m_http;
    ToolScript m_tool;
    std::vector<HttpAnswer> m_initialize;
    int m_sessions = 0;
};

}  // namespace tovlin::test
