/*
 * Checks a formatter that fills printf-like patterns from a list of arguments, and the signature
 * that reduces a pattern to the arguments it asks for. A table pins the filling rules; separate
 * tests cover literal insertion and signatures.
 */
#include "foundation/l10n_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::L10n {
namespace {

struct Case {
    const char* pattern;
    std::vector<Arg> args;
    const char* want;
};

TEST(L10nFormat, Specifiers) {
    // Widths count the sign, so -7 in %04d is -007. The tie 3.25 becomes 3.2. Numbered specifiers
    // count from 1, an absent argument leaves nothing, and a percent sign that starts no specifier
    // stays.
    const std::vector<Case> cases = {
        {"%@ and %@", {QStringLiteral("a"), QStringLiteral("b")}, "a and b"},
        {"%d", {-1234567}, "-1234567"},
        {"%ld · %lld", {qint64(9000000000), 7}, "9000000000 · 7"},
        {"%d:%02d", {12, 5}, "12:05"},
        {"%02d", {123}, "123"},
        {"%04d", {-7}, "-007"},
        {"%.1f s", {3.25}, "3.2 s"},
        {"%.1f", {2}, "2.0"},
        {"%2$@ %1$@", {QStringLiteral("x"), QStringLiteral("y")}, "y x"},
        {"%3$d of %2$d", {1, 2, 3}, "3 of 2"},
        {"%5$@", {1, 2, 3, 4, QStringLiteral("five")}, "five"},
        {"%d%%", {42}, "42%"},
        {"50% or more, 10%-kal", {}, "50% or more, 10%-kal"},
        {"trailing %", {}, "trailing %"},
        {"%@ missing %@", {QStringLiteral("one")}, "one missing "},
        {"%d as text %@", {QStringLiteral("7"), 8}, "7 as text 8"},
        {"", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(QString::fromUtf8(c.pattern), std::span<const Arg>(c.args)), QString::fromUtf8(c.want))
            << c.pattern;
}

TEST(L10nFormat, ArgumentsAreNeverReadAsSpecifiers) {
    EXPECT_EQ(format(u"Pick %@ (%d)", {QStringLiteral("Na%dme %@"), 3}), QStringLiteral("Pick Na%dme %@ (3)"));
}

TEST(L10nFormat, Signatures) {
    EXPECT_EQ(placeholderSignature(u"plain 50% text"), QString());
    EXPECT_EQ(placeholderSignature(u"%d won · %d lost"), QStringLiteral("1d 2d"));
    // Entries are ordered by argument number, not by place in the text, and widths and precision
    // are dropped: %02d as second argument is just 2d.
    EXPECT_EQ(placeholderSignature(u"%1$@: %3$d meccsből %2$d."), QStringLiteral("1@ 2d 3d"));
    EXPECT_EQ(placeholderSignature(u"game time %d:%02d"), QStringLiteral("1d 2d"));
    EXPECT_EQ(placeholderSignature(u"Downloading… %d%%"), QStringLiteral("1d"));
    EXPECT_EQ(placeholderSignature(u"%.1f"), QStringLiteral("1f"));
}

}  // namespace
}  // namespace tovlin::L10n
