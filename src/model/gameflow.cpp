// The gameflow's state and the owner's writes, the presence and the rank after a game.
#include "model/gameflow.h"

#include "model/match.h"
#include "model/phase_groups.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tovlin::model {

// The reads are kept by reference and must outlive this object.
Gameflow::Gameflow(Services services, GameflowReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

Gameflow::~Gameflow() = default;

void Gameflow::setMetaLane(const QString& lane) { m_metaLane.set(lane); }

// Recomputes the presence from scratch; next stays empty when the client is not running or no
// branch applies, which clears the old value.
void Gameflow::updatePresence() {
    const Match& m = m_reads.match();
    const bool yourTurn = m.banTurn.get() || m.pickTurn.get();
    // A locked pick counts only while the match also marks a pick as made.
    const bool locked = m.pick->has_value() && (*m.pick)->locked && m.marks->hasPick;
    std::optional<Presence> next;
    if (m_reads.clientRunning()) {
        const QString& now = m_phase.get();
        if (now == phases::lobby || now == phases::matchmaking) {
            next = Presence::lobby;
        } else if (now == phases::readyCheck) {
            next = Presence::yourTurn;
        } else if (now == phases::champSelect) {
            // An open turn outranks a locked pick.
            next = yourTurn ? Presence::yourTurn : locked ? Presence::locked : Presence::lobby;
        } else if (phases::isGamePhase(now)) {
            // Reached only outside the phases above, so a new lobby or game hides the game-over
            // presence at once.
            next = Presence::inGame;
        } else if (m_gameEndedAt) {
            const double since = m_reads.now().sinceReference - m_gameEndedAt->sinceReference;
            const double limit = std::chrono::duration<double>(m_services.timing.gameOverFor).count();
            // With a limit of 60 s, 59.9 s still shows it and 60 s does not. The time is compared
            // only when this runs, so the presence stays until a later call.
            if (since < limit) next = Presence::gameOver;
        }
    }
    m_presence.set(next);
}

std::optional<client::Profile::Rank> Gameflow::rankAfterGame(const GameEnd& end, const client::Profile& profile) {
    const auto& games = profile.games;
    // Takes the first game of the queue, which is the newest as long as the profile lists games
    // newest first.
    const auto game = std::find_if(games.begin(), games.end(),
                                   [&](const client::RecentGame& g) { return g.queueId == end.queueId; });
    // Until the profile lists the ended game, its rank may still be the one from before, so none
    // is returned.
    if (game == games.end() || !game->gameId || *game->gameId != end.gameId) return std::nullopt;
    if (end.queueId == 420) return profile.rank;
    if (end.queueId == 440) return profile.flex;
    return std::nullopt;
}

void Gameflow::stageGameEnd(const GameEnd& end) {
    if (m_reads.preview()) m_gameEnd.set(end);
}

void Gameflow::enterPhase(const QString& next, Date now) {
    m_phase.set(next);
    m_phaseSince.set(now);
}

// The start time is left as it was; only the phase becomes empty.
void Gameflow::forgetPhase() { m_phase.set(QString()); }

void Gameflow::markGameEnded(Date at, std::optional<std::int64_t> game) {
    m_gameEndedAt = at;
    // An unknown game leaves the earlier id in place; keepEndedGameId can supply it later.
    if (game) m_endedGameId = game;
}

void Gameflow::keepEndedGameId(std::int64_t game) { m_endedGameId = game; }

void Gameflow::setGameEnd(std::optional<GameEnd> end) { m_gameEnd.set(std::move(end)); }

void Gameflow::setProfile(std::optional<client::Profile> profile) { m_profile.set(std::move(profile)); }

// Id and name are set together, so a missing name clears the previous queue's.
void Gameflow::setQueue(std::optional<std::int64_t> id, std::optional<QString> name) {
    m_queueNameId.set(id);
    m_queueName.set(std::move(name));
}

void Gameflow::setBackingToLobby(bool on) { m_backingToLobby.set(on); }

}  // namespace tovlin::model
