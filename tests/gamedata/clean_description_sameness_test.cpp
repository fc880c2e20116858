// The one-pass clean-up against the step-by-step form it replaced (tag, entity and spacing
// regular expressions one after another), over every text of the real Data Dragon files and
// over generated texts made of the tricky pieces.
#include "gamedata/clean_description.h"

#include "support/fixtures.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace tovlin::gamedata {

namespace {

// QChar::isSpace also accepts the no-break space, so one at either end of a text is trimmed,
// although the pattern for blanks leaves it alone inside.
bool isWhite(QChar c) { return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029); }

// The order of the steps is part of the result. Line breaks are taken before the other tags, tags
// before entities, and spacing last, so that it also sees the spaces left by tags and decoded from
// entities. For example "50</font> damage .<br>More" becomes "50  damage .\nMore", then "50 damage
// .\nMore" and finally "50 damage.\nMore".
QString stepByStep(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    static const QRegularExpression entity(QStringLiteral("&(#[xX][0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    static const QRegularExpression aroundBreak(QStringLiteral(" *\\n *"));
    static const QRegularExpression beforePunctuation(QStringLiteral(" +([.,;:!])"));
    QString s = text;
    // Just these two spellings become a line break. "<BR>" and "<br />" fall to the tag pattern
    // below and become a space.
    s.replace(QLatin1String("<br>"), QLatin1String("\n"));
    s.replace(QLatin1String("<br/>"), QLatin1String("\n"));
    // A space, not nothing, so that words separated only by a tag do not run together. The spacing
    // steps remove the surplus.
    s.replace(tag, QStringLiteral(" "));
    QString decoded;
    qsizetype last = 0;
    // A single pass from left to right: decoded text is not scanned again, so "&amp;lt;" ends as
    // "&lt;". Since tags are already gone, "&lt;b&gt;" gives a literal "<b>" that stays.
    for (auto it = entity.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        decoded += QStringView(s).mid(last, m.capturedStart() - last);
        decoded += decodeEntity(m.capturedView());
        last = m.capturedEnd();
    }
    // The rest after the last entity; without any entity last is still 0 and this copies the whole
    // text.
    decoded += QStringView(s).mid(last);
    s = std::move(decoded);
    // Tabs must become spaces before the next step, whose pattern looks for spaces alone around a
    // line break.
    s.replace(blanks, QStringLiteral(" "));
    s.replace(aroundBreak, QStringLiteral("\n"));
    // The question mark is not in this set, so a space before it is kept.
    s.replace(beforePunctuation, QStringLiteral("\\1"));
    qsizetype begin = 0, end = s.size();
    while (begin < end && isWhite(s[begin])) ++begin;
    while (end > begin && isWhite(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}

// Gathers string values at any depth. Object keys, numbers, booleans and nulls are passed over.
void collectTexts(const QJsonValue& value, QStringList& out) {
    if (value.isString()) {
        out.push_back(value.toString());
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray()) collectTexts(v, out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) collectTexts(it.value(), out);
    }
}

// Adds to files without resetting it, so one counter can run over several folders. A file that
// cannot be opened is neither read nor counted.
QStringList textsUnder(const QString& folder, int& files) {
    QStringList texts;
    QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        // A document that failed to parse is not an array and gives an empty object here, so it
        // adds no texts.
        collectTexts(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), texts);
        ++files;
    }
    return texts;
}

}  // namespace

TEST(CleanDescriptionSameness, EveryTextOfTheRealFiles) {
    const QString folders[] = {
        test::sharedDataPath(QStringLiteral("ddragon-15.12.1-pt_BR")),
        test::sharedDataPath(QStringLiteral("captures/ddragon")),
        test::sharedDataPath(QStringLiteral("captures/cdragon")),
        test::fixturePath(QStringLiteral("gamedata")),
    };
    // These counters guard against a hollow pass: a missing folder yields no files and no error,
    // and the loop would then compare nothing.
    int files = 0, marked = 0;
    qsizetype compared = 0;
    for (const QString& folder : folders) {
        for (const QString& text : textsUnder(folder, files)) {
            // Stops at the first difference and prints the source text, as a list of thousands of
            // failures would be of little use.
            ASSERT_EQ(cleanDescription(text), stepByStep(text)) << text.toStdString();
            if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&'))) ++marked;
            ++compared;
        }
    }
    EXPECT_GE(files, 20);
    EXPECT_GT(marked, 2000);  // the descriptions with mark-up are among them
    EXPECT_GT(compared, 10000);
}

