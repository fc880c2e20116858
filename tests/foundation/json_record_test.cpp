/*
 * Decodes JSON text into two local record types, spoils a good document one key at a time to check
 * the path in the error, and encodes values back to text. Two writing routes are held against each
 * other: encodeText straight from a value, and encode to a Json tree followed by dump, which must
 * give the same bytes. The later tests cover the nesting limit and SortedMembers, compared with a
 * std::map read from the same text. The shared document kGood has to stay in step with the
 * records, since the patches, paths and expected values are built on it.
 */
#include "foundation/json_record.h"

#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

enum class Lane { top, mid };

// id is required, so an element without it fails at its path. note may be absent or null, and both
// read as an empty optional, which encoding leaves out.
struct Inner {
    std::int32_t id = 0;
    std::optional<std::string> note;
    TOVLIN_RECORD(id, note)
    bool operator==(const Inner&) const = default;
};

struct Outer {
    std::int64_t gameId = 0;
    double rate = 0;
    bool win = false;
    QString name;
    Lane lane = Lane::top;
    std::vector<Inner> inner;
    // The two optionals act differently when written: an empty outer one drops the whole key, an
    // empty element becomes null so that the others keep their positions.
    std::optional<std::vector<std::optional<std::int32_t>>> slots;
    std::map<std::string, std::int32_t> counts;
    TOVLIN_RECORD(gameId, rate, win, name, lane, inner, slots, counts)
    bool operator==(const Outer&) const = default;
};

}  // namespace
}  // namespace tovlin

// Words are matched case for case: "mid" reads as Lane::mid, while "Mid" is refused at $.lane.
TOVLIN_ENUM_WORDS(tovlin::Lane, {tovlin::Lane::top, "top"}, {tovlin::Lane::mid, "mid"});

