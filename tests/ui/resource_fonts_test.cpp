// The fonts shipped in the resources: each is registered under its family, and the symbols'
// font is drawn from the shipped file, not from the system's packed copy of the same family
// (whose unpacking rewrites tables, the "head" table's flags among them).
#include "ui/qml_setup.h"
#include "ui/icon_table.h"
#include "ui/resource_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cstring>

namespace tovlin::ui {
namespace {

const QString iconFont = QStringLiteral(":/tovlin/fonts/MaterialIcons-Regular.ttf");

// Table `tag` of the font file `data` (big-endian table directory), empty when absent.
QByteArray tableOf(const QByteArray& data, const char* tag) {
    const auto u16 = [&](qsizetype at) { return (quint8(data[at]) << 8) | quint8(data[at + 1]); };
    const auto u32 = [&](qsizetype at) { return (quint32(u16(at)) << 16) | quint32(u16(at + 2)); };
    if (data.size() < 12) return {};
    const int tables = u16(4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= data.size(); ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (std::memcmp(data.constData() + entry, tag, 4) == 0) return data.mid(u32(entry + 8), u32(entry + 12));
    }
    return {};
}

TEST(ResourceFonts, MissingOrNoFontIsRefused) {
    EXPECT_EQ(addResourceFont(QStringLiteral(":/tovlin/fonts/no-such-font.ttf")), -1);
    EXPECT_EQ(addResourceFont(QStringLiteral(":/qt-project.org/imports/Tovlin/MainWindow.qml")), -1);
}

TEST(ResourceFonts, ShippedFontsAreRegisteredUnderTheirFamilies) {
    registerQmlTypes();
    const int product = addResourceFont(QStringLiteral(":/tovlin/fonts/BricolageGrotesque-ExtraBold.ttf"));
    ASSERT_GE(product, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(product), QStringList{QStringLiteral("Bricolage Grotesque ExtraBold")});
    if (!QFile::exists(iconFont)) GTEST_SKIP() << "built without the symbols' font file";
    const int icons = addResourceFont(iconFont);
    ASSERT_GE(icons, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(icons), QStringList{IconTable::family()});
}

TEST(ResourceFonts, SymbolsAreDrawnFromTheShippedFile) {
    registerQmlTypes();
    if (!QFile::exists(iconFont)) GTEST_SKIP() << "built without the symbols' font file";
    QFile file(iconFont);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray shipped = file.readAll();
    QFont font(IconTable::family());
    font.setPixelSize(12);
    const QRawFont drawn = QRawFont::fromFont(font);
    ASSERT_TRUE(drawn.isValid());
    EXPECT_EQ(drawn.familyName(), IconTable::family());
    EXPECT_TRUE(drawn.supportsCharacter(QChar(0xe5ca)));
    for (const char* tag : {"head", "glyf", "cmap"}) {
        const QByteArray table = tableOf(shipped, tag);
        ASSERT_FALSE(table.isEmpty()) << tag;
        EXPECT_TRUE(drawn.fontTable(tag) == table) << tag << " differs from the shipped file's";
    }
}

}  // namespace
}  // namespace tovlin::ui
