/*
 * Pins the clean-up of descriptions by worked examples, each a raw text and the exact result
 * expected: tags, line breaks, entities and spacing.
 */
#include "gamedata/clean_description.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata {

TEST(CleanDescription, Examples) {
    struct Case {
        const char* in;
        QString out;
    };
    // Entities without a usable character stay as written: a surrogate, zero, and 1114112, which
    // is 0x110000 and so one past the last code point. Entity names are case-sensitive, unlike the
    // x of a hexadecimal number. Text made only of tags and blanks ends up empty.
    const Case cases[] = {
        {"Deals <font color='#FF0000'>50</font> damage .<br>More text", QStringLiteral("Deals 50 damage.\nMore text")},
        {"a<br/>b", QStringLiteral("a\nb")},
        {"a<BR>b", QStringLiteral("a b")},
        {"a<br />b", QStringLiteral("a b")},
        {"&lt;b&gt;", QStringLiteral("<b>")},
        {"&#65;&#x41;&#X41;", QStringLiteral("AAA")},
        {"&#xD800;", QStringLiteral("&#xD800;")},
        {"&#1114112;", QStringLiteral("&#1114112;")},
        {"&AMP;", QStringLiteral("&AMP;")},
        {"&amp;&quot;&apos;", QStringLiteral("&\"'")},
        {"&#0;", QStringLiteral("&#0;")},
        {"&nbsp;x&nbsp;&nbsp;y&nbsp;", QStringLiteral("x") + QChar(0xA0) + QChar(0xA0) + QStringLiteral("y")},
        {"<i></i>  <b> </b>", QString()},
        {"one  \t two ,three ;  four!", QStringLiteral("one two,three; four!")},
        {"line  <br>  next", QStringLiteral("line\nnext")},
    };
    for (const auto& c : cases) EXPECT_EQ(cleanDescription(QString::fromUtf8(c.in)), c.out) << c.in;
}

}  // namespace tovlin::gamedata
