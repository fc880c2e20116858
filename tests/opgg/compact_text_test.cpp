/*
 * Tests the reader for OP.GG's compact replies, in which class lines name the fields and a body
 * line holds the values. read separates the two, split cuts values at top-level commas, and record
 * pairs them with the names by position. The value readers then turn a raw token into a text, an
 * integer or a list, or into nothing when it does not fit.
 */
#include "opgg/compact_text.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::opgg::compact {
namespace {

using tovlin::test::q;

TEST(CompactText, HeadersAndTheLastBodyLine) {
    // Field names lose their surrounding blanks and empty ones are dropped, so four commas' worth
    // of text yields three fields. Of the two body lines the last one wins.
    const Reply r = read(q("class Summoner: game_name , tagline,,level\r\nclass Odd : x\nclass NoColon\n\nS(\"a\",\"b\",3)\nS(\"c\",\"d\",4)"));
    ASSERT_EQ(r.classes.count(q("Summoner")), 1u);
    EXPECT_EQ(r.classes.at(q("Summoner")), (QStringList{q("game_name"), q("tagline"), q("level")}));
    EXPECT_EQ(r.classes.count(q("Odd ")), 1u);  // the blank before the colon is part of the name
    EXPECT_EQ(r.body, q("S(\"c\",\"d\",4)"));
    EXPECT_FALSE(record(q("Odd(1)"), r.classes));
    const Reply empty = read(q("class Empty:\nEmpty()"));
    EXPECT_TRUE(empty.classes.at(q("Empty")).isEmpty());
    EXPECT_FALSE(record(empty.body, empty.classes));  // one empty value against no fields
}

TEST(CompactText, SplitKeepsQuotedTextsListsAndRecordsWhole) {
    EXPECT_EQ(split(u"12,\"a,b\",[1,2],R(3,4)"), (QStringList{q("12"), q("\"a,b\""), q("[1,2]"), q("R(3,4)")}));
    // The escaped quote does not end the text, so the comma and bracket behind it are still
    // inside.
    EXPECT_EQ(split(u"\"x\\\",)\",2"), (QStringList{q("\"x\\\",)\""), q("2")}));
    // Empty input gives one empty value, not none, which is why Empty() above fails to match a
    // header without fields.
    EXPECT_EQ(split(u""), QStringList{QString()});
    EXPECT_EQ(split(u"1,"), (QStringList{q("1"), QString()}));
    EXPECT_EQ(split(u"(],1"), (QStringList{q("(]"), q("1")}));  // either bracket closes a level
}

TEST(CompactText, RecordsMatchTheirHeaderByPosition) {
    const Classes classes = {{q("P"), {q("a"), q("b"), q("a")}}};
    const auto r = record(q("P(1,[2,3],9)"), classes);
    ASSERT_TRUE(r);
    EXPECT_EQ(field(r, q("a")), q("1"));  // a repeated name keeps its first value
    EXPECT_EQ(list(field(r, q("b"))), (QStringList{q("2"), q("3")}));
    // Two or four values against three names give no record at all, since pairing by position
    // would assign them wrongly.
    EXPECT_FALSE(record(q("P(1,2)"), classes));
    EXPECT_FALSE(record(q("P(1,2,3,4)"), classes));
    EXPECT_FALSE(record(q("Q(1,2,3)"), classes));
    EXPECT_FALSE(record(std::nullopt, classes));
}

TEST(CompactText, ValueReaders) {
    // An escaped quote is resolved, but the backslash and n remain two characters.
    EXPECT_EQ(string(q("\"say \\\"hi\\\" \\n\"")), q("say \"hi\" \\n"));
    EXPECT_EQ(string(q("\"\"")), QString());
    // A lone quote cannot both open and close a text.
    EXPECT_FALSE(string(q("\"")));
    EXPECT_FALSE(string(q("null")));
    EXPECT_EQ(integer(q("42")), 42);
    EXPECT_EQ(integer(q("-7")), -7);
    // The whole token must be an integer within 64 bits: a leading blank, a fraction, twenty nines
    // or a word give nothing.
    EXPECT_FALSE(integer(q(" 42")));
    EXPECT_FALSE(integer(q("42.0")));
    EXPECT_FALSE(integer(q("99999999999999999999")));
    EXPECT_FALSE(integer(q("true")));
    EXPECT_TRUE(list(q("[]")).isEmpty());
    // One level is unwrapped; inner lists stay raw text that can be passed to list again.
    EXPECT_EQ(list(q("[[1,2],[3]]")), (QStringList{q("[1,2]"), q("[3]")}));
    EXPECT_EQ(list(q("[5]")), QStringList{q("5")});
}

}  // namespace
}  // namespace tovlin::opgg::compact
