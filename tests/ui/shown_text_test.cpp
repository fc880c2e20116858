// The joined texts the views show keep their order whatever a name in them holds: a
// right-to-left override, embedding or isolate, or right-to-left letters, in one piece reorder
// nothing after it; laid out as Qt lays out a text item's line.
#include "ui/shown_text.h"

#include "foundation/bidi_isolation.h"
#include "shell/builders/frontline_note.h"
#include "shell/builders/shell_texts.h"

#include <QFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tovlin::ui {
namespace {

// Where each character of `text` stands on its one line, left to right, by its position in
// the text.
std::vector<qreal> positions(const QString& text) {
    QTextLayout layout(text, QFont(QStringLiteral("Inter"), 13));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> out;
    for (int i = 0; i < text.size(); ++i) out.push_back(line.cursorToX(i));
    return out;
}

// Whether the `tail` that ends `text` reads left to right after everything before it.
bool tailInOrder(const QString& text, const QString& tail) {
    if (!text.endsWith(tail)) return false;
    const std::vector<qreal> x = positions(text);
    const auto start = static_cast<std::size_t>(text.size() - tail.size());
    const qreal before = *std::max_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(start));
    if (x[start] < before) return false;
    for (std::size_t i = start + 1; i < x.size(); ++i)
        if (x[i] <= x[i - 1]) return false;
    return true;
}

TEST(ShownText, AMarkInOnePieceReordersNothingAfterIt) {
    struct Case {
        const char* name;
        QString piece;
    };
    const std::vector<Case> cases = {
        {"a right-to-left override", QStringLiteral("Me") + QChar(0x202E)},
        {"a right-to-left embedding", QStringLiteral("Me") + QChar(0x202B)},
        {"a right-to-left isolate", QStringLiteral("Me") + QChar(0x2067)},
        {"an override closed by a stray closing isolate", QStringLiteral("Me") + QChar(0x2069) + QChar(0x202E)},
        {"right-to-left letters", QString::fromUtf8("\u05d0\u05d1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(tailInOrder(shell::riotIdShown(c.piece + QStringLiteral("#EUNE")), QStringLiteral("#EUNE")));
        EXPECT_TRUE(tailInOrder(ShownText::riotId(c.piece + QStringLiteral("#EUNE")) + QStringLiteral(" · EUNE"),
                                QStringLiteral(" · EUNE")));
        const shell::FrontlineNote note = shell::frontlineNote(std::nullopt, {c.piece, QStringLiteral("Leona")}, 5, false, Lang::en);
        ASSERT_TRUE(note.frontline);
        EXPECT_TRUE(note.frontline->startsWith(QStringLiteral("Frontline: ")));
        EXPECT_TRUE(tailInOrder(*note.frontline, QStringLiteral(", Leona")));
        EXPECT_TRUE(tailInOrder(shell::dotJoined({c.piece, QStringLiteral("Gold II"), QStringLiteral("Your champion")}),
                                QStringLiteral(" · Gold II · Your champion")));
    }
    // Joined as they stand, the override turns what follows it round.
    EXPECT_FALSE(tailInOrder(QStringLiteral("Me") + QChar(0x202E) + QStringLiteral("#EUNE"), QStringLiteral("#EUNE")));
    EXPECT_FALSE(tailInOrder(QStringLiteral("Frontline: gen") + QChar(0x202E) + QStringLiteral(", Leona"), QStringLiteral(", Leona")));
}

// A text without a piece that could reorder anything stays as it was: what the stand-ins and
// the stored pictures hold.
TEST(ShownText, LeavesLeftToRightTextsAsTheyAre) {
    EXPECT_EQ(shell::riotIdShown(QStringLiteral("Jatekos#EUNE")), QStringLiteral("Jatekos#EUNE"));
    EXPECT_EQ(shell::dotJoined({QStringLiteral("Foe1"), QString(), QStringLiteral("Gold II")}), QStringLiteral("Foe1 · Gold II"));
    EXPECT_EQ(shell::frontlineNote(std::nullopt, {QStringLiteral("Braum"), QStringLiteral("Leona")}, 5, false, Lang::en).frontline,
              QStringLiteral("Frontline: Braum, Leona"));
    EXPECT_EQ(ShownText::isolated(QStringLiteral("Ahri")), QStringLiteral("Ahri"));
}

}  // namespace
}  // namespace tovlin::ui
