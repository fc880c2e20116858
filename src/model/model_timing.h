// The waits and intervals of the central model, in one record so that tests can run them on a
// fake clock in milliseconds.
#pragma once

#include "foundation/clock.h"

#include <chrono>

namespace tovlin::model {

struct ModelTiming {
    using Duration = Clock::Duration;

    Duration pollWithoutClient{2000};   // the poll's pause while no client is known
    Duration pollFast{500};             // in champion select and the ready check
    Duration pollNormal{1000};          // every other phase
    Duration eventRetry{5000};          // before the event socket is tried again
    Duration eventPing{30000};          // between two pings of an open event socket
    Duration refetchGap{500};           // between the re-reads after the program's own writes
    Duration liveInterval{1000};        // between two reads of the running game
    Duration retryDelay{10000};         // before a failed read or load is tried again
    Duration profileRetry{10000};       // from the start of a profile read that found nobody to the next
    Duration endReload{10000};          // before a profile reload after a game
    Duration laneMetaRetry{30000};      // while the lane meta is empty
    Duration ongoingRetry{30000};       // after a failed write of the running game's picks
    Duration storeRetry{1000};          // after a failed store write, doubled each time
    Duration storeRetryMost{30000};     // the longest wait between two tries of a store write
    int storeTries = 8;                 // tries of a store write before it counts as failed
    Duration gameRetryEmpty{30000};     // static data: nothing loaded yet
    Duration gameRetrySaved{60000};     // static data: only the saved copy loaded
    Duration gameRefresh{21600000};     // static data: refresh of online data (6 hours)
    Duration coachBackoff{2000};        // between the coach's downloads
    Duration idleAfter{10000};          // no input for this long counts as idle
    Duration gameOverFor{600000};       // "game over" presence after the game's end
    // The open game's replay state.
    Duration replayRefresh{1000};       // while the client downloads or checks the replay
    Duration replayAfterAsk{500};       // after asking the client to download or play it
};

}  // namespace tovlin::model
