/*
 * Checks property lists in both forms: XML written by toXml and read by fromXml, and binary read
 * by parse. The round trip compares a value with itself after writing and reading, while
 * hand-written XML and hand-built bytes supply layouts and damage of their own. Refused input
 * gives an empty result and, if the caller passed a string for it, an error text, so a result is
 * tested before its contents are used. Nesting and repeated references are bounded, so bad input
 * can neither exhaust the stack nor keep the reader busy without end.
 */
#include "foundation/property_list.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tovlin::plist {
namespace {

// The body goes in unchanged, so a test can pass a malformed one inside a correct header and root.
// As a C string it ends at its first nul.
QByteArray wrap(const char* body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">") + body + "</plist>";
}

TEST(PropertyList, EveryTypeRoundTripsAndKeepsIntegersRealsAndBooleansApart) {
    // The integer is -(2^53 + 1), which a double cannot hold, so a detour through one would change
    // it. The text carries "\r\n", which an XML parser turns into "\n" unless the "\r" is written
    // as a character reference. The data is 20 bytes long: 17 of text, a nul, 0xFF and the
    // literal's own closing nul.
    const Dict all = {
        {QStringLiteral("flag"), Value(true)},
        {QStringLiteral("off"), Value(false)},
        {QStringLiteral("int"), Value(std::int64_t{-9007199254740993})},
        {QStringLiteral("whole"), Value(1.0)},
        {QStringLiteral("real"), Value(0.94)},
        {QStringLiteral("text"), Value(QStringLiteral("a < b & \"c\" ≥ ő\nline\r\nend"))},
        {QStringLiteral("empty"), Value(QString())},
        {QStringLiteral("data"), Value(QByteArray("{\"area\":\"vision\"}\0\xff", 20))},
        {QStringLiteral("date"), Value(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC))},
        {QStringLiteral("list"), Value(Array{Value(1), Value(QStringLiteral("x")), Value(Array{})})},
        {QStringLiteral("nested"), Value(Dict{{QStringLiteral("k"), Value(Dict{})}})},
    };
    const QByteArray xml = toXml(Value(all));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<plist version=\"1.0\">"));
    // A whole real is written without a fraction, so the tag alone keeps it apart from an integer.
    EXPECT_TRUE(xml.contains("<real>1</real>"));
    EXPECT_TRUE(xml.contains("<real>0.94</real>"));
    EXPECT_TRUE(xml.contains("<date>2026-01-02T03:04:05Z</date>"));

    QString error;
    const auto back = fromXml(xml, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_TRUE(*back == Value(all));
    // The kinds are checked on their own as well, so the test does not rely on == to tell 1.0 from
    // 1.
    EXPECT_TRUE(back->dict()->at(QStringLiteral("whole")).isReal());
    EXPECT_TRUE(back->dict()->at(QStringLiteral("int")).isInteger());
    EXPECT_TRUE(back->dict()->at(QStringLiteral("flag")).isBool());
}

