/*
 * Checks that text able to reorder its surroundings is wrapped in an isolate, and that lists are
 * joined from such pieces. The helper shown turns readable patterns into the real control
 * characters, for the input and the expectation alike. Plain left-to-right text passes through
 * unchanged, so a wrapped result means the piece held a control or a right-to-left letter.
 */
#include "foundation/bidi_isolation.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovlin {
namespace {

// FSI and PDI as the expectations write them: "[" and "]"; the controls by their short names.
QString shown(const char* text) {
    // Both "]" and {PDI} become U+2069: the two spellings only tell the reader which mark is the
    // wrapper's and which is the piece's. A literal square bracket cannot be used in a case.
    QString out = QString::fromUtf8(text);
    out.replace(QLatin1Char('['), QChar(0x2068)).replace(QLatin1Char(']'), QChar(0x2069));
    out.replace(QStringLiteral("{RLO}"), QChar(0x202E)).replace(QStringLiteral("{RLE}"), QChar(0x202B));
    out.replace(QStringLiteral("{RLI}"), QChar(0x2067)).replace(QStringLiteral("{PDF}"), QChar(0x202C));
    out.replace(QStringLiteral("{PDI}"), QChar(0x2069));
    return out;
}

TEST(BidiIsolation, IsolatesWhatCanReorderAndBalancesIt) {
    struct Case {
        const char* name;
        const char* piece;
        const char* isolated;
    };
    // What a piece leaves open is closed inside the outer isolate, so "gen{RLO}" gains its {PDF}
    // before the "]". A {PDI} without an opener has to go, because it would end the outer isolate
    // early and let a following {RLO} reach the text behind the piece.
    const std::vector<Case> cases = {
        {"a left-to-right name stays as it is", "Leona", "Leona"},
        {"digits, blanks and punctuation stay", "Me 2 (EU) #1", "Me 2 (EU) #1"},
        {"an empty piece stays empty", "", ""},
        {"a right-to-left override", "gen{RLO}", "[gen{RLO}{PDF}]"},
        {"a closed override", "a{RLO}b{PDF}c", "[a{RLO}b{PDF}c]"},
        {"a right-to-left embedding", "{RLE}Braum", "[{RLE}Braum{PDF}]"},
        {"a right-to-left isolate left open", "x{RLI}y", "[x{RLI}y{PDI}]"},
        {"a closed isolate", "x{RLI}y{PDI}z", "[x{RLI}y{PDI}z]"},
        {"an isolate closing an embedding inside it", "{RLI}a{RLE}b{PDI}c", "[{RLI}a{RLE}b{PDI}c]"},
        {"a closing isolate without its opening one is left out", "a{PDI}{RLO}b", "[a{RLO}b{PDF}]"},
        {"a stray closing embedding stays, it closes nothing of ours", "a{PDF}{RLI}", "[a{PDF}{RLI}{PDI}]"},
        {"right-to-left letters", "\u05d0\u05d1", "[\u05d0\u05d1]"},
        {"Arabic letters", "\u0645\u062d\u0645\u062f", "[\u0645\u062d\u0645\u062f]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isolated(shown(c.piece)), shown(c.isolated));
    }
}

// The joined lines the views show: each name in its isolate, the separators and what follows
// outside every one.
TEST(BidiIsolation, JoinsIsolatedPieces) {
    EXPECT_EQ(joinIsolated({QStringLiteral("Leona"), QStringLiteral("Braum")}, QStringLiteral(", ")),
              QStringLiteral("Leona, Braum"));
    EXPECT_EQ(joinIsolated({shown("gen{RLO}"), QStringLiteral("Leona")}, QStringLiteral(", ")), shown("[gen{RLO}{PDF}], Leona"));
    // The empty piece gets no isolate but keeps its place, so the line ends with the separator.
    EXPECT_EQ(joinIsolated({shown("{RLE}a"), shown("b{RLI}"), QString()}, QStringLiteral(" + ")),
              shown("[{RLE}a{PDF}] + [b{RLI}{PDI}] + "));
    EXPECT_EQ(joinIsolated({}, QStringLiteral(", ")), QString());
}

}  // namespace
}  // namespace tovlin
