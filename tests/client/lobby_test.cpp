/*
 * Decodes lobby JSON and checks what is derived from it: head counts, mode, lanes and quick play
 * slots. It then follows one slot through a change of spells and perks and back to JSON, where the
 * keys the client sent must survive. The order of the two spells depends on the flash key, and the
 * last test checks that rule alone through spellsInFlashOrder.
 */
#include "client/flash_order.h"
#include "client/lobby.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {


// The "extra" key stands for data the slot record does not use; it has to come out again when the
// slot is encoded.
constexpr const char* slotA =
    R"({"championId":103,"perks":"{}","positionPreference":"MIDDLE","skinId":103001,"spell1":4,"spell2":14,"extra":"kept"})";
constexpr const char* slotB = R"({"championId":22,"perks":"","positionPreference":"BOTTOM","skinId":0,"spell1":7,"spell2":4})";

// Throws json::DecodeError on a value of the wrong type, which the malformed cases below rely on.
Lobby lobby(const std::string& text) { return json::decodeText<Lobby>(text); }

std::vector<QString> lanes(std::initializer_list<const char*> names) {
    std::vector<QString> out;
    for (const char* n : names) out.push_back(QString::fromLatin1(n));
    return out;
}

TEST(Lobby, HeadsModesAndPositions) {
    // Members are counted without looking inside them, so two objects and a bare number make
    // three.
    const auto bare = lobby(R"({"members":[{},{"x":1},3]})");
    EXPECT_EQ(bare.heads(), (Lobby::Heads{3, std::nullopt, false}));
    EXPECT_EQ(bare.modeKind(), std::nullopt);
    EXPECT_EQ(bare.statsMode(), std::nullopt);
    EXPECT_TRUE(bare.quickPlaySlots().empty());
    EXPECT_EQ(bare.myPositions(), lanes({"all"}));

    // PRACTICETOOL makes the lobby custom even though isCustom is false, and a lobby without a
    // member list counts 0 heads.
    const auto practice = lobby(R"({"gameConfig":{"gameMode":"PRACTICETOOL","isCustom":false,"maxLobbySize":5,"mapId":11}})");
    EXPECT_EQ(practice.heads(), (Lobby::Heads{0, 5, true}));
    EXPECT_EQ(practice.statsMode(), QStringLiteral("ranked"));
    EXPECT_FALSE(lobby(R"({"gameConfig":{"gameMode":"CLASSIC"}})").heads().custom);

    const auto selector = lobby(R"({"gameConfig":{"queueId":420,"gameMode":"CLASSIC","mapId":11,"showPositionSelector":true},
        "localMember":{"firstPositionPreference":"TOP"}})");
    EXPECT_EQ(selector.myPositions(), lanes({"top"}));
    EXPECT_EQ(selector.modeKind(), ChampSelect::ModeKind::other);
    // The same preference as above is ignored once the selector is off, and the answer falls back
    // to "all".
    const auto hidden = lobby(R"({"gameConfig":{"showPositionSelector":false},"localMember":{"firstPositionPreference":"TOP"}})");
    EXPECT_EQ(hidden.myPositions(), lanes({"all"}));
}