TEST(PropertyList, ReadsHandWrittenFilesWithWhitespaceAndSpecialReals) {
    // Whitespace inside <data> and around an integer is ignored, <string/> is an empty text rather
    // than a missing value, and of two equal keys the later one wins.
    const auto v = fromXml(wrap(R"(
  <dict>
    <key>data</key>
    <data>
      eyJ0YXJnZXQiOjYw
      fQ==
    </data>
    <key>n</key><integer> 42 </integer>
    <key>nan</key><real>nan</real>
    <key>inf</key><real>-infinity</real>
    <key>s</key><string/>
    <key>dup</key><integer>1</integer>
    <key>dup</key><integer>2</integer>
  </dict>)"));
    ASSERT_TRUE(v && v->dict());
    const Dict& d = *v->dict();
    EXPECT_EQ(*d.at(QStringLiteral("data")).data(), QByteArray("{\"target\":60}"));
    EXPECT_EQ(d.at(QStringLiteral("n")).toInteger(), 42);
    // NaN equals nothing, itself included, so it needs isnan rather than a comparison.
    EXPECT_TRUE(std::isnan(*d.at(QStringLiteral("nan")).toDouble()));
    EXPECT_EQ(d.at(QStringLiteral("inf")).toDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*d.at(QStringLiteral("s")).string(), QString());
    EXPECT_EQ(d.at(QStringLiteral("dup")).toInteger(), 2);
}

TEST(PropertyList, MalformedInputIsRefusedWithoutACrash) {
    // From the third entry on, header and root are correct and the refusal must come from the
    // body. The long row of nines lies beyond the 64-bit maximum of 9223372036854775807, and the
    // last entry is a root holding no value.
    const std::vector<QByteArray> bad = {
        "",
        "not xml at all",
        wrap("<dict><key>a</key><true/>"),                        // cut off
        wrap("<dict><key>a</key></dict>"),                        // key without value
        wrap("<dict><true/></dict>"),                             // value without key
        wrap("<integer>12x</integer>"),
        wrap("<integer>99999999999999999999</integer>"),
        wrap("<real>fast</real>"),
        wrap("<data>!!!</data>"),
        wrap("<date>yesterday</date>"),
        wrap("<true>yes</true>"),
        wrap("<set/>"),
        wrap("<string>a</string><string>b</string>"),
        wrap("<dict><key><b/></key><true/></dict>"),
        wrap(""),
    };
    for (const QByteArray& bytes : bad) {
        QString error;
        EXPECT_FALSE(fromXml(bytes, &error)) << bytes.constData();
        // Being refused is not enough; each case must also say why.
        EXPECT_FALSE(error.isEmpty()) << bytes.constData();
    }
    // Deep nesting is refused instead of exhausting the stack.
    QByteArray deep = QByteArray("<array>").repeated(100000) + QByteArray("</array>").repeated(100000);
    EXPECT_FALSE(fromXml(wrap(deep.constData())));
    // Two hundred levels are still read, so the bound lies somewhere between this and the 100000
    // above.
    QByteArray fine = QByteArray("<array>").repeated(200) + QByteArray("</array>").repeated(200);
    EXPECT_TRUE(fromXml(wrap(fine.constData())));
}

TEST(PropertyList, TextThatXmlCannotCarryIsReplacedSoTheFileStaysReadable) {
    // XML 1.0 does not allow U+0001, and U+D800 is half of a surrogate pair with no character of
    // its own. Each is replaced by one U+FFFD, so the text keeps its length.
    QString text = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0xD800) + QStringLiteral("c");
    const auto back = fromXml(toXml(Value(Dict{{QStringLiteral("k\x02"), Value(text)}})));
    ASSERT_TRUE(back);
    const QString fffd(QChar::ReplacementCharacter);
    const auto& d = *back->dict();
    // Keys go through the same replacement as values: the U+0002 after the k comes back as U+FFFD.
    ASSERT_EQ(d.count(QStringLiteral("k") + fffd), 1u);
    EXPECT_EQ(*d.begin()->second.string(), QStringLiteral("a") + fffd + QStringLiteral("b") + fffd + QStringLiteral("c"));
}

TEST(PropertyList, NumberReadersAcceptOnlyTheirKinds) {
    EXPECT_EQ(Value(50.0).toInteger(), 50);
    // A real reads as an integer only if nothing is lost: 50.0 does, 50.5 has a fraction, and
    // 9.3e18 is above the largest 64-bit integer, about 9.22e18.
    EXPECT_FALSE(Value(50.5).toInteger());
    EXPECT_FALSE(Value(9.3e18).toInteger());
    EXPECT_EQ(Value(3).toDouble(), 3.0);
    // Booleans, numbers and texts do not stand in for each other, even where the content would
    // suggest it.
    EXPECT_FALSE(Value(true).toInteger());
    EXPECT_FALSE(Value(1).toBool());
    EXPECT_FALSE(Value(QStringLiteral("1")).toDouble());
}

}  // namespace
}  // namespace tovlin::plist

