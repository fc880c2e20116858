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

// The quick readings of one text against the strict decoding: into a row, and straight into a
// recent game (which holds what the row's recentGame() gives, or nothing when the row reading
// gives nothing).
void expectQuickReadingsAsStrict(std::string_view text, RowTextReader& reader) {
    const auto quick = reader.readPlain(text);
    if (quick) {
        EXPECT_EQ(quick, strict(text)) << text;
    }
    client::RecentGame game;
    const bool read = reader.readPlainGame(text, game);
    EXPECT_EQ(read, quick.has_value()) << text;
    if (read && quick) {
        EXPECT_EQ(game, quick->recentGame()) << text;
    }
    EXPECT_EQ(readRowText(text), strict(text)) << text;
}

TEST(RowText, WrittenRowsReadQuicklyAsTheStrictDecodingReadsThem) {
    std::mt19937_64 random(7);
    const double playedTimes[] = {0, 771692800, 771692800.5, -3.25, 0.001, 123456789.123456789, 6.02e14};
    const char* texts[] = {"", "3/1/4", "12/0/30", "top", "UTILITY", "puuid-1234-abcd", "a b", "x/y", "12345678", "123456789"};
    RowTextReader reader;  // one for all rows, as a read of many rows has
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
        // Up to eleven items: more than the seven slots a game holds in place.
        for (std::uint64_t k = random() % 12; k > 0; --k) row.items.push_back(static_cast<std::int64_t>(random() % 8000));
        row.position = QString::fromLatin1(texts[random() % std::size(texts)]);
        if (random() % 2) row.account = QString::fromLatin1(texts[random() % std::size(texts)]);
        const std::string text = json::encodeText(row);
        const auto quick = readPlainRowText(text);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_EQ(*quick, row) << text;
        EXPECT_EQ(strict(text), quick) << text;
        EXPECT_EQ(reader.readPlain(text), row) << text;
        client::RecentGame game;
        ASSERT_TRUE(reader.readPlainGame(text, game)) << text;
        EXPECT_EQ(game, row.recentGame()) << text;
    }
}

// Numbers of every length up to the 64-bit limits, with the text's end near or far, and the
// number forms the quick reading refuses.
TEST(RowText, NumbersReadAsTheStrictDecodingReadsThem) {
    const std::string numbers[] = {
        "0", "7", "-7", "42", "420", "3071", "12345", "123456", "1234567", "12345678", "123456789",
        "1234567890", "98765432109876", "123456789012345678", "999999999999999999",
        "1000000000000000000", "9223372036854775807", "-9223372036854775807", "-9223372036854775808",
        "9223372036854775808", "12345678901234567890", "-0", "00", "01", "-", "1.5", "1e3", "1E3",
        "12345678.", "0.25", "-0.5", "123456789012345", "1234567890123456", "1234567890123456.5",
    };
    RowTextReader reader;
    for (const std::string& n : numbers) {
        const std::string head = R"({"championId":)" + n + R"(,"cs":10,"duration":900,"gameId":)";
        const std::string rest = R"(,"items":[)" + n + "," + n + R"(],"kda":"1/1/1","position":"top")";
        // The number far from the end, then as the last value with little text after it.
        expectQuickReadingsAsStrict(head + n + rest + R"(,"played":)" + n + R"(,"queueId":)" + n + R"(,"win":true})", reader);
        expectQuickReadingsAsStrict(head + "1" + rest + R"(,"win":true,"queueId":)" + n + "}", reader);
        expectQuickReadingsAsStrict(head + "1" + rest + R"(,"win":true,"played":)" + n + "}", reader);
    }
    const std::string plain =
        R"({"championId":9,"cs":10,"duration":900,"gameId":9223372036854775807,"items":[3071,1],"kda":"1/1/1","position":"top","queueId":-9223372036854775807,"win":false})";
    const auto row = readPlainRowText(plain);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->gameId, 9223372036854775807);
    EXPECT_EQ(row->queueId, -9223372036854775807);
    EXPECT_EQ(row->items, (std::vector<std::int64_t>{3071, 1}));
}

