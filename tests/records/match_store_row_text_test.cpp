// The quick reading of stored game rows against the strict JSON decoding.
#include "records/match_store_row_text.h"

#include <gtest/gtest.h>

#include <random>

namespace tovlin::records::store {
namespace {

std::optional<Row> strict(std::string_view text) {
    const auto parsed = json::parse(text);
    return parsed ? json::tryDecode<Row>(*parsed) : std::nullopt;
}

TEST(RowText, WrittenRowsReadQuicklyAsTheStrictDecodingReadsThem) {
    std::mt19937_64 random(7);
    const double playedTimes[] = {0, 771692800, 771692800.5, -3.25, 0.001, 123456789.123456789, 6.02e14};
    const char* texts[] = {"", "3/1/4", "12/0/30", "top", "UTILITY", "puuid-1234-abcd", "a b", "x/y"};
    for (int round = 0; round < 2000; ++round) {
        Row row;
        row.gameId = static_cast<std::int64_t>(random() % 9'000'000'000'000'000'000ULL) - (round % 7 == 0 ? 1 : 0);
        row.championId = static_cast<std::int64_t>(random() % 1000) - 10;
        row.win = random() % 2;
        row.kda = QString::fromLatin1(texts[random() % std::size(texts)]);
        if (random() % 3) row.queueId = static_cast<std::int64_t>(random() % 2000);
        if (random() % 4) row.played = Date{playedTimes[random() % std::size(playedTimes)]};
        row.duration = static_cast<std::int64_t>(random() % 4000);
        row.cs = static_cast<std::int64_t>(random() % 500);
        for (std::uint64_t k = random() % 8; k > 0; --k) row.items.push_back(static_cast<std::int64_t>(random() % 8000));
        row.position = QString::fromLatin1(texts[random() % std::size(texts)]);
        if (random() % 2) row.account = QString::fromLatin1(texts[random() % std::size(texts)]);
        const std::string text = json::encodeText(row);
        const auto quick = readPlainRowText(text);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_EQ(*quick, row) << text;
        EXPECT_EQ(strict(text), quick) << text;
    }
}

TEST(RowText, OtherTextsGoToTheStrictDecoding) {
    const std::string base = R"("championId":9,"cs":10,"duration":900,"gameId":1,"items":[1,2],"kda":"1/1/1","position":"top","win":true)";
    const std::string cases[] = {
        // still rows, but not in the plain form
        "{ " + base + "}",
        "{" + base + ",\"played\":1e3}",
        "{" + base + ",\"played\":null}",
        "{" + base + ",\"queueId\":420.0}",
        "{" + base + ",\"account\":\"\\u00e9\"}",
        "{" + base + ",\"account\":\"\xc3\xa9\"}",
        "{" + base + ",\"extra\":{\"a\":[1]}}",
        "{" + base + ",\"played\":5,\"played\":6}",
        "{" + base + "} ",
        "{" + base + ",\"played\":1234567890123456}",
        "{" + base + ",\"played\":-0}",
        // not rows
        "{" + base + ",\"queueId\":\"420\"}",
        "{" + base + ",\"played\":01}",
        "{" + base + ",\"queueId\":99999999999999999999}",
        "{" + base + ",\"queueId\":9223372036854775808}",
        "{" + base + ",\"queueId\":-9223372036854775808}",
        "{" + base + ",}",
        "{" + base,
        "{" + base + "}x",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","win":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":null,"win":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[1,],"kda":"1/1/1","position":"top","win":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1.5,"items":[],"kda":"1/1/1","position":"top","win":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":1})",
        "", "[]", "{}", "null", "not json",
    };
    for (const std::string& text : cases) {
        const auto quick = readPlainRowText(text);
        if (quick) {
            EXPECT_EQ(quick, strict(text)) << text;
        }
        EXPECT_EQ(readRowText(text), strict(text)) << text;
    }
    // The plain form itself.
    EXPECT_TRUE(readPlainRowText("{" + base + "}").has_value());
    EXPECT_TRUE(readPlainRowText("{" + base + ",\"played\":-0.5,\"queueId\":-3}").has_value());
    EXPECT_FALSE(readPlainRowText("{ " + base + "}").has_value());
    EXPECT_FALSE(readPlainRowText("{" + base + ",\"extra\":1}").has_value());
}

// Keys matched as a whole with their quotes and colon, wherever they stand: out of the written
// order, near the end of the text, cut short, or a known key's prefix or extension.
TEST(RowText, KeysAreMatchedWholeInAnyOrder) {
    const std::string cases[] = {
        R"({"win":true,"position":"top","kda":"1/1/1","items":[],"gameId":1,"duration":900,"cs":10,"championId":9})",
        R"({"cs":10,"championId":9,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true,"played":5})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true,"queueId":1})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","wi":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","wins":true})",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win")",
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":)",
        R"({"championI":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true})",
        R"({"championIds":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true})",
        R"({"championId" :9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true})",
        R"({"championId":9,"cs":10,"cs":11,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true})",
        R"({"account":"me","championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":"top","win":true})",
    };
    for (const std::string& text : cases) {
        const auto quick = readPlainRowText(text);
        if (quick) {
            EXPECT_EQ(quick, strict(text)) << text;
        }
        EXPECT_EQ(readRowText(text), strict(text)) << text;
    }
    EXPECT_TRUE(readPlainRowText(cases[0]).has_value());
    EXPECT_TRUE(readPlainRowText(cases[2]).has_value());
    EXPECT_TRUE(readPlainRowText(cases[12]).has_value());
    for (int cut : {4, 5, 6, 7, 8, 9}) EXPECT_FALSE(readPlainRowText(cases[cut]).has_value()) << cases[cut];
}

}  // namespace
}  // namespace tovlin::records::store
