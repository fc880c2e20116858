/*
 * Checks what the champion select decoder accepts and what it keeps apart. Small JSON texts go
 * through decoded(), which gives either a whole snapshot or nothing, and most tests compare the
 * results with the snapshot's own equality. The last test starts from the draft fixture instead
 * and shows which fields withoutNames() clears.
 */
#include "client/champ_select_snapshot.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

// The smallest session that decodes: these four keys are required, and dropping any one of them
// makes a refused case below.
constexpr const char* minimal = R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[]})";

// Text that does not parse and a session that is refused both give nothing. A typing error in a
// case that expects a refusal would therefore go unnoticed, so keep the literals valid JSON.
std::optional<ChampSelectSnapshot> decoded(const std::string& text) {
    const auto j = json::parse(text);
    if (!j) return std::nullopt;
    return json::tryDecode<ChampSelectSnapshot>(*j);
}

TEST(ChampSelectSnapshotDecode, RefusesWholePayloadsOnAnyBrokenRule) {
    struct Case {
        const char* json;
        bool decodes;
    };
    // After the four missing keys come faults deeper down, such as an action without a type, a
    // bench entry without a champion or one bad enemy cell, and each refuses the whole session.
    // Types are not converted: "true" is no boolean and 1.5 no champion id. Null passes for an
    // optional field, as if the key were absent.
    const Case cases[] = {
        {minimal, true},
        {R"({"myTeam":[],"theirTeam":[],"actions":[]})", false},
        {R"({"localPlayerCellId":1,"theirTeam":[],"actions":[]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"actions":[]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[[{"actorCellId":1}]]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[],"benchChampions":[{}]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[],"hasSimultaneousPicks":"true"})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[],"hasSimultaneousPicks":null})", true},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[[{"actorCellId":1,"type":"pick","championId":null}]]})", true},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[[{"actorCellId":1,"type":"pick","championId":1.5}]]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[{"cellId":1}],"theirTeam":[{"cellId":"2"}],"actions":[]})", false},
        {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[],"timer":{"phase":3}})", false},
        {R"([1,2])", false},
    };
    for (const auto& c : cases) EXPECT_EQ(decoded(c.json).has_value(), c.decodes) << c.json;
}

TEST(ChampSelectSnapshotDecode, KeepsMissingAndNullApartFromEmpty) {
    const auto noClock = decoded(R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[],"timer":null,"bans":{}})");
    ASSERT_TRUE(noClock);
    // A null timer is no timer, while an empty "bans" object is present with both of its lists
    // missing.
    EXPECT_FALSE(noClock->timer);
    ASSERT_TRUE(noClock->bans);
    EXPECT_FALSE(noClock->bans->myTeamBans);
    EXPECT_FALSE(noClock->bans->theirTeamBans);

    const auto emptyBench = decoded(R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[],"benchChampions":[]})");
    ASSERT_TRUE(emptyBench);
    // An empty bench is not the same as no bench, and equality has to see the difference.
    EXPECT_NE(*emptyBench, *decoded(minimal));
}

TEST(ChampSelectSnapshotDecode, UnknownKeysChangeNothing) {
    const auto plain = decoded(R"({"localPlayerCellId":1,"myTeam":[{"cellId":1}],"theirTeam":[],"actions":[[{"actorCellId":1,"type":"ban"}]]})");
    // The same session with an unknown key on three levels: in a member, in an action and at the
    // root.
    const auto extra = decoded(
        R"({"localPlayerCellId":1,"myTeam":[{"cellId":1,"x":{}}],"theirTeam":[],"actions":[[{"actorCellId":1,"type":"ban","y":[]}]],"z":1})");
    ASSERT_TRUE(plain && extra);
    EXPECT_EQ(*plain, *extra);
}

TEST(ChampSelectSnapshotDecode, NamesCountForEqualityUntilRemoved) {
    const auto a = json::decodeBytes<ChampSelectSnapshot>(test::fixture(QStringLiteral("client/champ-select/draft.json")));
    auto b = a;
    // Only the tag line differs, so the copies are unequal until the names are removed.
    b.myTeam[2].tagLine = QStringLiteral("EUNE");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.withoutNames(), b.withoutNames());
    EXPECT_FALSE(a.withoutNames().myTeam[2].gameName);
    // The visibility of the name is not itself a name and survives.
    EXPECT_EQ(a.withoutNames().myTeam[2].nameVisibilityType, QStringLiteral("VISIBLE"));

    // With no members there is nothing to clear, and the result equals its source.
    const auto nameless = *decoded(minimal);
    EXPECT_EQ(nameless.withoutNames(), nameless);
}

}  // namespace
}  // namespace tovlin::client
