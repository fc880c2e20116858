// The lobby read: the player's lanes, the queue and its name, the head count and the quick-play
// slots, and the background work they start.
#include "model/tovlin_model.h"

#include "client/payload_decoders.h"
#include "league/lane_names.h"
#include "model/phase_groups.h"

#include <algorithm>

namespace tovlin::model {

namespace {

// Reads the lobby in the two lobby phases and spreads it over the model: queue name, meta lanes,
// shown positions, head count and quick-play slots. What was read then decides the background
// work, slot builds for a lobby with slots and a lane prefetch for the rest. Each wait can outlive
// the model or see its state change, so the guard is checked after it and the later steps use
// copies. Outside the lobby phases only the last step runs, which hands the planned pick, or none,
// to loadBuild.
std::vector<QString> slotKeys(const std::vector<client::Lobby::Slot>& slots) {
    std::vector<QString> keys;
    keys.reserve(slots.size());
    for (const client::Lobby::Slot& slot : slots) keys.push_back(pickKey(slot.championId, slot.positionPreference));
    return keys;
}

}  // namespace

QCoro::Task<> TovlinModel::readLobby(client::LCUClient client) {
    const ModelGuard alive(this);
    const QString phaseNow = phase.get();
    if (phaseNow == phases::lobby || phaseNow == phases::matchmaking) {
        // Holding the shared pointer keeps this Match alive over the waits below. If match is
        // given another object meanwhile, the writes still go to the one taken here.
        const std::shared_ptr<Match> m = match.get();
        // "Matchmaking" keeps the lobby read at its start.
        if (phaseNow == phases::lobby || !lobby) {
            std::optional<client::Lobby> read;
            try {
                read = co_await readPushedFirst<std::optional<client::Lobby>>(client, client::LCUEvents::lobbyPath);
            } catch (...) {
                read.reset();  // the kept lobby stays; the next tick tries again
            }
            if (!alive) co_return;
            if (read) lobby = std::move(read);
        }
        if (lobby) {
            const client::Lobby kept = *lobby;  // what follows works on the lobby as read

            const std::optional<std::int64_t> queue = kept.gameConfig ? kept.gameConfig->queueId : std::nullopt;
            // The session is asked for only while the stored id differs from the lobby's queue, so
            // an unchanged queue costs no request.
            if (queue && queueNameId.get() != queue) {
                std::optional<client::GameflowSession> session;
                try {
                    session = co_await readPushedFirst<std::optional<client::GameflowSession>>(
                        client, client::LCUEvents::gameflowSessionPath);
                } catch (...) {
                    session.reset();
                }
                if (!alive) co_return;
                if (session) {
                    std::optional<std::int64_t> named;
                    if (session->gameData && session->gameData->queue) named = session->gameData->queue->id;
                    // The id kept is that of the queue the description belongs to. If the lobby
                    // says 20 while the session still describes 10, 10 is stored, and the next
                    // pass sees the difference and asks again.
                    queueNameId.set(named ? named : queue);
                    queueName.set(session->queueDescription());
                }
            }

            // The meta lanes follow the lobby only when its positions change.
            const std::vector<QString> positions = kept.myPositions();
            // This is a reference to the list of the previous pass, so the comparisons below have
            // to run before lobbyLaneList is overwritten.
            const std::vector<QString>& seen = lobbyLaneList;
            // Going from top and middle to top and jungle leaves metaLane alone, so a value set
            // elsewhere since then survives, and only secondMetaLane is written.
            if (!positions.empty() && positions[0] != league::lane::all && (seen.empty() || seen[0] != positions[0]))
                metaLane.set(positions[0]);
            if (positions.size() > 1 && (seen.size() < 2 || seen[1] != positions[1])) secondMetaLane.set(positions[1]);
            if (positions != seen && positions.size() < 2) {
                const auto first = std::find_if(positions.begin(), positions.end(),
                                                [](const QString& p) { return p != league::lane::all; });
                if (first != positions.end()) secondMetaLane.set(recentPosition(*first));
                else metaLane.set(recentPosition());
            }
            lobbyLaneList = positions;

            std::vector<QString> shown;
            std::copy_if(positions.begin(), positions.end(), std::back_inserter(shown),
                         [](const QString& p) { return p != league::lane::all; });
            lobbyPositions.set(shown);
            // Blind means exactly one position and that one "all"; an empty list is not blind. The
            // shown list is empty in both cases, so it can't tell them apart.
            lobbyBlind.set(positions.size() == 1 && positions[0] == league::lane::all);
            m->queueMode.set(kept.statsMode());
            m->unsupported.set(!m->queueMode->has_value());
            m->modeKind.set(kept.modeKind());
            lobbyHeads.set(kept.heads());

            std::vector<client::Lobby::Slot> slots = kept.quickPlaySlots();
            if (slots != m->slots.get()) {
                // A change of runes or spells alone keeps the applied state.
                if (slotKeys(slots) != slotKeys(m->slots.get()) && m->slotApply->is(ApplyState::Kind::applied))
                    m->slotApply.set(ApplyState::of(ApplyState::Kind::idle));
                m->slots.set(std::move(slots));
            }

            if (lobbyHasSlots()) {
                prefetchTask.cancel();
                prefetchKey.reset();
                loadSlotBuilds();
            } else {
                // A blind lobby has no concrete lane to list, so the current meta lane stands in.
                // With top alone chosen, the call gets top, true and false; when blind, it gets
                // the meta lane, false and true.
                const bool blind = lobbyBlind.get();
                const std::vector<QString> lanesToFetch = blind ? std::vector<QString>{metaLane.get()}
                                                                : lobbyPositions.get();
                prefetchBuilds(kept.statsMode(), lanesToFetch, !blind && lobbyPositions->size() < 2, blind);
            }
        }
    }

    // The lobby plan's pick, also in "ReadyCheck" from the last lobby read.
    const std::optional<client::MyPick> pick =
        lobbyPlanShown() && !lobbyHasSlots() ? lobbyPick() : std::optional<client::MyPick>();
    loadBuild(pick, client);
}

}  // namespace tovlin::model
