/*
 * Checks parseRiotId, which turns typed text of the form name#tag and a region into a RiotId or
 * into nothing. The first test compares whole results, so the split, the trimming and the region
 * all count. The second asks mostly whether a text is read at all, right at the edges of the
 * length limits.
 */
#include "model/riot_id.h"

#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::model {
namespace {

using tovlin::test::q;

TEST(RiotIdText, SplitAtTheFirstHashWithTheLimitsAndTheRegionList) {
    struct Case {
        const char* text;
        const char* region;
        std::optional<RiotId> id;
    };
    // A name may have 16 characters and a tag 5. Only the first hash splits, so "a#b#c" gives the
    // tag "b#c". The region has to be written as listed: "euw" is refused.
    const std::vector<Case> cases = {
        {"Name#TAG", "EUNE", RiotId{q("Name"), q("TAG"), q("EUNE")}},
        {" Name # TAG ", "EUW", RiotId{q("Name"), q("TAG"), q("EUW")}},
        {"a#b#c", "NA", RiotId{q("a"), q("b#c"), q("NA")}},
        {"Name#TAG", "euw", std::nullopt},
        {"Name#TAG", "XX", std::nullopt},
        {"NameTAG", "EUW", std::nullopt},
        {"#TAG", "EUW", std::nullopt},
        {"Name# ", "EUW", std::nullopt},
        {"Sixteen_letters_#TAG", "EUW", RiotId{q("Sixteen_letters_"), q("TAG"), q("EUW")}},
        {"Seventeen_letters#TAG", "EUW", std::nullopt},
        {"Name#TAG12", "EUW", RiotId{q("Name"), q("TAG12"), q("EUW")}},
        {"Name#TAG123", "EUW", std::nullopt},
        {"Na\nme#TAG", "EUW", std::nullopt},
        {"Na\u200Eme#TAG", "EUW", std::nullopt},
        {"Árvíztűrő#HU1", "EUNE", RiotId{q("Árvíztűrő"), q("HU1"), q("EUNE")}},
    };
    for (const auto& k : cases) EXPECT_EQ(parseRiotId(q(k.text), q(k.region)), k.id) << k.text;
}

// Characters are what the reader sees (graphemes), scalars are code points: a flag is one
// character of two scalars, an accented letter written with a combining mark likewise.
TEST(RiotIdText, CharactersAndScalarsOfEmojiCombiningMarksAndHungarian) {
    const QString flag = QString::fromUtf8("\U0001F1ED\U0001F1FA");
    const QString smile = QString::fromUtf8("\U0001F600");
    const QString accented = QStringLiteral("e\u0301");
    struct Case {
        const char* name;
        QString text;
        bool read;
    };
    // Characters and scalars are limited separately. Sixteen flags make 32 scalars and pass, while
    // one letter with 32 marks has 33 and fails. The tag of 12 scalars has only five characters, 4
    // x 2 + 4 scalars, so the character limit is not what refuses it; five flags, with 10, pass.
    const std::vector<Case> cases = {
        {"16 emoji", smile.repeated(16) + QStringLiteral("#TAG"), true},
        {"17 emoji", smile.repeated(17) + QStringLiteral("#TAG"), false},
        {"16 flags: 32 scalars", flag.repeated(16) + QStringLiteral("#TAG"), true},
        {"a joined family holds a zero-width joiner", QString::fromUtf8("\U0001F468\u200D\U0001F469#TAG"), false},
        {"16 letters with combining marks", accented.repeated(16) + QStringLiteral("#TAG"), true},
        {"17 letters with combining marks", accented.repeated(17) + QStringLiteral("#TAG"), false},
        {"one letter of 33 scalars", QStringLiteral("e") + QString(QChar(0x0301)).repeated(32) + QStringLiteral("#TAG"), false},
        {"16 Hungarian letters", QString::fromUtf8("\u0151\u0171").repeated(8) + QStringLiteral("#HU1"), true},
        {"17 Hungarian letters", QString::fromUtf8("\u0151\u0171").repeated(8) + QString::fromUtf8("\u0150#HU1"), false},
        {"a tag of five flags", QStringLiteral("Name#") + flag.repeated(5), true},
        {"a tag of six flags", QStringLiteral("Name#") + flag.repeated(6), false},
        {"a tag of 12 scalars", QStringLiteral("Name#") + accented.repeated(4) + QStringLiteral("e\u0301\u0301\u0301"), false},
        {"a tab at the end", QStringLiteral("Name#TAG\t"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(parseRiotId(c.text, q("EUW")).has_value(), c.read) << c.name;
    // Spaces go at both ends and beside the hash, and the tag may equal the region.
    EXPECT_EQ(parseRiotId(QString::fromUtf8("  \u0150r\u0171r #EUW "), q("EUW")),
              (RiotId{QString::fromUtf8("\u0150r\u0171r"), q("EUW"), q("EUW")}));
}

}  // namespace
}  // namespace tovlin::model
