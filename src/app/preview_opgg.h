// The preview's OP.GG service: an in-process MCP endpoint (JSON-RPC 2.0 over POST) that opens
// the session "preview" and answers tool calls from fixture texts.
#pragma once

#include "app/preview_source.h"
#include "foundation/http_transport.h"
#include "foundation/json_record.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

namespace tovlin::app::preview {

// Holds the champion analyses (they wait until released) or refuses them, as a run asks.
struct AnalysisGate {
    WriteGate wait;
    std::atomic<bool> refused{false};
};

// The fixture text of a tool call, or nothing when the call is not covered. A covered call
// whose file is missing gives the empty text.
[[nodiscard]] std::optional<QString> toolFixture(const QString& tool, const json::Json& arguments,
                                                 const QString& folder);

// One MCP reply: JSON content type, the session header when `session`, the object as compact
// JSON (no body without one).
[[nodiscard]] http::Reply mcpReply(int status, const std::optional<json::Json>& body, bool session);

// Answers one request; throws Refused for anything but the session opening, its notification
// and covered tool calls. With `analyses` false every champion analysis is refused; a champion
// analysis passes `gate` first and is refused while the gate refuses.
[[nodiscard]] QCoro::Task<http::Reply> opggReply(http::Request request, bool analyses, QString folder,
                                                 std::shared_ptr<AnalysisGate> gate = {});

// `opggReply` bound to the flag and the gate, in the transport form the OP.GG client takes. The
// flag is false only in the scene "draft-error".
[[nodiscard]] http::Transport opggTransport(bool analyses, QString folder, std::shared_ptr<AnalysisGate> gate = {});

}  // namespace tovlin::app::preview
