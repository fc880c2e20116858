/*
 * Decodes replies of the client into its typed records, first from fixture files and then from
 * short texts that each show one rule. The record type given as template argument decides what is
 * allowed, since the same reply may be read into different records and the root may be optional or
 * plain. Absent, null and empty values are checked separately throughout. Failures are expected as
 * json::DecodeError, whose path says where in the reply the bad value sits.
 */
#include "client/client_records.h"
#include "client/history_records.h"
#include "client/profile_records.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::client {
namespace {

using json::decodeBytes;
using json::decodeText;

// T is the whole root, including any std::optional or vector around the record, because that
// choice decides whether a null reply is accepted.
template <class T>
T fromFixture(const char* name) {
    return decodeBytes<T>(test::fixture(QString::fromLatin1(name)));
}

TEST(ClientRecords, RealRepliesDecode) {
    const auto summoner = fromFixture<std::optional<lcu::Summoner>>("client/current-summoner.json");
    ASSERT_TRUE(summoner);
    EXPECT_EQ(summoner->gameName, QStringLiteral("Tovlo"));
    EXPECT_EQ(summoner->tagLine, QStringLiteral("EUW"));
    EXPECT_EQ(summoner->profileIconId, 4568);
    // The same file read as another record, which takes the id from it.
    EXPECT_EQ(fromFixture<std::optional<LCUClient::Me>>("client/current-summoner.json")->summonerId, 4823190);

    const auto ranked = fromFixture<std::optional<lcu::Ranked>>("client/ranked-stats.json");
    // The asserts guard the dereferences that follow: each level here is optional, and reading an
    // empty one would be undefined.
    ASSERT_TRUE(ranked && ranked->queues);
    ASSERT_EQ(ranked->queues->size(), 4u);
    EXPECT_EQ((*ranked->queues)[0].leaguePoints, 45);

    const auto history = fromFixture<std::optional<lcu::History>>("client/match-history-rules.json");
    ASSERT_TRUE(history && history->games && history->games->games);
    const auto& first = history->games->games->front();
    EXPECT_EQ(first.gameId, 7123456789LL);  // beyond 32 bits
    EXPECT_EQ(first.gameCreation, 1750442591000LL);
    // A reference into `history`, which has to stay alive while it is used.
    const auto& stats = *first.participants->front().stats;
    EXPECT_EQ(stats.goldEarned, 11850.0);
    EXPECT_EQ(stats.visionScore, 24.5);
    EXPECT_EQ(stats.item6, 3340);
    EXPECT_EQ(first.participants->front().timeline->lane, QStringLiteral("MIDDLE"));

    const auto skins = fromFixture<std::optional<std::vector<LCUClient::InventorySkin>>>("client/champion-skins.json");
    ASSERT_TRUE(skins);
    ASSERT_EQ(skins->size(), 3u);
    // The three skins show the three forms: null gives no list, the second has a filled one, and
    // an empty array gives a list that is present but empty.
    EXPECT_FALSE((*skins)[0].chromas);  // "chromas": null
    ASSERT_TRUE((*skins)[1].chromas);
    EXPECT_EQ((*skins)[1].chromas->at(1).ownership->owned, true);
    EXPECT_EQ((*skins)[1].chromas->at(0).colors->size(), 2u);
    EXPECT_TRUE((*skins)[2].chromas && (*skins)[2].chromas->empty());

    const auto pages = fromFixture<std::vector<RecommendedPage>>("client/recommended-pages.json");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].perks.size(), 9u);
    EXPECT_EQ(pages[0].summonerSpellIds, (std::vector<std::int64_t>{4, 14}));
    // The second page has no spells, so the field is empty while the nine perks of the first are
    // required data.
    EXPECT_FALSE(pages[1].summonerSpellIds);
    EXPECT_FALSE(pages[0] == pages[1]);

    EXPECT_EQ(fromFixture<RegionLocale>("client/region-locale.json").region, QStringLiteral("EUW"));
    EXPECT_EQ(fromFixture<std::optional<ChatMe>>("client/chat-me.json")->availability, QStringLiteral("chat"));
    const auto detail = fromFixture<std::optional<lcu::GameDetail>>("client/game-detail.json");
    ASSERT_TRUE(detail && detail->participants && detail->participantIdentities);
    EXPECT_EQ(detail->participants->size(), 10u);
}

// The root forms: null gives nothing for an optional root and fails for a plain one.
TEST(ClientRecords, NullRoots) {
    // For an optional root the check is on the optional itself: null is an answer without a
    // record, not an error.
    EXPECT_FALSE(decodeText<std::optional<lcu::Summoner>>("null"));
    EXPECT_FALSE(decodeText<std::optional<std::vector<lcu::Owned>>>("null"));
    // The cast drops the result, as only the exception matters here.
    EXPECT_THROW((void)decodeText<RegionLocale>("null"), json::DecodeError);
    EXPECT_THROW((void)decodeText<std::vector<RecommendedPage>>("null"), json::DecodeError);
    // An empty object is accepted where null is not: the record exists and its region has no
    // value.
    EXPECT_FALSE(decodeText<RegionLocale>("{}").region);

    const auto onlyPuuid = decodeText<std::optional<lcu::Summoner>>(R"({"puuid":"p"})");
    ASSERT_TRUE(onlyPuuid);
    EXPECT_EQ(onlyPuuid->puuid, QStringLiteral("p"));
    EXPECT_FALSE(onlyPuuid->gameName || onlyPuuid->tagLine || onlyPuuid->profileIconId);

    // Missing queues and an empty list stay different, so a caller has to check for the list
    // before asking for its size.
    EXPECT_FALSE(decodeText<lcu::Ranked>("{}").queues);
    const auto empty = decodeText<lcu::Ranked>(R"({"queues":[]})");
    EXPECT_TRUE(empty.queues && empty.queues->empty());
}

