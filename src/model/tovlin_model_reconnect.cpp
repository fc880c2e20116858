// The reconnect to a game that was left.
#include "model/tovlin_model.h"

#include "client/applier.h"
#include "client/gameflow_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

namespace tovlin::model {

QCoro::Task<bool> TovlinModel::reconnect() {
    const ModelGuard alive(this);
    if (phase.get() != phases::reconnect || reconnecting.get() || !lcu) co_return false;
    const client::LCUClient client = *lcu;
    reconnecting.set(true);
    bool done = false;
    try {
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
    reconnecting.set(false);
    co_return done;
}

}  // namespace tovlin::model
