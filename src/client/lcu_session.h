// The one HTTP session for every request to the League client and the Live Client Data
// interface: made on first use on the main thread, kept for the life of the process.
#pragma once

class QNetworkAccessManager;

namespace tovlin::client {

// Requests are sent straight to 127.0.0.1 (no proxy), keep nothing on disk, follow no
// redirect, and give up after 5 s without data unless the request sets its own time-out.
[[nodiscard]] QNetworkAccessManager& lcuSession();

}  // namespace tovlin::client
