// The one way HTTP requests leave the program. A transport is a function, so clients take one
// in their constructor and tests or the preview answer from fixtures; `send` is the network.
//
//   http::Request request;
//   request.url = url;
//   request.deadline = 30s;
//   const http::Reply reply = co_await transport(std::move(request));
#pragma once

#include "foundation/http_message.h"

#include <QCoroTask>

#include <functional>

class QNetworkAccessManager;

namespace tovlin::http {

// Gives the reply to a request whatever its status; throws TransportError when none came
// within the request's limits.
using Transport = std::function<QCoro::Task<Reply>(Request)>;

// Sends through the process-wide manager. The reply is abandoned as soon as the body passes
// `maxBytes` (or its announced length does), the silence passes `timeout` or the exchange
// passes `deadline`. Redirects follow `redirects`; with `tls` set, that configuration and its
// judge of certificate errors replace the system's trust.
[[nodiscard]] QCoro::Task<Reply> send(Request request);

// `send` as a Transport.
[[nodiscard]] Transport networkTransport();

// Aborts every reply still running, so the requests awaiting them end with an error.
void abortRunning();

// The process-wide manager, made on first use on the main thread and owned by the
// application object: no HTTP cache, no cookies kept, nothing on disk, and no proxy for
// loopback hosts. Main thread only.
[[nodiscard]] QNetworkAccessManager& networkManager();

}  // namespace tovlin::http
