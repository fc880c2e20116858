/*
 * Compares two ways of reading JSON: building a tree first, and reading from a tape through
 * withNode or decodeText. The tree serves as the reference, so a value, or the text of a failure,
 * has to come out the same from both. Two helpers turn results into strings for that: one shows
 * the kinds of numbers in a tree, the other folds a decoded value or its error into one text. The
 * remaining cases cover the nesting limit, a decode started within another, and the buffers that
 * the parser keeps between reads.
 */
#include "foundation/json_node.h"

#include "foundation/json_kept_parser.h"
#include "foundation/json_record.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

enum class Side { blue, red };

// Has a field for each kind of value the cases below try at its limits: wide and narrow integers,
// a floating number, two string types, an optional, containers, an enum and a raw JSON value.
struct Edges {
    std::int64_t wide = 0;
    std::uint64_t count = 0;
    std::int32_t narrow = 0;
    std::uint8_t small = 0;
    double rate = 0;
    std::string text;
    QString name;
    std::optional<std::int32_t> maybe;
    std::vector<std::int32_t> list;
    std::map<std::string, std::int32_t> counts;
    json::SortedMembers<std::int32_t> sorted;
    Side side = Side::blue;
    std::optional<json::Json> kept;
    TOVLIN_RECORD(wide, count, narrow, small, rate, text, name, maybe, list, counts, sorted, side, kept)
};

}  // namespace
}  // namespace tovlin

// Stands outside the namespaces with full names, which is why they are closed above and opened
// again below.
TOVLIN_ENUM_WORDS(tovlin::Side, {tovlin::Side::blue, "blue"}, {tovlin::Side::red, "red"});