TEST(CleanDescriptionSameness, GeneratedTexts) {
    // Many pieces are fragments that take on a meaning when joined: "<br" and ">" form a line
    // break, and "&#", "4", "1", ";" form the entity of a closing parenthesis, while "&#x" in
    // front of the same digits gives "A". Whole entities, code points out of range and several
    // kinds of white space are mixed in.
    const QString pieces[] = {
        QStringLiteral("<br>"), QStringLiteral("<br/>"), QStringLiteral("<br />"), QStringLiteral("<BR>"),
        QStringLiteral("<br"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<>"),
        QStringLiteral("<b>"), QStringLiteral("</font>"), QStringLiteral("<font color='#FF0000'>"),
        QStringLiteral("&"), QStringLiteral("#"), QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("4"),
        QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("g"), QStringLiteral(";"), QStringLiteral("&#"),
        QStringLiteral("&#x"), QStringLiteral("&amp;"), QStringLiteral("&AMP;"), QStringLiteral("&lt;"),
        QStringLiteral("&gt;"), QStringLiteral("&nbsp;"), QStringLiteral("&quot;"), QStringLiteral("&#32;"),
        QStringLiteral("&#10;"), QStringLiteral("&#9;"), QStringLiteral("&#46;"), QStringLiteral("&#x1F600;"),
        QStringLiteral("&#xD800;"), QStringLiteral("&#0;"), QStringLiteral("&#1114112;"),
        QStringLiteral("&#99999999999;"), QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t"),
        QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("!"),
        QStringLiteral(":"), QStringLiteral("?"), QStringLiteral("Deals"), QString(QChar(0xE9)),
        QString(QChar(0xA0)), QString(QChar(0x2028)), QString::fromUtf8("\xF0\x9F\x98\x80"),
    };
    // A fixed seed, so a failing text comes up again on the next run with the same standard
    // library.
    std::mt19937 random(20251227);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    // Zero is included, so the empty text is tried as well.
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 40000; ++round) {
        QString text;
        for (int k = length(random); k > 0; --k) text += pieces[pick(random)];
        ASSERT_EQ(cleanDescription(text), stepByStep(text)) << text.toStdString();
    }
}

// Reading the UTF-8 bytes gives what reading the converted text gives, for the real texts and
// for generated bytes mixing mark-up, well-formed sequences of every length and broken ones
// (cut short, overlong, encoded surrogates, beyond U+10FFFF, noncharacters, a byte order mark),
// at every place of the blocks the reader takes at once.
TEST(CleanDescriptionSameness, Utf8AsTheConvertedText) {
    int files = 0;
    for (const QString& text : textsUnder(test::sharedDataPath(QStringLiteral("ddragon-15.12.1-pt_BR")), files)) {
        const QByteArray utf8 = text.toUtf8();
        // The string_view argument selects the overload that reads bytes, the QString on the next
        // line the one that reads UTF-16.
        ASSERT_EQ(cleanDescription(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
                  cleanDescription(text))
            << text.toStdString();
    }
    // An exact count, so that a folder that is absent or has changed does not go unnoticed.
    EXPECT_EQ(files, 4);

    // Broken pieces may also complete each other: "\xC3" followed by "\xBF" is a well-formed
    // sequence, and so is "\xE2\x80" followed by "\x80". Varying lengths in front shift each
    // sequence to different offsets within a block.
    const std::string pieces[] = {
        "<br>", "<br/>", "<b>", "</font>", "<", ">", "&amp;", "&#x1F600;", "&#233;", "&", " ", "\t", "\n", ".",
        "Deals", "magic damage", "\xC3\xA9", "\xE2\x80\xA8", "\xE2\x80\x94", "\xF0\x9F\x98\x80", "\xC2\xA0",
        "\xEF\xBB\xBF", "\xEF\xBF\xBE", "\xEF\xB7\x90", "\xC3", "\xE2\x80", "\xF0\x9F\x98", "\x80", "\xBF",
        "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF",
    };
    std::mt19937 random(20251229);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 40000; ++round) {
        std::string text;
        for (int k = length(random); k > 0; --k) text += pieces[pick(random)];
        // QString::fromUtf8 decides what broken bytes turn into, so the byte reader has to produce
        // the same replacements, in the same number, as well as the same clean-up.
        ASSERT_EQ(cleanDescription(std::string_view(text)),
                  cleanDescription(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))))
            << text;
    }
}

// The one place where the two differ: the regular expressions match nothing in a text that is
// not valid UTF-16, so the step-by-step form left such a text with its mark-up.
TEST(CleanDescriptionSameness, ALoneSurrogateDoesNotStopTheCleanUp) {
    // The text has no "<br>", because those replacements are plain string searches and would work
    // even beside a lone surrogate.
    const QString text = QStringLiteral("<b>x</b> &amp; y .") + QChar(0xD800);
    EXPECT_EQ(cleanDescription(text), QStringLiteral("x & y.") + QChar(0xD800));
    EXPECT_EQ(stepByStep(text), QStringLiteral("<b>x</b> &amp; y .") + QChar(0xD800));
}

}  // namespace tovlin::gamedata
