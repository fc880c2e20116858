// What the gameflow reads of the rest of the model: the match and the client whose state the
// presence follows, the wall clock, whether a preview runs, the ready check as the client
// connection keeps it, and the player's last input. The model implements it over itself.
#pragma once

#include "client/lcu_client.h"
#include "client/gameflow_session.h"
#include "foundation/date.h"

#include <QCoroTask>

namespace tovlin::model {

class Match;

class GameflowReads {
public:
    virtual ~GameflowReads() = default;

    // The current match (never null).
    [[nodiscard]] virtual const Match& match() const = 0;
    [[nodiscard]] virtual bool clientRunning() const = 0;
    // The wall clock's now.
    [[nodiscard]] virtual Date now() const = 0;
    [[nodiscard]] virtual bool preview() const = 0;

    // The ready check: the value the event stream pushed while the socket is open, else a GET
    // (throws the read's failures or json::DecodeError).
    virtual QCoro::Task<client::ReadyCheck> readReadyCheck(client::LCUClient client) = 0;
    // True once per ready-check value that arrived; always true while it is not followed.
    virtual bool takeFreshReadyCheck() = 0;
    // Reads the ready check again after the program's own accept.
    virtual void refetchReadyCheck() = 0;
    // As if the player never gave an input.
    virtual void forgetInput() = 0;
};

}  // namespace tovlin::model
