// The symbol table: every symbol name the views use has a glyph, and the glyph is in the
// installed icon font.
#include "ui/icon_table.h"

#include "support/qt_print.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::ui {
namespace {

const QString fontFile = QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

// The code points of the font file, from fontconfig's reading of its character map.
std::vector<std::pair<char32_t, char32_t>> fontRanges() {
    // The newline in the format splits fc-query's answer into two lines, the family first and the
    // character map second. Each failure returns an empty list, which the caller takes as its one
    // sign that nothing usable was read.
    QProcess query;
    query.start(QStandardPaths::findExecutable(QStringLiteral("fc-query")),
                {QStringLiteral("--format=%{family}\n%{charset}"), fontFile});
    // False also when the program could not start, so a missing tool, like one still running after
    // ten seconds, gives an empty list.
    if (!query.waitForFinished(10'000)) return {};
    const QStringList lines = QString::fromUtf8(query.readAllStandardOutput()).split(QLatin1Char('\n'));
    // A font of another family is refused even if it has a character map, because its code points
    // would prove nothing about the table's glyphs.
    if (lines.size() < 2 || lines[0] != IconTable::family()) return {};
    std::vector<std::pair<char32_t, char32_t>> ranges;
    // The map is hexadecimal ranges parted by spaces, where a lone code point has no dash: "20-7e
    // a0" becomes (0x20, 0x7e) and (0xa0, 0xa0).
    for (const QString& part : lines[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        const char32_t first = ends[0].toUInt(nullptr, 16);
        ranges.emplace_back(first, ends.size() > 1 ? char32_t(ends[1].toUInt(nullptr, 16)) : first);
    }
    return ranges;
}

TEST(IconTable, EverySymbolTheViewsUseHasAGlyph) {
    const char* used[] = {"checkmark", "link", "pin", "pin.fill", "dot.radiowaves.left.and.right", "person.crop.circle",
                          "sparkles", "gearshape", "externaldrive.badge.exclamationmark", "xmark.circle.fill",
                          "chevron.right", "chevron.left", "chevron.down", "sparkle", "info.circle", "play.fill",
                          "magnifyingglass", "exclamationmark.triangle.fill", "trash", "xmark", "circle", "circle.fill",
                          "flame.fill", "crown.fill", "eye.fill", "ant.fill", "bolt.fill", "arrow.up", "arrow.down",
                          "scope", "xmark.circle", "hand.raised", "flame", "lizard", "crown", "eye", "building.columns",
                          "film", "archivebox", "arrow.turn.down.right", "flag.checkered", "clock", "eye.slash", "target",
                          "pause.fill", "play.rectangle.fill", "arrow.down.circle", "scissors",
                          "arrow.up.left.and.arrow.down.right", "arrow.down.right.and.arrow.up.left"};
    // The size counts UTF-16 units, so 1 rules out an unknown name (empty) and also a code point
    // above 0xffff, which would take two units.
    for (const char* symbol : used) EXPECT_EQ(IconTable::glyph(QString::fromUtf8(symbol)).size(), 1) << symbol;
    EXPECT_TRUE(IconTable::glyph(QStringLiteral("no.such.symbol")).isEmpty());
    EXPECT_TRUE(IconTable::glyph(QStringLiteral("Checkmark")).isEmpty()) << "names match exactly";
    EXPECT_EQ(IconTable::glyph(QStringLiteral("checkmark")), QString(QChar(0xe5ca)));

    std::set<std::string> names;
    // The insert reports false for a name already in the set, so a symbol listed in two rows fails
    // here.
    for (const SymbolGlyph& row : IconTable::rows()) EXPECT_TRUE(names.insert(row.symbol).second) << row.symbol;
}

TEST(IconTable, EveryGlyphIsInTheInstalledFont) {
    // A machine without the font or the tool skips the test; once both are there, an empty reading
    // is a failure.
    if (!QFile::exists(fontFile) || QStandardPaths::findExecutable(QStringLiteral("fc-query")).isEmpty())
        GTEST_SKIP() << "the icon font (fonts-material-design-icons-iconfont) or fontconfig is not installed";
    const auto ranges = fontRanges();
    ASSERT_FALSE(ranges.empty()) << "the font's family is not " << IconTable::family().toStdString();
    for (const SymbolGlyph& row : IconTable::rows()) {
        bool found = false;
        // Both ends of a range belong to it.
        for (const auto& [first, last] : ranges) found = found || (row.codepoint >= first && row.codepoint <= last);
        EXPECT_TRUE(found) << row.symbol << " → " << row.icon;
    }
}

}  // namespace
}  // namespace tovlin::ui
