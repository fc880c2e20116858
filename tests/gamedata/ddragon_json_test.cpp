/*
 * Pins down which static-data documents the decoders accept, which they refuse, and how version,
 * alias and id texts are judged. Whole fixture files go through json::decodeBytes as the type of
 * file they hold, while short literals go mostly through decodes, which turns a DecodeError into a
 * plain false. The name and id checks take text directly and need no document. The tests share no
 * state and can run in any order.
 */
#include "gamedata/ddragon_json.h"

#include "support/caught.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovlin::gamedata::ddragon {

namespace {

template <class T>
bool decodes(const char* text) {
    return !test::thrownBy<json::DecodeError>([&] { return json::decodeText<T>(text); });
}

}  // namespace

TEST(DataDragonJson, FixturesAndRealFilesDecode) {
    for (const char* v : {"15.24.1", "15.23.1"})
        for (const char* l : {"en_US", "hu_HU"}) {
            // arg with two texts fills both markers in one pass, giving
            // "gamedata/ddragon/cdn/15.24.1/data/en_US/" in the first round. The trailing slash
            // lets the file names be appended as they are.
            const QString base = QStringLiteral("gamedata/ddragon/cdn/%1/data/%2/").arg(QLatin1String(v), QLatin1String(l));
            EXPECT_NO_THROW((void)json::decodeBytes<ItemFile>(test::fixture(base + QStringLiteral("item.json"))));
            EXPECT_NO_THROW((void)json::decodeBytes<TreeFile>(test::fixture(base + QStringLiteral("runesReforged.json"))));
            EXPECT_NO_THROW((void)json::decodeBytes<SpellFile>(test::fixture(base + QStringLiteral("summoner.json"))));
            EXPECT_NO_THROW((void)json::decodeBytes<ChampionFile>(test::fixture(base + QStringLiteral("champion.json"))));
            // The detail file of one champion decodes as the same type as the champion list, so a
            // field that just one of the two carries can't be made required.
            EXPECT_NO_THROW(
                (void)json::decodeBytes<ChampionFile>(test::fixture(base + QStringLiteral("champion/Annie.json"))));
        }
    const auto items = json::decodeBytes<ItemFile>(
        test::fixture(QStringLiteral("gamedata/ddragon/cdn/15.24.1/data/en_US/item.json")));
    // at() throws for an unknown id, so a missing item can't pass for an item without gold.
    EXPECT_FALSE(items.data.at("220000").gold);
    EXPECT_EQ(items.data.at("3040").specialRecipe, 3003);
}

TEST(DataDragonJson, StrictDocuments) {
    // Optional blocks must be complete once present: gold with base alone is refused, while the
    // next case leaves gold out and decodes. The same holds for info below, which needs attack,
    // defense and magic.
    EXPECT_FALSE(decodes<ItemFile>(R"({"data":{"1":{"name":"A","gold":{"base":5}}}})"));
    EXPECT_TRUE(decodes<ItemFile>(R"({"data":{"1":{"name":"A"}}})"));
    // "x" is no number, yet the document decodes: the ids in a recipe are taken as text here and
    // not checked.
    EXPECT_TRUE(decodes<ItemFile>(R"({"data":{"1":{"name":"A","from":["x","2"]}}})"));
    EXPECT_FALSE(decodes<ItemFile>(R"({"data":{"1":{"name":"A","tags":"Boots"}}})"));
    EXPECT_FALSE(decodes<ItemFile>(R"({"type":"item"})"));
    EXPECT_TRUE(decodes<ChampionFile>(R"({"data":{"A":{"id":"A","key":"1","name":"A","info":{"attack":1,"defense":2,"magic":3}}}})"));
    EXPECT_FALSE(decodes<ChampionFile>(R"({"data":{"A":{"id":"A","key":"1","name":"A","info":{"attack":1,"defense":2}}}})"));
    EXPECT_FALSE(decodes<ChampionFile>(R"({"data":{"A":{"id":"A","key":"1","name":"A","spells":[{"name":"Q","range":["far"]}]}}})"));
    EXPECT_TRUE(decodes<TreeFile>(R"([{"id":8000,"name":"P"}])"));
    // A tree may lack slots, as the case above shows, but a slot without content is refused.
    EXPECT_FALSE(decodes<TreeFile>(R"([{"id":8000,"name":"P","slots":[{}]}])"));
    // A number is not converted where text is expected, so the key 4 fails where "4" would have
    // the right type.
    EXPECT_FALSE(decodes<SpellFile>(R"({"data":{"S":{"key":4,"name":"Flash"}}})"));
    // Names are case-sensitive: "allyTips" is not the tips key.
    const auto c = json::decodeText<ChampionFile>(R"({"data":{"A":{"id":"A","key":"1","name":"A","allyTips":["x"]}}})");
    EXPECT_FALSE(c.data.at("A").allytips);
    EXPECT_FALSE(json::decodeText<std::optional<ChampionFile>>("null"));
}