namespace tovlin {
namespace {

using json::Json;

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so a reader that went through double
// would give a neighbouring number. The three inner elements show note absent, null and filled;
// extra has no member in Outer.
const char* const kGood =
    R"({"gameId":9007199254740993,"rate":0.5,"win":true,"name":"Ahri","lane":"mid",)"
    R"("inner":[{"id":1},{"id":2,"note":null},{"id":3,"note":"x"}],"slots":[1,null],"counts":{"a":1},"extra":[1,2]})";

TEST(JsonRecord, DecodesAndIgnoresUnknownKeys) {
    const auto v = json::decodeText<Outer>(kGood);
    EXPECT_EQ(v.gameId, 9007199254740993LL);
    EXPECT_EQ(v.lane, Lane::mid);
    ASSERT_EQ(v.inner.size(), 3u);
    EXPECT_FALSE(v.inner[1].note);
    EXPECT_EQ(v.inner[2].note, "x");
    ASSERT_TRUE(v.slots);
    EXPECT_EQ(*v.slots, (std::vector<std::optional<std::int32_t>>{1, std::nullopt}));
}

TEST(JsonRecord, StrictFailuresNameTheKeyPath) {
    struct Case {
        const char* patch;  // replaces one key of the good document
        const char* path;
    };
    // The numbers sit just past a limit where they can: 9223372036854775808 is one above the int64
    // maximum, 2147483648 one above the int32 maximum. Paths count array elements from 0, so a bad
    // second element is inner[1].
    const Case cases[] = {
        {R"({"gameId":1.5})", "$.gameId"},
        {R"({"gameId":"12"})", "$.gameId"},
        {R"({"gameId":null})", "$.gameId"},
        {R"({"gameId":9223372036854775808})", "$.gameId"},
        {R"({"gameId":1e300})", "$.gameId"},
        {R"({"rate":"12"})", "$.rate"},
        {R"({"win":1})", "$.win"},
        {R"({"name":3})", "$.name"},
        {R"({"lane":"Mid"})", "$.lane"},
        {R"({"inner":[{"id":1},{"id":2147483648}]})", "$.inner[1].id"},
        {R"({"inner":[{"id":1},{"note":"x"}]})", "$.inner[1].id"},
        {R"({"inner":{"id":1}})", "$.inner"},
        {R"({"counts":{"a":"b"}})", "$.counts.a"},
    };
    for (const auto& c : cases) {
        Json doc = Json::parse(kGood);
        // A merge patch removes a key whose patch value is null, so {"gameId":null} tests an
        // absent gameId. Objects are merged key by key, but arrays are replaced whole, which is
        // why the inner patches spell out their good first element too.
        doc.merge_patch(Json::parse(c.patch));
        try {
            (void)json::decode<Outer>(doc);
            ADD_FAILURE() << "decoded " << c.patch;
        } catch (const json::DecodeError& e) {
            EXPECT_EQ(e.path(), c.path) << c.patch << ": " << e.what();
        }
    }
    Json missing = Json::parse(kGood);
    missing.erase("win");
    EXPECT_THROW((void)json::decode<Outer>(missing), json::DecodeError);
    EXPECT_THROW((void)json::decodeText<Outer>("{not json"), json::DecodeError);
}

TEST(JsonRecord, WholeFloatsFitIntegersAndTopLevelScalarsAndFlagListsParse) {
    // 7.0 has no fraction and fits an integer; 0.25 below does not and gives an empty result from
    // tryDecode instead of an exception.
    EXPECT_EQ(json::decodeText<std::int32_t>("7.0"), 7);
    // A list of flags has no element to read into in place.
    EXPECT_EQ(json::decodeText<std::vector<bool>>("[true,false,true]"), (std::vector<bool>{true, false, true}));
    EXPECT_THROW((void)json::decodeText<std::vector<bool>>("[true,1]"), json::DecodeError);
    EXPECT_EQ(json::decodeText<std::string>(R"("ChampSelect")"), "ChampSelect");
    EXPECT_THROW((void)json::decodeText<std::uint32_t>("-1"), json::DecodeError);
    EXPECT_FALSE(json::tryDecode<std::int32_t>(Json(0.25)));
}

// Members are declared in another order than they are written: keys come out sorted, at the top
// level and in counts. 52.0 loses its fraction, the slash stays unescaped, and the empty slots and
// note have no key at all.
TEST(JsonRecord, EncodesSortedCompactWithoutEmptyOptionals) {
    Outer v;
    v.gameId = 3;
    v.rate = 52.0;
    v.name = QStringLiteral("a/b");
    v.inner = {Inner{1, std::nullopt}};
    v.counts = {{"z", 1}, {"a", 2}};
    EXPECT_EQ(json::encodeText(v),
              R"({"counts":{"a":2,"z":1},"gameId":3,"inner":[{"id":1}],"lane":"top","name":"a/b","rate":52,"win":false})");
    v.slots = std::vector<std::optional<std::int32_t>>{std::nullopt, 4};
    EXPECT_NE(json::encodeText(v).find(R"("slots":[null,4])"), std::string::npos);
    EXPECT_EQ(json::decodeText<Outer>(json::encodeText(v)), v);
}

TEST(JsonRecord, InvalidUtf8IsReplacedAndNonFiniteWrittenAsZeroLoggedOnce) {
    test::LogCapture capture;
    // The byte 0xFF can occur in no UTF-8 text; it is replaced by U+FFFD, whose UTF-8 form is EF
    // BF BD.
    EXPECT_EQ(json::dump(Json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
    EXPECT_EQ(json::encodeText(std::vector<double>{std::nan(""), INFINITY, 0.25}), "[0,0,0.25]");
    // Two non-finite numbers were written, yet at most one message may appear. None also passes,
    // which allows for the message having been logged before this capture began.
    EXPECT_LE(capture.count("json: a non-finite number was written as 0"), 1);
}

// The text written straight from the records is the tree's dump, byte for byte.
TEST(JsonRecord, TextWrittenFromTheRecordsIsTheTreesDump) {
    test::LogCapture capture;
    // The NUL is appended as a std::string because a plain literal would end there. The malformed
    // entries each break UTF-8 in another way: a stray byte, a sequence cut after two of three
    // bytes, an overlong slash, a surrogate and a code point above U+10FFFF.
    const std::string texts[] = {
        "", "plain", "a/b", "quote \" and \\ backslash", "tab\t line\n cr\r bell\x07 nul" + std::string(1, '\0'),
        "\x7f del", "caf\xc3\xa9 \xf0\x9f\x98\x80", "bad \xff byte", "cut \xe2\x82", "\xc0\xaf overlong",
        "\xed\xa0\x80 surrogate", "\xf4\x90\x80\x80 past U+10FFFF", "caf\xc3\xa9\n\"line\"\\", "\n", "end\\",
    };
    std::string controls;
    // Puts a plain letter before each control character from 1 to 31, so escapes and ordinary text
    // alternate within one string.
    for (char c = 1; c < 0x20; ++c) controls += std::string{'x', c};
    // Includes both zeros, the smallest subnormal and the largest finite double, values around
    // 2^53, and non-finite ones, where both routes must fall back to the same text.
    const double numbers[] = {0.0, -0.0, 0.1, -2.5, 1e-7, 123456.789, 1e300, -1e-300, 5e-324, 9007199254740992.0,
                              9007199254740991.0, -9007199254740993.0, 1.7976931348623157e308, 52.0, std::nan(""),
                              -INFINITY};
    EXPECT_EQ(json::encodeText(controls), json::dump(json::encode(controls)));
    for (const std::string& t : texts) {
        EXPECT_EQ(json::encodeText(t), json::dump(json::encode(t))) << t;
        EXPECT_EQ(json::encodeText(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))),
                  json::dump(json::encode(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())))))
            << t;
        // The sample text serves as a key here, so escaping and byte order of keys are compared as
        // well: "A" sorts before "z", and "z" before the two-byte \xc3\xa9.
        const std::map<std::string, std::int32_t> keyed{{t, 1}, {"z", 2}, {"\xc3\xa9", 3}, {"A", 4}};
        EXPECT_EQ(json::encodeText(keyed), json::dump(json::encode(keyed))) << t;
    }
    for (const double d : numbers) {
        EXPECT_EQ(json::encodeText(d), json::dump(json::encode(d))) << d;
        EXPECT_EQ(json::encodeText(static_cast<float>(d)), json::dump(json::encode(static_cast<float>(d)))) << d;
    }
    const std::vector<std::int64_t> wide{std::numeric_limits<std::int64_t>::min(), -1, 0,
                                         std::numeric_limits<std::int64_t>::max()};
    EXPECT_EQ(json::encodeText(wide), json::dump(json::encode(wide)));
    // This value is above the int64 maximum and must not pass through a signed type. The bytes on
    // the next line must come out as numbers, not as characters.
    EXPECT_EQ(json::encodeText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(json::encodeText(std::vector<std::uint8_t>{0, 255}), "[0,255]");

    Outer v = json::decodeText<Outer>(kGood);
    v.name = QStringLiteral("\u00e9\n/");
    v.slots = std::vector<std::optional<std::int32_t>>{std::nullopt, 4};
    v.counts = {{"b", 1}, {"a", 2}, {"B", 3}};
    EXPECT_EQ(json::encodeText(v), json::dump(json::encode(v)));
    v.slots.reset();
    v.inner.clear();
    EXPECT_EQ(json::encodeText(v), json::dump(json::encode(v)));
    const Json kept = Json::parse(R"({"z":[1,-1,2.5,"\u0001",null,{}],"a":{"y":true}})");
    EXPECT_EQ(json::encodeText(kept), json::dump(kept));
    // With no enclosing object there is no key to leave out, so an empty optional is written as
    // null.
    EXPECT_EQ(json::encodeText(std::optional<Json>()), "null");
}

// Wraps inner in depth levels, so a depth of 2 with square brackets gives [[1]]. Each brace level
// costs five bytes, {"k":, which the byte offsets in the next test rely on. close has to be the
// partner of open.
std::string nested(std::size_t depth, char open, char close, const std::string& inner = "1") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"k\":") : std::string(1, open);
    text += inner;
    text += std::string(depth, close);
    return text;
}

