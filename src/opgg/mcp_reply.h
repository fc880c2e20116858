// Reading MCP replies: the JSON-RPC message in a plain JSON body or an event stream, and the
// tool's text in it.
#pragma once

#include "foundation/json_record.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::opgg {

// The reply to request `id`: a plain JSON object (its id not compared), or in an event stream
// the first event whose "id" is the number `id`.
[[nodiscard]] std::optional<json::Json> replyMessage(const QByteArray& body, const QByteArray& contentType, std::int64_t id);

// The tool's result text; throws OPGGError (noText, rpc, tool).
[[nodiscard]] QString resultText(const QByteArray& body, const QByteArray& contentType, std::int64_t id);

}  // namespace tovlin::opgg
