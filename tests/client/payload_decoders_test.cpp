#include "client/champ_select_snapshot.h"
#include "client/gameflow_session.h"
#include "client/lobby.h"
#include "client/payload_decoders.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

const LCUEvents::Decoder& decoderOf(const QString& path) {
    static const auto decoders = LCUEvents::payloadDecoders();
    for (const auto& d : decoders)
        if (d.path == path) return d.decode;
    throw std::logic_error("no decoder");
}

TEST(PayloadDecoders, EachPathGivesItsRecord) {
    const auto session = decoderOf(LCUEvents::champSelectPath)(R"({"localPlayerCellId":2,"myTeam":[],"theirTeam":[],"actions":[]})");
    EXPECT_EQ(std::any_cast<ChampSelectSnapshot>(session).localPlayerCellId, 2);
    const auto lobby = decoderOf(LCUEvents::lobbyPath)(R"({"members":[{}]})");
    EXPECT_EQ(std::any_cast<Lobby>(lobby).heads().members, 1);
    const auto flow = decoderOf(LCUEvents::gameflowSessionPath)(R"({"phase":"Lobby"})");
    EXPECT_EQ(std::any_cast<GameflowSession>(flow).phase, QStringLiteral("Lobby"));
    const auto check = decoderOf(LCUEvents::readyCheckPath)(R"({"state":"InProgress"})");
    EXPECT_EQ(std::any_cast<ReadyCheck>(check).state, QStringLiteral("InProgress"));

    try {
        (void)decoderOf(LCUEvents::champSelectPath)(R"({"localPlayerCellId":"2","myTeam":[],"theirTeam":[],"actions":[]})");
        ADD_FAILURE() << "decoded";
    } catch (const json::DecodeError& e) {
        EXPECT_EQ(e.path(), "$.localPlayerCellId");
    }
}

}  // namespace
}  // namespace tovlin