// One bad value anywhere fails the whole reply, and the error names where.
TEST(ClientRecords, WrongTypesFailTheWholeReply) {
    // `decode` hides the record type behind a function without a result, so that cases for
    // different records fit in one table.
    struct Case {
        const char* what;
        std::function<void()> decode;
        const char* path;
    };
    // In several cases valid entries come before the bad one, so the path must carry the real
    // index: the game with "win" as 1 is the second, hence games[1]. For a missing required field
    // the path ends in the name of the absent key, as in $[0].chromas[1].id. Text that is not JSON
    // has no position inside a reply and is reported at the root, $.
    const std::vector<Case> cases{
        {"lp as a string",
         [] { (void)decodeText<lcu::Ranked>(R"({"queues":[{"queueType":"RANKED_SOLO_5x5","leaguePoints":"12"}]})"); },
         "$.queues[0].leaguePoints"},
        {"games as an array",
         [] { (void)decodeText<std::optional<lcu::History>>(R"({"games":[]})"); }, "$.games"},
        {"win as 1",
         [] {
             (void)decodeText<lcu::History>(
                 R"({"games":{"games":[{"gameId":1},{"participants":[{"stats":{"win":1}}]}]}})");
         },
         "$.games.games[1].participants[0].stats.win"},
        {"fractional champion id",
         [] { (void)decodeText<lcu::History>(R"({"games":{"games":[{"participants":[{"championId":1.5}]}]}})"); },
         "$.games.games[0].participants[0].championId"},
        {"chroma without id",
         [] { (void)decodeText<std::vector<LCUClient::InventorySkin>>(R"([{"id":1,"chromas":[{"id":2},{"name":"x"}]}])"); },
         "$[0].chromas[1].id"},
        {"skin id null",
         [] { (void)decodeText<std::vector<LCUClient::InventorySkin>>(R"([{"id":null}])"); }, "$[0].id"},
        {"page without perks",
         [] {
             (void)decodeText<std::vector<RecommendedPage>>(
                 R"([{"primaryPerkStyleId":8100,"secondaryPerkStyleId":8200,"perks":[{"id":1}]},)"
                 R"({"primaryPerkStyleId":8100,"secondaryPerkStyleId":8200}])");
         },
         "$[1].perks"},
        {"perk without id",
         [] {
             (void)decodeText<std::vector<RecommendedPage>>(
                 R"([{"primaryPerkStyleId":8100,"secondaryPerkStyleId":8200,"perks":[{}]}])");
         },
         "$[0].perks[0].id"},
        {"owned as a string",
         [] { (void)decodeText<std::vector<lcu::Owned>>(R"([{"id":1,"ownership":{"owned":"true"}}])"); },
         "$[0].ownership.owned"},
        {"game name as a number",
         [] { (void)decodeText<std::optional<lcu::Summoner>>(R"({"gameName":5})"); }, "$.gameName"},
        {"not JSON", [] { (void)decodeText<std::optional<lcu::Summoner>>(""); }, "$"},
    };
    for (const auto& c : cases) {
        try {
            c.decode();
            // Without this line a reply that wrongly decodes would pass unnoticed, as nothing
            // would be thrown and no check would run.
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const json::DecodeError& e) {
            // The exact path is compared, so an error of the right type at the wrong place fails
            // too. Exceptions of other types are not caught here and fail the test through gtest.
            EXPECT_EQ(e.path(), c.path) << c.what;
        }
    }
}

TEST(ClientRecords, LenientWhereTheClientIs) {
    // Whole numbers in number fields, absent optionals, null lists.
    const auto h = decodeText<lcu::History>(
        R"({"games":{"games":[{"gameId":4294967297,"participants":[{"stats":{"goldEarned":10500,"totalMinionsKilled":12.5}}]}]}})");
    const auto& s = *h.games->games->front().participants->front().stats;
    EXPECT_EQ(s.goldEarned, 10500.0);
    EXPECT_EQ(s.totalMinionsKilled, 12.5);
    // `win` is absent from the reply, so this checks that it has no value, not that the game was
    // lost.
    EXPECT_FALSE(s.win);
    EXPECT_EQ(h.games->games->front().gameId, 4294967297LL);
    EXPECT_FALSE(decodeText<lcu::History>(R"({"games":{}})").games->games);
    // For the list of chromas, a missing key and null come to the same: no list.
    const auto skins = decodeText<std::vector<LCUClient::InventorySkin>>(R"([{"id":1},{"id":2,"chromas":null}])");
    EXPECT_FALSE(skins[0].chromas || skins[1].chromas);
}

}  // namespace
}  // namespace tovlin::client
