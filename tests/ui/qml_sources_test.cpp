// Rules the views' sources keep: no width is compared with a number of its own (the layout
// singletons hold every breakpoint), no host part is guarded against being absent (the host
// gives every part as a record and says which are there), and every hover help is the help
// tip piece.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace tovlin::ui {
namespace {

// Every QML file's lines without their comments, with the file's name before each.
QStringList codeLines() {
    QStringList lines;
    QDirIterator it(QStringLiteral(TOVLIN_QML_SOURCES), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << path.toStdString();
            continue;
        }
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        int number = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            ++number;
            const qsizetype comment = line.indexOf(QStringLiteral("//"));
            const QString code = comment < 0 ? line : line.left(comment);
            if (!code.trimmed().isEmpty()) lines.push_back(name + QLatin1Char(':') + QString::number(number) + QStringLiteral(": ") + code);
        }
    }
    return lines;
}

TEST(QmlSources, NoWidthIsComparedWithANumberOfItsOwn) {
    const QRegularExpression compared(QStringLiteral(
        R"((\w*[Ww]idth\w*\s*(<=|>=|<|>)\s*\d{3,})|(\d{3,}\s*(<=|>=|<|>)\s*[\w.]*[Ww]idth))"));
    const QStringList lines = codeLines();
    ASSERT_GT(lines.size(), 1000);
    for (const QString& line : lines) EXPECT_FALSE(line.contains(compared)) << line.toStdString();
}

TEST(QmlSources, NoHostPartIsGuardedAgainstBeingAbsent) {
    const QString parts = QStringLiteral("(shell|lobby|draft|build|game|settings|profile|champions|home|summary|coach)\\b");
    const QRegularExpression guards(QStringLiteral(R"(\bhost\s*&&\s*[\w.]*\bhost\.%1|\bhost\.%1\s*(\?|\|\|)|\bhost\s*\?\s*\(?[\w.]*\bhost\.%1)")
                                        .arg(parts));
    ASSERT_TRUE(guards.isValid()) << guards.errorString().toStdString();
    EXPECT_TRUE(QStringLiteral("x: host && host.coach ? host.coach : ({})").contains(guards));
    EXPECT_TRUE(QStringLiteral("x: area.host ? (area.host.settings || ({})) : ({})").contains(guards));
    for (const QString& line : codeLines()) EXPECT_FALSE(line.contains(guards)) << line.toStdString();
}

// The hover help is the help tip piece, whose text is plain: no attached tip (the style's
// shared one takes Qt's automatic format) and no tip of its own elsewhere. What each text and
// control draws is the screens' walk's to check.
TEST(QmlSources, EveryHoverHelpIsTheHelpTip) {
    const QRegularExpression tip(QStringLiteral(R"(\bToolTip\s*(\.\s*\w+|\{))"));
    const QStringList lines = codeLines();
    ASSERT_GT(lines.size(), 1000);
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("HelpTip.qml:"))) {
            EXPECT_FALSE(line.contains(tip)) << line.toStdString();
        }
    }
}

}  // namespace
}  // namespace tovlin::ui