TEST(Lobby, QuickPlaySlots) {
    // Queue 480 is enough to make the slots count, even with the mode CLASSIC. The lanes follow
    // slot order: MIDDLE then BOTTOM gives mid, adc.
    const auto quick = lobby(std::string(R"({"gameConfig":{"queueId":480,"gameMode":"CLASSIC"},"localMember":{"playerSlots":[)") +
                             slotA + "," + slotB + "]}}");
    ASSERT_EQ(quick.quickPlaySlots().size(), 2u);
    EXPECT_EQ(quick.myPositions(), lanes({"mid", "adc"}));
    // Without a queue id the mode name decides, and it must match in case: SWIFTPLAY yields the
    // slot, swiftplay does not.
    const auto byMode = lobby(std::string(R"({"gameConfig":{"gameMode":"SWIFTPLAY"},"localMember":{"playerSlots":[)") + slotA + "]}}");
    EXPECT_EQ(byMode.quickPlaySlots().size(), 1u);
    EXPECT_TRUE(lobby(std::string(R"({"gameConfig":{"gameMode":"swiftplay"},"localMember":{"playerSlots":[)") + slotA + "]}}")
                    .quickPlaySlots()
                    .empty());

    // Slots are present but neither names a known lane. Such slots are left out, so the list ends
    // up empty and does not become "all".
    const auto unknown = lobby(R"({"gameConfig":{"queueId":480},"localMember":{"playerSlots":[
        {"championId":1,"perks":"","positionPreference":"FILL","skinId":0,"spell1":4,"spell2":7},
        {"championId":2,"perks":"","positionPreference":"","skinId":0,"spell1":4,"spell2":7}]}})");
    EXPECT_TRUE(unknown.myPositions().empty());

    // One slot without skinId: the slots count as absent, the lobby still decodes.
    const auto malformed = lobby(std::string(R"({"gameConfig":{"queueId":480,"showPositionSelector":true},
        "localMember":{"secondPositionPreference":"UTILITY","playerSlots":[)") + slotA +
                                 R"(,{"championId":1,"perks":"","positionPreference":"TOP","spell1":4,"spell2":7}]}})");
    EXPECT_FALSE(malformed.localMember->playerSlots);
    // With the slots gone the position selector applies. There is no first preference, so the
    // second, UTILITY, is the only lane.
    EXPECT_EQ(malformed.myPositions(), lanes({"support"}));
    // The leniency covers the slots only: a wrong type in another field of the local member fails
    // the whole lobby.
    EXPECT_THROW((void)lobby(R"({"localMember":{"firstPositionPreference":3}})"), json::DecodeError);
}

TEST(Lobby, SlotsGoBackWithTheClientsOtherKeys) {
    const auto slot = json::decodeText<Lobby::Slot>(slotA);
    league::Build build;
    build.perkIds = {8112, 8143};
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    build.spellIds = {14, 4};

    // The result is a changed copy. FlashKey::f wants spell 4 second, and the build already lists
    // 14, 4, so that order stays.
    const auto updated = slot.withSpellsAndPerks(build, true, true, FlashKey::f);
    // The perks field is itself JSON text inside a string, which is why its quotes appear escaped
    // in the encoded slot below.
    EXPECT_EQ(updated.perks, QStringLiteral(R"({"perkIds":[8112,8143],"perkStyle":8100,"perkSubStyle":8300})"));
    EXPECT_EQ(updated.spell1, 14);
    EXPECT_EQ(updated.spell2, 4);
    EXPECT_EQ(updated.championId, 103);
    EXPECT_EQ(json::dump(json::encode(updated)),
              R"({"championId":103,"extra":"kept","perks":"{\"perkIds\":[8112,8143],\"perkStyle\":8100,\"perkSubStyle\":8300}","positionPreference":"MIDDLE","skinId":103001,"spell1":14,"spell2":4})");

    EXPECT_EQ(slot.withSpellsAndPerks(build, true, true, FlashKey::d).spell1, 4);
    // Without a build, or with both flags off, the slot comes back equal to the original.
    EXPECT_EQ(slot.withSpellsAndPerks(std::nullopt, true, true, FlashKey::d), slot);
    EXPECT_EQ(slot.withSpellsAndPerks(build, false, false, FlashKey::d), slot);
    build.spellIds = {4, 14, 7};
    // The first flag is off, so the perks stay; the second asks for spells, but three ids are not
    // a pair, so those stay too.
    EXPECT_EQ(slot.withSpellsAndPerks(build, false, true, FlashKey::f), slot);
}

TEST(FlashOrder, PutsFlashOnItsKey) {
    using Pair = std::optional<std::pair<std::int64_t, std::int64_t>>;
    // Spell 4 is the one that moves: FlashKey::f puts it second, so 4, 14 becomes 14, 4, and
    // FlashKey::d puts it first.
    EXPECT_EQ(spellsInFlashOrder({4, 14}, FlashKey::f), (Pair{{14, 4}}));
    EXPECT_EQ(spellsInFlashOrder({14, 4}, FlashKey::d), (Pair{{4, 14}}));
    // A pair without spell 4 keeps its order for either key, and so does a pair made of 4 twice.
    EXPECT_EQ(spellsInFlashOrder({14, 12}, FlashKey::d), (Pair{{14, 12}}));
    EXPECT_EQ(spellsInFlashOrder({14, 12}, FlashKey::f), (Pair{{14, 12}}));
    EXPECT_EQ(spellsInFlashOrder({4, 4}, FlashKey::f), (Pair{{4, 4}}));
    // Only exactly two ids can be ordered; one or three give nullopt, which callers must handle.
    EXPECT_EQ(spellsInFlashOrder({4}, FlashKey::d), std::nullopt);
    EXPECT_EQ(spellsInFlashOrder({4, 14, 12}, FlashKey::d), std::nullopt);
}

}  // namespace
}  // namespace tovlin::client