// One reader shares a QString per distinct text; more distinct texts than it keeps, texts of
// eight bytes and more, and the empty text all read as written.
TEST(RowText, ManyDistinctTextsReadAsWritten) {
    RowTextReader reader;
    for (int i = 0; i < 6000; ++i) {
        Row row;
        row.gameId = i;
        row.kda = QStringLiteral("%1/%2/%3").arg(i % 97).arg(i / 97).arg(i % 3);
        row.position = i % 7 == 0 ? QString() : QStringLiteral("p%1").arg(i % 11, i % 5 == 0 ? 8 : 1, 10, QLatin1Char('0'));
        if (i % 2) row.account = QStringLiteral("account-%1").arg(i % 20);
        const std::string text = json::encodeText(row);
        ASSERT_EQ(reader.readPlain(text), row) << text;
        client::RecentGame game;
        ASSERT_TRUE(reader.readPlainGame(text, game)) << text;
        ASSERT_EQ(game, row.recentGame()) << text;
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
        R"({"championId":9,"cs":10,"duration":900,"gameId":1,"items":[1,2],"kda":"1\/1\/1","position":"top","win":true})",
        "{\"account\":\"a\\\"b\"," + base + "}",
        "{\"account\":\"a\tb\"," + base + "}",
        "{\"account\":\"\x7f\"," + base + "}",
        "{\"account\":\"\xff\"," + base + "}",
        "{\"account\":\"me\"," + base + ",\"played\":5,\"queueId\":420}",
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
    RowTextReader reader;
    for (const std::string& text : cases) expectQuickReadingsAsStrict(text, reader);
    // The plain form itself.
    EXPECT_TRUE(readPlainRowText("{" + base + "}").has_value());
    EXPECT_TRUE(readPlainRowText("{" + base + ",\"played\":-0.5,\"queueId\":-3}").has_value());
    EXPECT_FALSE(readPlainRowText("{ " + base + "}").has_value());
    EXPECT_FALSE(readPlainRowText("{" + base + ",\"extra\":1}").has_value());
}

// Texts of every length around the sixteen bytes read at once, clean or with one byte that is
// not plain (a control, DEL, beyond ASCII, an escape) at each place.
TEST(RowText, TextsOfEveryLengthReadAsTheStrictDecodingReadsThem) {
    const std::string rest = R"(,"championId":9,"cs":10,"duration":900,"gameId":1,"items":[],"kda":"1/1/1","position":)";
    const std::string others[] = {"\t", "\x1f", "\x7f", "\x80", "\xff", "\\\"", "\\n", "\\u0041"};
    RowTextReader reader;
    for (std::size_t size = 0; size <= 20; ++size) {
        const std::string clean(size, 'a');
        const std::string row = R"({"account":")" + clean + "\"" + rest + "\"" + clean + R"(","win":true})";
        const auto plain = reader.readPlain(row);
        ASSERT_TRUE(plain.has_value()) << row;
        EXPECT_EQ(plain->account, QString::fromLatin1(clean));
        EXPECT_EQ(plain->position, QString::fromLatin1(clean));
        expectQuickReadingsAsStrict(row, reader);
        for (std::size_t at = 0; at < size; ++at) {
            for (const std::string& other : others) {
                std::string text = clean;
                text.replace(at, 1, other);
                expectQuickReadingsAsStrict(R"({"account":")" + text + "\"" + rest + R"("top","win":true})", reader);
                expectQuickReadingsAsStrict(R"({"account":"me")" + rest + "\"" + text + R"(","win":true})", reader);
            }
        }
    }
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
    RowTextReader reader;
    for (const std::string& text : cases) expectQuickReadingsAsStrict(text, reader);
    EXPECT_TRUE(readPlainRowText(cases[0]).has_value());
    EXPECT_TRUE(readPlainRowText(cases[2]).has_value());
    EXPECT_TRUE(readPlainRowText(cases[12]).has_value());
    for (int cut : {4, 5, 6, 7, 8, 9}) EXPECT_FALSE(readPlainRowText(cases[cut]).has_value()) << cases[cut];
}

}  // namespace
}  // namespace tovlin::records::store