TEST(JsonRecord, NestingPastTheLimitIsRefusedAndNamesTheByte) {
    // 100,000 levels parsed fine before and crashed the first walk over the tree.
    for (const char open : {'[', '{'}) {
        const char close = open == '[' ? ']' : '}';
        const std::string deep = nested(100000, open, close);
        EXPECT_FALSE(json::parse(deep).has_value()) << open;
        try {
            (void)json::parseOrThrow(deep);
            ADD_FAILURE() << "parsed " << open;
        } catch (const json::DecodeError& e) {
            // The offset counts from 0 and points at the opener of level 513: 512 openers of one
            // byte come before it, or 512 of five bytes, which is 2560. The limit is written out
            // here and in the message, so a change of maxNestingDepth must be made here too.
            const std::size_t at = open == '[' ? 512 : 512 * 5;
            EXPECT_EQ(std::string(e.what()), "$: nested deeper than 512 levels at byte " + std::to_string(at));
        }
        EXPECT_THROW((void)json::decodeText<std::vector<Json>>(deep), json::DecodeError);
    }
    // The limit itself parses; one more level does not.
    EXPECT_TRUE(json::parse(nested(json::maxNestingDepth, '[', ']')).has_value());
    EXPECT_FALSE(json::parse(nested(json::maxNestingDepth + 1, '[', ']')).has_value());
    EXPECT_TRUE(json::parse(nested(json::maxNestingDepth, '{', '}')).has_value());
    // Brackets inside strings, with escaped quotes and backslashes, are text.
    const std::string brackets(2000, '[');
    // The string holds 4000 brackets, but the real depth is 10. It has an escaped quote in the
    // middle and ends in an escaped backslash before the closing quote, so a scan that misjudged
    // either would count brackets wrongly.
    const auto quoted = json::parse(nested(10, '[', ']', "\"" + brackets + "\\\"" + brackets + "\\\\\"" ));
    ASSERT_TRUE(quoted.has_value());
    // The first element is a string of one escaped backslash. Taking its closing quote as escaped
    // would hide the brackets that follow. The outer array is a level itself, so maxNestingDepth -
    // 1 more reaches the limit exactly and the next case exceeds it.
    const auto inside = json::parse("[\"\\\\\", " + nested(json::maxNestingDepth - 1, '[', ']') + "]");
    EXPECT_TRUE(inside.has_value());
    EXPECT_FALSE(json::parse("[\"\\\\\", " + nested(json::maxNestingDepth, '[', ']') + "]").has_value());
}