namespace tovlin {
namespace {

using json::Json;

// The number kinds too: the tree keeps signed, unsigned and floating numbers apart.
std::string shape(const Json& j) {
    // Json's own equality treats 1 and 1.0 as equal, so it would miss a number of the wrong kind.
    // The letter in front tells them apart: 1 gives "u1", -1 gives "i-1" and 1.5 gives "f1.5".
    switch (j.type()) {
    case Json::value_t::number_integer: return "i" + j.dump();
    case Json::value_t::number_unsigned: return "u" + j.dump();
    case Json::value_t::number_float: return "f" + j.dump();
    case Json::value_t::array: {
        std::string s = "[";
        for (const auto& e : j) s += shape(e) + ",";
        return s + "]";
    }
    case Json::value_t::object: {
        std::string s = "{";
        for (const auto& [k, v] : j.items()) s += k + ":" + shape(v) + ",";
        return s + "}";
    }
    default: return json::dump(j);
    }
}

// Every text the tape takes gives the tree the tree parse gives; what it refuses the tree
// parse answers alone.
TEST(JsonNode, TheTapeGivesTheTreeOfTheTreeParseOrRefuses) {
    // tapeTakes says whether withNode should accept the text. sameKinds is switched off where the
    // two readers may store equal numbers as different kinds.
    struct Case {
        std::string text;
        bool tapeTakes;
        bool sameKinds = true;
    };
    // The integers sit on both sides of the limits: from -2^63 to 2^64-1 the tape takes them, one
    // step beyond it refuses. Further down come lone surrogates, bytes that are not valid UTF-8,
    // repeated keys and texts that are cut short or have something left over.
    const Case cases[] = {
        {"-9223372036854775808", true},
        {"9223372036854775807", true},
        {"9223372036854775808", true},
        {"18446744073709551615", true},
        {"18446744073709551616", false},  // beyond 64 bits: the tree makes it a double
        {"-9223372036854775809", false},
        {"-0", true, false},  // the tape keeps no sign on an integer zero: 0 either way
        {"-0.0", true},
        {"[0.1,1e308,5e-324,1.7976931348623157e308,-2.5E-3,1E2]", true},
        {"1e400", false},
        {R"("\u00e9\ud83d\ude00\n\t\"\\\/ \u0000x")", true},
        {R"("\ud800")", false},
        {R"("\udc00\ud800")", false},
        {"\"caf\xc3\xa9\"", true},
        {"\"\xff\"", false},
        {"\"\xc0\xaf\"", false},
        {"\"\xed\xa0\x80\"", false},
        {R"({"a":1,"b":[true,false,null],"a":2})", true},
        {R"({"a":{"x":1},"a":"y"})", true},
        {" \t\r\n[ ] ", true},
        {"{}", true},
        {"[1,2", false},
        {R"({"a":)", false},
        {R"({"a":1,})", false},
        {"[01]", false},
        {"1 2", false},
        {"", false},
        {"nul", false},
        {"[NaN]", false},
    };
    for (const auto& c : cases) {
        const auto tree = json::parse(c.text);
        std::optional<Json> fromTape;
        // The root is handed to the callback, so its tree is built in there and kept in a variable
        // outside.
        const bool took = json::withNode(c.text, [&](const json::Node& root) { fromTape = root.toJson(); });
        // The agreement is one-sided: the tape may refuse what the tree accepts, as with 2^64, but
        // a text it takes must be valid for the tree parse too.
        if (took) {
            ASSERT_TRUE(tree.has_value()) << "the tape took what the tree parse refuses: " << c.text;
            if (c.sameKinds) {
                EXPECT_EQ(shape(*fromTape), shape(*tree)) << c.text;
            }
            EXPECT_EQ(json::dump(*fromTape), json::dump(*tree)) << c.text;
            EXPECT_EQ(*fromTape, *tree) << c.text;
        }
        EXPECT_EQ(took, c.tapeTakes) << c.text;
    }
}

// A value becomes its encoded text and a DecodeError becomes "error " with its message, so one
// string comparison covers both endings. Other exceptions pass through and fail the test.
std::string outcome(const auto& decodeIt) {
    try {
        return json::encodeText(decodeIt());
    } catch (const json::DecodeError& e) {
        return std::string("error ") + e.what();
    }
}

// The record read from the tape has the value, or the failure text, of the tree's decode.
TEST(JsonNode, RecordsReadFromTheTapeAsFromTheTree) {
    // Gives the fields a record needs except wide, which the cases supply themselves.
    const std::string base = R"("count":1,"narrow":1,"small":1,"rate":1,"text":"t","name":"n","list":[],"counts":{},"sorted":{},"side":"red")";
    // Numbers lie at or just past the range of their field, such as 2147483648 for 32 signed bits
    // and 256 for 8 unsigned ones, and some are whole numbers written as floats, such as 1e2 and
    // 255.0. Others repeat a key with a null or a wrong type first or last, where the readers
    // could differ in which one counts.
    const std::string cases[] = {
        R"("wide":9223372036854775807)",
        R"("wide":-9223372036854775808)",
        R"("wide":9223372036854775808)",
        R"("wide":-9.223372036854775808e18)",
        R"("wide":9.223372036854775808e18)",
        R"("wide":1e2)",
        R"("wide":1.5)",
        R"("wide":-0)",
        R"("wide":18446744073709551616)",
        R"("wide":1,"count":18446744073709551615)",
        R"("wide":1,"count":-1)",
        R"("wide":1,"count":-0.0)",
        R"("wide":1,"count":1.8446744073709552e19)",
        R"("wide":1,"narrow":2147483648)",
        R"("wide":1,"narrow":-2147483649)",
        R"("wide":1,"small":256)",
        R"("wide":1,"small":255.0)",
        R"("wide":1,"rate":18446744073709551615)",
        R"("wide":1,"rate":-5e-324)",
        R"("wide":1,"rate":"1")",
        R"("wide":1,"text":"\ud83d\ude00\u0000\/")",
        R"("wide":1,"name":"\u00e9t\u00e9")",
        R"("wide":1,"text":5)",
        R"("wide":1,"name":null)",
        R"("wide":1,"maybe":null)",
        R"("wide":1,"maybe":7,"maybe":null)",
        R"("wide":1,"maybe":null,"maybe":7)",
        R"("wide":1,"maybe":"x","maybe":7)",
        R"("wide":1,"maybe":7,"maybe":"x")",
        R"("wide":1,"list":[1,2,3.0])",
        R"("wide":1,"list":[1,null])",
        R"("wide":1,"list":{})",
        R"("wide":1,"counts":{"b":1,"a":2,"b":3})",
        R"("wide":1,"counts":{"b":"x","b":3})",
        R"("wide":1,"counts":[])",
        R"("wide":1,"sorted":{"b":1,"a":2,"b":3,"c":4,"a":5})",
        R"("wide":1,"sorted":{"\u00e9":1,"z":2,"Z":3,"":4})",
        R"("wide":1,"sorted":{"b":"x","b":3})",
        R"("wide":1,"sorted":{"b":3,"b":"x"})",
        R"("wide":1,"sorted":[])",
        R"("wide":1,"side":"Red")",
        R"("wide":1,"side":1)",
        R"("wide":1,"kept":{"z":[1,-1,1.5,"s",null,{}],"a":18446744073709551615})",
        R"("wide":1,"kept":null)",
        R"("wide":1,"unknown":{"deep":[[[1]]]})",
        R"("wide":1,"unknown":{"deep":18446744073709551616})",
        R"("wide":1,"text":null,"text":"back")",
        R"("wide":2)",
    };
    for (const std::string& fields : cases) {
        // The fields of the case come before the base, so a name found in both appears twice in
        // the text, for example "narrow":2147483648 and later "narrow":1. The test asks for no
        // particular result, just for the same one from both readers.
        const std::string text = "{" + fields + "," + base + "}";
        const std::string fromTree = outcome([&] { return json::decode<Edges>(json::parseOrThrow(text)); });
        const std::string fromTape = outcome([&] { return json::decodeText<Edges>(text); });
        EXPECT_EQ(fromTape, fromTree) << text;
    }
    // Not an object, truncated, invalid UTF-8: the same failures.
    for (const std::string& text : {std::string("[]"), std::string(R"({"wide":1,)"), std::string("{\"text\":\"\xff\"}"),
                                   std::string(R"({"wide":1} x)")}) {
        EXPECT_EQ(outcome([&] { return json::decodeText<Edges>(text); }),
                  outcome([&] { return json::decode<Edges>(json::parseOrThrow(text)); }))
            << text;
    }
}

// nested(2) gives "[[1]]", so depth counts the arrays around the number.
std::string nested(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST(JsonNode, TheTapeKeepsTheNestingLimit) {
    // One below the limit, the limit itself and one above show that the limit is inclusive; 100000
    // levels could exhaust the stack of a parser that recursed without a limit.
    for (const std::size_t depth : {std::size_t(json::maxNestingDepth - 1), std::size_t(json::maxNestingDepth),
                                    std::size_t(json::maxNestingDepth + 1), std::size_t(100000)}) {
        const std::string text = nested(depth);
        bool took = false;
        (void)json::withNode(text, [&](const json::Node&) { took = true; });
        EXPECT_EQ(took, depth <= std::size_t(json::maxNestingDepth)) << depth;
        // Past the limit the tape takes nothing, and decodeText must still end with the result or
        // error of the tree.
        EXPECT_EQ(outcome([&] { return json::decodeText<Json>(text); }),
                  outcome([&] { return json::decode<Json>(json::parseOrThrow(text)); }))
            << depth;
    }
}

// A decode inside a decode (a codec that reads text of its own) gets a parser of its own.
struct Inside {
    // In JSON this list is a string that itself holds JSON text, such as "[1,2]".
    std::vector<std::int32_t> values;
};

}  // namespace
}  // namespace tovlin

// The specialization has to be declared before the first decode of an Inside, which would
// otherwise use the general template.
template <>
struct tovlin::json::Codec<tovlin::Inside> {
    static void decode(const Json& j, tovlin::Inside& out, const Path& path) {
        if (!j.is_string()) fail(path, "expected a string, got " + describe(j));
        // This runs while the outer decodeText is still in the middle of its array. With a shared
        // parser the inner read would overwrite the buffers the outer one still needs. The outer
        // path is not passed on, so a failure in the inner text is reported from "$".
        out.values = decodeText<std::vector<std::int32_t>>(j.get_ref<const std::string&>());
    }
    static Json encode(const tovlin::Inside& v) { return encodeValue(v.values); }
};

namespace tovlin {
namespace {

TEST(JsonNode, ADecodeInsideADecodeReadsItsOwnText) {
    const auto v = json::decodeText<std::vector<Inside>>(R"(["[1,2]","[3]"])");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].values, (std::vector<std::int32_t>{1, 2}));
    // The second element comes out right just if the outer read could carry on after the first
    // inner one.
    EXPECT_EQ(v[1].values, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(outcome([] { return json::decodeText<std::vector<Inside>>(R"(["[1]","[x]"])"); }),
              "error $: not valid JSON");
}

// A long text's buffers go back after its read (they are about fourteen times its size); a
// short one's stay for the next read; a long text read again after that still decodes.
TEST(JsonNode, TheKeptParserGivesBackTheBuffersOfALongText) {
    // Adds up to 200001 characters: 100000 digits, 99999 commas and two brackets, well over the 64
    // KiB checked below.
    std::string longText = "[";
    for (int i = 0; i < 100000; ++i) longText += (i ? "," : "") + std::to_string(i % 10);
    longText += "]";
    // The second round starts after the buffers were given back, so it shows that the parser can
    // grow them again.
    for (int round = 0; round < 2; ++round) {
        const auto v = json::decodeText<std::vector<std::int32_t>>(longText);
        ASSERT_EQ(v.size(), 100000u);
        EXPECT_EQ(v[99999], 9);
        EXPECT_LE(json::detail::keptCapacity(), 64u * 1024u);
    }
    EXPECT_EQ(json::decodeText<std::vector<std::int32_t>>("[1,2,3]").size(), 3u);
    const std::size_t shortKept = json::detail::keptCapacity();
    EXPECT_GT(shortKept, 0u);
    EXPECT_EQ(json::decodeText<std::vector<std::int32_t>>("[4,5]").size(), 2u);
    // The second text is shorter than the first and fits in what was kept, so the capacity should
    // neither grow nor shrink.
    EXPECT_EQ(json::detail::keptCapacity(), shortKept);
}

// A text under the limit keeps its buffers until they are given back; a read after that
// still decodes.
TEST(JsonNode, TheKeptParserGivesBackItsBuffersWhenAsked) {
    std::string text = "[";
    for (int i = 0; i < 10000; ++i) text += (i ? "," : "") + std::to_string(i % 10);
    text += "]";
    // The text has 20001 characters. If it were made longer than 64 KiB, its buffers would go back
    // by themselves and the check after the read would mean nothing.
    ASSERT_LT(text.size(), 64u * 1024u);
    EXPECT_EQ(json::decodeText<std::vector<std::int32_t>>(text).size(), 10000u);
    EXPECT_GE(json::detail::keptCapacity(), text.size());
    json::detail::releaseKeptParser();
    // What remains has to be small, but it need not be zero.
    EXPECT_LT(json::detail::keptCapacity(), 1024u);
    EXPECT_EQ(json::decodeText<std::vector<std::int32_t>>(text).size(), 10000u);
}

}  // namespace
}  // namespace tovlin