namespace tovlin::plist {
namespace {

// A binary list of objects; each object's bytes, with one-byte offsets and references.
QByteArray binaryOf(const std::vector<QByteArray>& objects, unsigned top = 0) {
    // The layout is an 8-byte header, the objects back to back, the offset table and a 32-byte
    // trailer. One-byte offsets mean that header and objects together must stay below 256 bytes.
    // Objects of 3 and 2 bytes, for example, start at 8 and 11, and the table follows at 13.
    QByteArray out("bplist00");
    QByteArray table;
    for (const QByteArray& o : objects) {
        // Taken before the object is appended, so that it is the object's first byte.
        table.append(static_cast<char>(out.size()));
        out += o;
    }
    const auto tableOffset = static_cast<unsigned char>(out.size());
    out += table;
    QByteArray trailer(32, '\0');
    // Bytes 6 and 7 give the width of an offset and of a reference. After them come three 8-byte
    // big-endian numbers, the object count, the top object and the table's position, of which only
    // the lowest byte is set here.
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = static_cast<char>(objects.size());
    trailer[23] = static_cast<char>(top);
    trailer[31] = static_cast<char>(tableOffset);
    return out + trailer;
}

TEST(PropertyListBinary, ReadsAWrittenBinaryList) {
    const QByteArray bytes = test::fixture(QStringLiteral("foundation/mirror.bplist"));
    QString error;
    const auto v = parse(bytes, &error);
    ASSERT_TRUE(v && v->dict()) << error.toStdString();
    const Dict& d = *v->dict();
    EXPECT_EQ(*d.at(QStringLiteral("language")).string(), QStringLiteral("hu"));
    EXPECT_TRUE(d.at(QStringLiteral("banList")) == Value(Array{Value(103), Value(238)}));
    EXPECT_EQ(d.at(QStringLiteral("cardScale")).toDouble(), 1.25);
    EXPECT_TRUE(d.at(QStringLiteral("cardScale")).isReal());
    EXPECT_TRUE(d.at(QStringLiteral("autoApply")) == Value(true));
    EXPECT_TRUE(d.at(QStringLiteral("optRunes")) == Value(false));
    EXPECT_EQ(*d.at(QStringLiteral("notes")).dict()->at(QStringLiteral("103-238")).string(),
              QStringLiteral("Ne menj be korán"));
    EXPECT_EQ(*d.at(QStringLiteral("challenge")).data(), QByteArray(R"({"area":"vision","start":123,"target":60})"));
    EXPECT_EQ(d.at(QStringLiteral("recordLimitGB")).toInteger(), 300);
    // Beyond 2^53 in size, so it comes back exact only if it is never turned into a double.
    EXPECT_EQ(d.at(QStringLiteral("big")).toInteger(), -9007199254740993);
    EXPECT_EQ(*d.at(QStringLiteral("when")).date(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // Ten of the twelve entries are looked at above; the count covers the other two.
    EXPECT_EQ(d.size(), 12u);
}

TEST(PropertyListBinary, DamagedBytesAreRefusedWithoutACrash) {
    const QByteArray bytes = test::fixture(QStringLiteral("foundation/mirror.bplist"));
    // The trailer is located from the end of the data, so any cut, even of one byte, makes other
    // bytes take its place.
    for (qsizetype n = 0; n < bytes.size(); ++n) EXPECT_FALSE(parse(bytes.left(n))) << n;
    // Every single changed byte either still parses or is refused; none crashes.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        for (const char c : {'\x00', '\x7f', '\xff'}) {
            // A fresh copy each time, so that only one byte differs from the good list.
            QByteArray changed = bytes;
            changed[i] = c;
            (void)parse(changed);
        }
    }
    // An array holding itself, and references shared so often that walking them would never end.
    QString error;
    // 0xA1 is an array of one element, and its reference 0 points back to the array itself.
    EXPECT_FALSE(parse(binaryOf({QByteArray("\xA1\x00", 2)}), &error));
    EXPECT_FALSE(error.isEmpty());
    std::vector<QByteArray> chain;
    // Each array refers twice to the next object, and the last object is the integer 1. Only 61
    // small objects, yet following every reference would reach that integer 2^60 times.
    for (char i = 1; i <= 60; ++i) chain.push_back(QByteArray("\xA2") + i + i);
    chain.push_back(QByteArray("\x10\x01", 2));
    EXPECT_FALSE(parse(binaryOf(chain)));
    // Sharing as such is allowed: one integer used twice in an array is read normally.
    EXPECT_TRUE(parse(binaryOf({QByteArray("\xA2\x01\x01"), QByteArray("\x10\x01", 2)})));
}

}  // namespace
}  // namespace tovlin::plist
