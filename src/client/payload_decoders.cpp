#include "client/payload_decoders.h"

#include "client/champ_select_snapshot.h"
#include "client/gameflow_session.h"
#include "client/lobby.h"

namespace tovlin::LCUEvents {

std::vector<Watched> payloadDecoders() {
    return {
        {champSelectPath, decoderFor<ChampSelectSnapshot>()},
        {lobbyPath, decoderFor<Lobby>()},
        {gameflowSessionPath, decoderFor<GameflowSession>()},
        {readyCheckPath, decoderFor<ReadyCheck>()},
    };
}

void installPayloadDecoders() {
    for (auto& entry : payloadDecoders()) setDecoder(entry.path, std::move(entry.decode));
}

}  // namespace tovlin::LCUEvents