// Sorted members hold what a map of the same object holds, from the tape and from the tree,
// and write the same text.
TEST(JsonRecord, SortedMembersHoldWhatAMapHolds) {
    // The samples cover repeated keys, where all routes must agree on which value stays, an
    // escaped and an empty key, and keys that are prefixes of others, such as a, ab and abc.
    const std::string texts[] = {
        R"({"b":1,"a":2,"b":3,"c":4,"a":5,"b":6})",
        R"({"\u00e9":1,"z":2,"Z":3,"":4,"e":5})",
        R"({"ab":1,"a":2,"abc":3,"b":4,"a":5,"aa":6})",
        R"({})",
    };
    for (const std::string& text : texts) {
        const auto map = json::decodeText<std::map<std::string, std::int32_t>>(text);
        for (const auto& members : {json::decodeText<json::SortedMembers<std::int32_t>>(text),
                                    json::decode<json::SortedMembers<std::int32_t>>(json::parseOrThrow(text))}) {
            using Member = std::pair<std::string, std::int32_t>;
            // Comparing as vectors checks the order and the number of members as well as their
            // values.
            EXPECT_EQ(std::vector<Member>(members.begin(), members.end()), std::vector<Member>(map.begin(), map.end()))
                << text;
            EXPECT_EQ(json::encodeText(members), json::encodeText(map)) << text;
            EXPECT_EQ(json::dump(json::encode(members)), json::encodeText(map)) << text;
            for (const auto& [key, value] : map) {
                // Fatal on purpose: the next line dereferences the pointer, which is null for an
                // unknown key.
                ASSERT_NE(members.find(key), nullptr) << key;
                EXPECT_EQ(*members.find(key), value) << key;
            }
            EXPECT_EQ(members.find("missing"), nullptr);
        }
    }
    std::string error;
    EXPECT_FALSE(json::tryDecode<json::SortedMembers<std::int32_t>>(json::parseOrThrow(R"({"a":"x"})"), &error));
    EXPECT_NE(error.find("$.a"), std::string::npos) << error;
}

}  // namespace
}  // namespace tovlin