TEST(DataDragonJson, VersionsAndSafeNames) {
    EXPECT_EQ(firstVersion(R"(["15.24.1","15.23.1"])"), QStringLiteral("15.24.1"));
    // Unusable lists give an empty result, not an exception, which would fail these checks too.
    EXPECT_FALSE(firstVersion("[]"));
    EXPECT_FALSE(firstVersion("{}"));
    EXPECT_FALSE(firstVersion("[1]"));
    for (const char* good : {"15.24.1", "7", "0.0.0"}) EXPECT_TRUE(safeVersion(QLatin1String(good))) << good;
    // Each dot needs a digit on both sides, and a lone number is enough. The case with a newline
    // matters because a pattern ending in $ would let one through at the end.
    for (const char* bad : {"", "../15", "15.24.1/..", "lolpatch_3.7", "15..1", ".15", "15.", "15.24.1\n", "1 5"})
        EXPECT_FALSE(safeVersion(QLatin1String(bad))) << bad;
    for (const char* good : {"MonkeyKing", "_", "Z9_a"}) EXPECT_TRUE(safeAlias(QLatin1String(good))) << good;
    // "[", "`" and "{" sit right next to the ASCII letter ranges (after Z, before a, after z), so
    // they catch a range that is one character too wide.
    for (const char* bad : {"", "../x", "Kai'Sa", "a/b", "a b", "Ahri\n", "a-b", "[", "`", "{"})
        EXPECT_FALSE(safeAlias(QLatin1String(bad))) << bad;
    // Letters and digits of other scripts are not safe either.
    EXPECT_FALSE(safeAlias(QStringLiteral("Ahr\u00ED")));
    // U+0661 is a digit to Unicode, so a test built on QChar::isDigit would accept it.
    EXPECT_FALSE(safeVersion(QStringLiteral("15.\u0661")));
    EXPECT_FALSE(decimalId(QStringLiteral("\u0661\u0662")));
    EXPECT_EQ(decimalId(QStringLiteral("1001")), 1001);
    EXPECT_EQ(decimalId(QStringLiteral("-3")), -3);
    EXPECT_EQ(decimalId(QStringLiteral("+7")), 7);
    EXPECT_EQ(decimalId(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());
    // One past the largest int, 2147483648, gives nothing instead of wrapping, while the smallest
    // int above is still accepted. Surrounding spaces are not trimmed, and a sign needs digits
    // after it.
    for (const char* bad : {"", "x", "1.5", "99999999999", " 1", "1 ", "+", "-", "+-1", "2147483648", "0x10"})
        EXPECT_FALSE(decimalId(QLatin1String(bad))) << bad;
    // The key of a decoded map reads as the same text would.
    for (const char* text : {"", "x", "1.5", "99999999999", " 1", "1 ", "+", "-", "+-1", "2147483648", "0x10", "1001",
                             "-3", "+7", "007", "-0", "2147483647", "-2147483648", "-2147483649", "+2147483648",
                             "99999999999999999999999", "\xd9\xa1", "12\xc3\xa9"})
        EXPECT_EQ(decimalId(std::string_view(text)), decimalId(QString::fromUtf8(text))) << text;
}

}  // namespace tovlin::gamedata::ddragon
