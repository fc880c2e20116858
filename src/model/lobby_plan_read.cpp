// The lobby read: the player's lanes, the queue and its name, the head count and the quick-play
// slots, and the background work they start.
#include "league/lane_names.h"
#include "model/lobby_plan.h"
#include "model/match.h"
#include "model/phase_groups.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

namespace {

// One key per slot from champion and position alone, in slot order, so two slot lists can be
// compared without their runes and spells.
std::vector<QString> slotKeys(const std::vector<client::Lobby::Slot>& slots) {
    std::vector<QString> keys;
    keys.reserve(slots.size());
    for (const client::Lobby::Slot& slot : slots) keys.push_back(pickKey(slot.championId, slot.positionPreference));
    return keys;
}

}  // namespace

QCoro::Task<> LobbyPlan::readLobby(client::LCUClient client) {
    // The plan may be destroyed during a wait, so `alive` is tested after each co_await before any
    // member is touched.
    const QPointer<LobbyPlan> alive(this);
    const QString phaseNow = m_reads.phase();
    if (phaseNow == phases::lobby || phaseNow == phases::matchmaking) {
        // Held across the waits: the results go to the match that was current when the read began,
        // and it stays alive until then.
        const std::shared_ptr<Match> m = m_reads.match();
        // "Matchmaking" keeps the lobby read at its start.
        if (phaseNow == phases::lobby || !m_lobby) {
            std::optional<client::Lobby> read;
            try {
                read = co_await m_reads.lobbyRead(client);
            } catch (...) {
                read.reset();  // the kept lobby stays; the next tick tries again
            }
            if (!alive) co_return;
            if (read) m_lobby = std::move(read);
        }
        if (m_lobby) {
            // A copy, because m_lobby can be reset or replaced while the session read below waits.
            const client::Lobby kept = *m_lobby;  // what follows works on the lobby as read

            const std::optional<std::int64_t> queue = kept.gameConfig ? kept.gameConfig->queueId : std::nullopt;
            // The session is read only when the lobby's queue differs from the one already named.
            // A failed read sets no name, so the next call tries again.
            if (queue && m_reads.queueNameId() != queue) {
                std::optional<client::GameflowSession> session;
                try {
                    session = co_await m_reads.sessionRead(client);
                } catch (...) {
                    session.reset();
                }
                if (!alive) co_return;
                if (session) {
                    std::optional<std::int64_t> named;
                    if (session->gameData && session->gameData->queue) named = session->gameData->queue->id;
                    // A session without a queue id files the name under the lobby's own id.
                    m_reads.setQueueName(named ? named : queue, session->queueDescription());
                }
            }

            // The meta lanes follow the lobby only when its positions change.
            const std::vector<QString> positions = kept.myPositions();
            // `seen` refers to m_laneList itself, so all comparisons must come before the
            // assignment further down. Unchanged positions set nothing, which lets a lane picked
            // through chooseSecondMetaLane survive repeated reads.
            const std::vector<QString>& seen = m_laneList;
            // Each place is compared alone: from {top, middle} to {top, jungle} the first meta
            // lane stays and only the second becomes jungle.
            if (!positions.empty() && positions[0] != league::lane::all && (seen.empty() || seen[0] != positions[0]))
                m_reads.setMetaLane(positions[0]);
            if (positions.size() > 1 && (seen.size() < 2 || seen[1] != positions[1]))
                m_secondMetaLane.set(positions[1]);
            // With fewer than two positions the gap is filled from the recent games: one real lane
            // gets a second lane other than itself, while "all" or no position sets the first meta
            // lane.
            if (positions != seen && positions.size() < 2) {
                const auto first = std::find_if(positions.begin(), positions.end(),
                                                [](const QString& p) { return p != league::lane::all; });
                if (first != positions.end()) m_secondMetaLane.set(m_reads.recentPosition(*first));
                else m_reads.setMetaLane(m_reads.recentPosition(std::nullopt));
            }
            m_laneList = positions;

            std::vector<QString> shown;
            std::copy_if(positions.begin(), positions.end(), std::back_inserter(shown),
                         [](const QString& p) { return p != league::lane::all; });
            m_positions.set(shown);
            m_blind.set(positions.size() == 1 && positions[0] == league::lane::all);
            // The mode and the slots are set before hasSlots and planShown are asked below, as
            // both read them from the match.
            m->queueMode.set(kept.statsMode());
            m->unsupported.set(!m->queueMode->has_value());
            m->modeKind.set(kept.modeKind());
            m_heads.set(kept.heads());

            std::vector<client::Lobby::Slot> slots = kept.quickPlaySlots();
            if (slots != m->slots.get()) {
                // A change of runes or spells alone keeps the applied state.
                if (slotKeys(slots) != slotKeys(m->slots.get()) && m->slotApply->is(ApplyState::Kind::applied))
                    m->slotApply.set(ApplyState::of(ApplyState::Kind::idle));
                m->slots.set(std::move(slots));
            }

            if (hasSlots()) {
                m_reads.loadSlotBuilds();
            } else {
                const bool blindNow = m_blind.get();
                const std::vector<QString> lanesToFetch = blindNow ? std::vector<QString>{m_reads.metaLane()}
                                                                   : m_positions.get();
                // Blind asks for the meta lane with the all-lane flag. One chosen lane, or none,
                // sets the other-lanes flag; two chosen lanes set neither.
                m_reads.prefetchBuilds(kept.statsMode(), lanesToFetch, !blindNow && m_positions->size() < 2, blindNow);
            }
        }
    }

    // The lobby plan's pick, also in "ReadyCheck" from the last lobby read.
    const std::optional<client::MyPick> pick = planShown() && !hasSlots() ? lobbyPick() : std::optional<client::MyPick>();
    // Called in every phase; the pick is empty when the plan is not shown or slots exist.
    m_reads.loadBuild(pick, client);
}

void LobbyPlan::chooseSecondMetaLane(const QString& lane) { m_secondMetaLane.set(lane); }

// With the seen lanes cleared, the next read treats its positions as new and sets the meta lanes
// again.
void LobbyPlan::clientGone() {
    m_laneList.clear();
    m_blind.set(false);
}

void LobbyPlan::phaseChanged(const QString& next) {
    // Moving between lobby phases keeps the lanes, so the meta lanes are not set anew on the way.
    if (!phases::isLobbyPhase(next)) {
        m_laneList.clear();
        m_heads.set(std::nullopt);
    }
    if (next == phases::none) m_positions.set({});
}

// An empty m_lobby makes readLobby fetch the lobby in "Matchmaking" too.
void LobbyPlan::forgetRead() { m_lobby.reset(); }

}  // namespace tovlin::model
