// Test-only access to the gameflow's private state: the values and bookkeeping to arrange, the
// profile task to look at and the state rule of a read ready check. Never used outside tests.
#pragma once

#include "client/gameflow_session.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"

#include <optional>

namespace tovlin::model::test {

// Reaching private members takes friendship, which this one struct holds for the free functions
// below. The field accessors return `auto&`, a reference to the live member: a write changes the
// gameflow at once, and the reference must not outlive it. Related fields aren't kept in step, so
// a test sets each one its case depends on.
struct GameflowSeam {
    using G = Gameflow;
    static auto& phase(G& g) { return g.m_phase; }
    static auto& phaseSince(G& g) { return g.m_phaseSince; }
    static auto& presence(G& g) { return g.m_presence; }
    static auto& profile(G& g) { return g.m_profile; }
    // The task itself, not a copy.
    static auto& profileTask(G& g) { return g.m_profileTask; }
    static auto& endReloads(G& g) { return g.m_endReloads; }
    // An observed value, written with `set`, as in `readyCheck(g).set(ReadyCheckState::open)`.
    static auto& readyCheck(G& g) { return g.m_readyCheck; }
    static auto& readyCheckSeen(G& g) { return g.m_readyCheckSeen; }
    static auto& readyCheckLogged(G& g) { return g.m_readyCheckLogged; }
    // Goes with `readyCheck`: to arrange an accept already sent, set that to `accepting` and this
    // to 0. Two fresh reads answered "None" then turn the state to `failed`.
    static auto& acceptPolls(G& g) { return g.m_acceptPolls; }
    static auto& queueName(G& g) { return g.m_queueName; }
    static auto& queueNameId(G& g) { return g.m_queueNameId; }
    static auto& metaLane(G& g) { return g.m_metaLane; }
    static auto& gameEndedAt(G& g) { return g.m_gameEndedAt; }
    static auto& endedGameId(G& g) { return g.m_endedGameId; }
    static auto& gameEnd(G& g) { return g.m_gameEnd; }
    static auto& backingToLobby(G& g) { return g.m_backingToLobby; }

    // Calls the private rule directly, without a request to the client. It isn't a mere look: the
    // rule runs on the live gameflow, and `countPoll` is handed on unchanged. The result is a
    // value, unlike the references above.
    static std::optional<ReadyCheckState> readyCheckState(G& g, const client::ReadyCheck& payload, bool countPoll) {
        return g.readyCheckState(payload, countPoll);
    }
};

// The model's gameflow state, to arrange.
inline auto& phaseOf(TovlinModel& m) { return GameflowSeam::phase(m.gameflow()); }
// These shorthands serve tests that hold a whole model; a test over a `Gameflow` alone calls
// `GameflowSeam` itself. Their return type is deduced, so the bodies have to stay in the header.
inline auto& phaseSinceOf(TovlinModel& m) { return GameflowSeam::phaseSince(m.gameflow()); }
inline auto& presenceOf(TovlinModel& m) { return GameflowSeam::presence(m.gameflow()); }
inline auto& profileOf(TovlinModel& m) { return GameflowSeam::profile(m.gameflow()); }
inline auto& profileTaskOf(TovlinModel& m) { return GameflowSeam::profileTask(m.gameflow()); }
inline auto& endReloadsOf(TovlinModel& m) { return GameflowSeam::endReloads(m.gameflow()); }
inline auto& readyCheckOf(TovlinModel& m) { return GameflowSeam::readyCheck(m.gameflow()); }
inline auto& readyCheckSeenOf(TovlinModel& m) { return GameflowSeam::readyCheckSeen(m.gameflow()); }
inline auto& readyCheckLoggedOf(TovlinModel& m) { return GameflowSeam::readyCheckLogged(m.gameflow()); }
inline auto& acceptPollsOf(TovlinModel& m) { return GameflowSeam::acceptPolls(m.gameflow()); }
inline auto& queueNameOf(TovlinModel& m) { return GameflowSeam::queueName(m.gameflow()); }
inline auto& queueNameIdOf(TovlinModel& m) { return GameflowSeam::queueNameId(m.gameflow()); }
inline auto& metaLaneOf(TovlinModel& m) { return GameflowSeam::metaLane(m.gameflow()); }
inline auto& gameEndedAtOf(TovlinModel& m) { return GameflowSeam::gameEndedAt(m.gameflow()); }
inline auto& endedGameIdOf(TovlinModel& m) { return GameflowSeam::endedGameId(m.gameflow()); }
inline auto& gameEndOf(TovlinModel& m) { return GameflowSeam::gameEnd(m.gameflow()); }
inline auto& backingToLobbyOf(TovlinModel& m) { return GameflowSeam::backingToLobby(m.gameflow()); }
// Needs the result type spelled out, being a value; plain `inline auto&` as above could not bind
// to it.
inline std::optional<ReadyCheckState> readyCheckStateOf(TovlinModel& m, const client::ReadyCheck& payload,
                                                        bool countPoll) {
    return GameflowSeam::readyCheckState(m.gameflow(), payload, countPoll);
}

}  // namespace tovlin::model::test
