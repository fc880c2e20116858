// What the tools print: control characters escaped, every other character unchanged.
#include "app/diagnostic_tools.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

TEST(TerminalText, ControlCharactersAreEscaped) {
    struct Case {
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("ChampSelect"), QStringLiteral("ChampSelect")},
        {QStringLiteral("Árvíztűrő tükörfúrógép · 日本語 😀"), QStringLiteral("Árvíztűrő tükörfúrógép · 日本語 😀")},
        {QStringLiteral("two\nlines\tand a tab"), QStringLiteral("two\nlines\tand a tab")},
        {QString(QChar(0)) + QStringLiteral("x"), QStringLiteral("\\u0000x")},
        {QStringLiteral("\x1b[2J\x1b]0;title\x07"), QStringLiteral("\\u001B[2J\\u001B]0;title\\u0007")},
        {QStringLiteral("a\rb\x7f"), QStringLiteral("a\\u000Db\\u007F")},
        {QStringLiteral("c1 \u009b31m"), QStringLiteral("c1 \\u009B31m")},
        {QStringLiteral("a backslash \\u0000 stays"), QStringLiteral("a backslash \\u0000 stays")},
    };
    for (const auto& c : cases) EXPECT_EQ(terminalText(c.text), c.shown) << c.text.toStdString();
}

}  // namespace
}  // namespace tovlin::app
