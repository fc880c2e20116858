// What the client connection reads of the rest of the model, and the model's part of each tick:
// the phase the model holds, what a phase the client gave starts and reads, the presence after
// a tick, and what the model forgets when the client stops. The model implements it over itself.
#pragma once

#include "client/lcu_client.h"

#include <QCoroTask>
#include <QString>

namespace tovlin::model {

class ClientConnectionReads {
public:
    virtual ~ClientConnectionReads() = default;

    // The gameflow phase the model holds.
    [[nodiscard]] virtual QString phase() const = 0;

    // The model's part of a tick once the client gave its phase `next` (non-empty): the profile
    // loads, the phase handler and the session reads of the phase.
    virtual QCoro::Task<> phaseRead(QString next, client::LCUClient client) = 0;
    // The end of every tick: the presence follows what the tick changed.
    virtual void updatePresence() = 0;
    // The client stopped running: the profile, the lobby, the ready check and the pick build's
    // prefetch go; outside a game the session is forgotten too.
    virtual void clientGone() = 0;
};

}  // namespace tovlin::model
