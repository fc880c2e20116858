// The reconnect to a game that was left.
#include "model/client_connection.h"

#include "client/applier.h"
#include "client/gameflow_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <QPointer>

namespace tovlin::model {

// Sends the client back into the game that was left, if both the model and the client are in the
// reconnect phase. `m_reconnecting` refuses a second call while one runs, and the result is true
// only when the request went through without an error.
QCoro::Task<bool> ClientConnection::reconnect() {
    const QPointer<ClientConnection> alive(this);
    if (m_reads.phase() != phases::reconnect || m_reconnecting.get() || !m_client) co_return false;
    const client::LCUClient client = *m_client;
    m_reconnecting.set(true);
    bool done = false;
    try {
        // The phase the model holds dates from an earlier tick, so the client is asked directly
        // before anything is sent.
        const QString now = co_await client::GameflowRequests::phase(client);
        if (!alive) co_return false;
        if (now != phases::reconnect) {
            log(QStringLiteral("reconnect refused: the client left the Reconnect phase (") + now + QLatin1Char(')'));
        } else {
            const client::Applier applier{client};
            co_await applier.reconnect();
            if (!alive) co_return false;
            log(QStringLiteral("reconnecting on a click"));
            done = true;
        }
    } catch (const std::exception& error) {
        if (!alive) co_return false;
        logFailure(QStringLiteral("reconnect"), error);
    }
    m_reconnecting.set(false);
    co_return done;
}

}  // namespace tovlin::model
