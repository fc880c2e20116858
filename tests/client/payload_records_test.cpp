/*
 * Decodes the client's JSON into records and checks the answers derived from them. GameflowSession
 * gathers mode, map and queue from nested objects and yields the kinds that modeKindFor is tested
 * for directly. ReadyCheck is a plain record, while Ballot combines eligible allies, honors
 * already given and the vote pool to decide who can still be honored. Absent keys are tolerated
 * throughout, but a value of the wrong type throws json::DecodeError.
 */
#include "client/ballot.h"
#include "client/game_modes.h"
#include "client/gameflow_session.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

using ChampSelect::ModeKind;

TEST(GameModes, ModeKindFor) {
    struct Case {
        const char* mode;
        std::int64_t map;
        std::int64_t queue;
        std::optional<ModeKind> kind;
    };
    // The brawl rule goes before the map rule: map 30 makes CLASSIC an arena game, but BRAWL on
    // the same map has no data. ODIN depends on its map and has no kind on map 10.
    const std::vector<Case> cases{
        {"classic", 11, 420, ModeKind::other}, {"CLASSIC", 11, 2300, ModeKind::noData},
        {"CLASSIC", 30, 0, ModeKind::arena},   {"CHERRY", 11, 0, ModeKind::arena},
        {"kiwi_jade", 11, 0, ModeKind::noData}, {"ODIN", 12, 0, ModeKind::other},
        {"ODIN", 11, 0, ModeKind::other},       {"ODIN", 10, 0, std::nullopt},
        {"BRAWL", 30, 0, ModeKind::noData},    {"", 0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modeKindFor(QString::fromLatin1(c.mode), c.map, c.queue), c.kind) << c.mode << " " << c.map << " " << c.queue;
}

TEST(GameflowSession, TakesModeMapAndQueueFromTheSession) {
    struct Case {
        const char* json;
        std::optional<QString> stats;
        std::optional<ModeKind> kind;
        std::optional<QString> description;
    };
    // The mode may come from either place: the ARAM row has it only in the queue, the CHERRY row
    // only in the map. An empty description counts as none, and a null map or queue acts like an
    // absent one.
    const std::vector<Case> cases{
        {R"({"phase":"ChampSelect","map":{"id":11,"gameMode":"CLASSIC"},"gameData":{"gameId":9,"queue":{"id":420,"gameMode":"CLASSIC","description":"Ranked Solo/Duo"}}})",
         QStringLiteral("ranked"), ModeKind::other, QStringLiteral("Ranked Solo/Duo")},
        {R"({})", std::nullopt, std::nullopt, std::nullopt},
        {R"({"map":{"id":12},"gameData":{"queue":{"gameMode":"ARAM","description":""}}})", QStringLiteral("aram"),
         ModeKind::other, std::nullopt},
        {R"({"map":{"id":30,"gameMode":"CHERRY"}})", std::nullopt, ModeKind::arena, std::nullopt},
        {R"({"map":{"id":11,"gameMode":"CLASSIC"},"gameData":{"queue":{"id":2300}}})", std::nullopt, ModeKind::noData, std::nullopt},
        {R"({"map":null,"gameData":{"queue":null}})", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto s = json::decodeText<GameflowSession>(c.json);
        EXPECT_EQ(s.statsMode(), c.stats) << c.json;
        EXPECT_EQ(s.modeKind(), c.kind) << c.json;
        EXPECT_EQ(s.queueDescription(), c.description) << c.json;
    }
    // The id must be a number; the string "11" is not converted.
    EXPECT_THROW((void)json::decodeText<GameflowSession>(R"({"map":{"id":"11"}})"), json::DecodeError);
}

TEST(ReadyCheck, DecodesAsTheClientSendsIt) {
    const auto r = json::decodeText<ReadyCheck>(R"({"state":"InProgress","playerResponse":"None","timer":3.5,"declinerIds":[]})");
    EXPECT_EQ(r.state, QStringLiteral("InProgress"));
    EXPECT_EQ(r.playerResponse, QStringLiteral("None"));
    EXPECT_EQ(r.timer, 3.5);
    // Every key may be missing, and an empty object equals a default record.
    EXPECT_EQ(json::decodeText<ReadyCheck>("{}"), ReadyCheck{});
    EXPECT_THROW((void)json::decodeText<ReadyCheck>(R"({"timer":"3"})"), json::DecodeError);
}

TEST(Ballot, WhoMayBeHonoredAndTheSummary) {
    // Of the six allies, a, b and c count as people. The bot is left out, and so are the entries
    // with an empty or absent puuid.
    const auto b = json::decodeText<Ballot>(R"({
        "eligibleAllies":[{"puuid":"a","championId":1},{"puuid":"b","championId":2,"botPlayer":false},
                          {"puuid":"bot","championId":3,"botPlayer":true},{"puuid":"","championId":4},{"championId":5},
                          {"puuid":"c"}],
        "honoredPlayers":[{"recipientPuuid":"a"},{}],
        "votePool":{"votes":2}})");
    std::vector<QString> people;
    // Dereferencing is fine here because allies() leaves out entries without a puuid.
    for (const auto& a : b.allies()) people.push_back(*a.puuid);
    EXPECT_EQ(people, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // The pool has two votes and a already holds one; the honored entry without a puuid uses none.
    // The second argument adds honors given here: c brings the total to two and blocks b, while a
    // is already known and leaves it at one.
    EXPECT_FALSE(b.canHonor(QStringLiteral("a"), {}));    // honored through the client
    EXPECT_TRUE(b.canHonor(QStringLiteral("b"), {}));     // one of two votes used
    EXPECT_FALSE(b.canHonor(QStringLiteral("b"), {QStringLiteral("c")}));  // both used
    EXPECT_TRUE(b.canHonor(QStringLiteral("b"), {QStringLiteral("a")}));   // counted once
    EXPECT_FALSE(b.canHonor(QStringLiteral("bot"), {}));
    // An empty puuid is refused, although one ally in the list carries exactly that.
    EXPECT_FALSE(b.canHonor(QString(), {}));
    // Allies and honored count the raw entries, here 6 and 2. Champion ids count only among
    // people: a and b have one, c does not.
    EXPECT_EQ(b.logSummary(), QStringLiteral("allies 6 (people 3, champion ids 2), honored 2, votes 2"));

    // Without a vote pool there is a single vote, so a may be honored at first, but b no longer
    // once a has been.
    const auto noPool = json::decodeText<Ballot>(R"({"eligibleAllies":[{"puuid":"a"},{"puuid":"b"}]})");
    EXPECT_TRUE(noPool.canHonor(QStringLiteral("a"), {}));
    EXPECT_FALSE(noPool.canHonor(QStringLiteral("b"), {QStringLiteral("a")}));

    // Absent lists are reported as none, which keeps them apart from lists that are present but
    // empty of people, as in the next case.
    EXPECT_EQ(json::decodeText<Ballot>("{}").logSummary(),
              QStringLiteral("allies none (people 0, champion ids 0), honored none, votes none"));
    EXPECT_EQ(json::decodeText<Ballot>(R"({"eligibleAllies":[{"botPlayer":true,"puuid":"x"},{"botPlayer":true}],"votePool":{"votes":1}})")
                  .logSummary(),
              QStringLiteral("allies 2 (people 0, champion ids 0), honored none, votes 1"));
    EXPECT_THROW((void)json::decodeText<Ballot>(R"({"votePool":{"votes":"1"}})"), json::DecodeError);
}

}  // namespace
}  // namespace tovlin::client
