/*
 * Takes each watched event path through its table entry, from JSON text to the record held in
 * LCUEvents::Value. A failed decode must name the field at fault.
 */
#include "client/payload_decoders.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

// An unwatched path throws, so a missing table entry fails the test instead of dereferencing a
// null pointer.
LCUEvents::Value decode(const QString& path, const char* text) {
    const auto* entry = LCUEvents::watchedPath(QStringView(path));
    if (!entry) throw std::logic_error("not watched");
    return entry->decode(json::parseOrThrow(text));
}

TEST(PayloadDecoders, EachPathGivesItsRecord) {
    // std::get throws if the variant holds another type, so these lines check the record type as
    // well as its content.
    EXPECT_EQ(std::get<QString>(decode(LCUEvents::phasePath, R"("ChampSelect")")), QStringLiteral("ChampSelect"));
    const auto session = decode(LCUEvents::champSelectPath, R"({"localPlayerCellId":2,"myTeam":[],"theirTeam":[],"actions":[]})");
    EXPECT_EQ(std::get<ChampSelectSnapshot>(session).localPlayerCellId, 2);
    const auto lobby = decode(LCUEvents::lobbyPath, R"({"members":[{}]})");
    EXPECT_EQ(std::get<Lobby>(lobby).heads().members, 1);
    const auto flow = decode(LCUEvents::gameflowSessionPath, R"({"phase":"Lobby"})");
    EXPECT_EQ(std::get<GameflowSession>(flow).phase, QStringLiteral("Lobby"));
    const auto check = decode(LCUEvents::readyCheckPath, R"({"state":"InProgress"})");
    EXPECT_EQ(std::get<ReadyCheck>(check).state, QStringLiteral("InProgress"));

    try {
        (void)decode(LCUEvents::champSelectPath, R"({"localPlayerCellId":"2","myTeam":[],"theirTeam":[],"actions":[]})");
        // Reached only if the decoder accepted the string "2" where a number belongs.
        ADD_FAILURE() << "decoded";
    } catch (const json::DecodeError& e) {
        // The path starts at the root of the event data, written as $.
        EXPECT_EQ(e.path(), "$.localPlayerCellId");
    }
}

}  // namespace
}  // namespace tovlin::client
