/*
 * Checks the filter that removes sentences whose numbers the facts do not support. The facts are
 * first turned into held pairs and numbers, then the text is split into sentences, and each one is
 * kept or dropped by what it claims. The same rule is tried on single sentences, on the overview's
 * words and on an answer of several paragraphs.
 */
#include "coach/sentence_check.h"

#include <gtest/gtest.h>

namespace tovlin::coach::check {
namespace {

// True only if nothing was removed and some text is left, so an empty result cannot pass as a kept
// sentence.
bool kept(const char* facts, const char* sentence) {
    int removed = 0;
    const QString out = cleanText(QString::fromUtf8(sentence), held(QString::fromUtf8(facts)), removed);
    return removed == 0 && !out.isEmpty();
}

TEST(SentenceCheck, HeldPairsAndNumbers) {
    struct Case {
        const char* facts;
        const char* sentence;
        bool kept;
    };
    // Totals and remainders are derived from the facts. 7 won and 3 lost make 10 games, so 7 of 10
    // and 3 of 10 hold but 6 of 10 does not; 3 won of 5 also supports 2 lost of 5. A range such as
    // 10-12 minutes is not read as a score.
    const std::vector<Case> cases = {
        {"Against Zed: 7 won, 3 lost.", "You went 7/3 there.", true},
        {"Against Zed: 7 won, 3 lost.", "You won 7 of 10.", true},
        {"Against Zed: 7 won, 3 lost.", "You lost 3 of 10.", true},
        {"Against Zed: 7 won, 3 lost.", "You won 6 of 10.", false},
        {"Totals: 12 games, 7 won, 5 lost, 4 with a death before 10:00.", "An early death in 4 of 12.", true},
        {"Totals: 12 games, 7 won, 5 lost, 4 with a death before 10:00.", "An early death in 4 of 11.", false},
        {"Ahri 3 won of 5, 2.0 deaths a game", "You lost 2 of 5.", true},
        {"Ahri 3 won of 5, 2.0 deaths a game", "That is 2/5.", true},
        {"1. Early deaths: in 3 of 5 games.", "In 1 game it went fine.", false},
        {"Laning: in 3 of 5 games.", "5 meccsből 3-ban lemaradtál.", true},
        {"Laning: in 3 of 5 games.", "5 meccsből 4-ben lemaradtál.", false},
        {"Position: mid.", "Deaths between 10-12 minutes.", true},
        {"Position: mid.", "You won 2 games.", false},
        {"Position: mid. 2 won, 1 lost", "You won 2 games.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.facts) + " | " + c.sentence);
        EXPECT_EQ(kept(c.facts, c.sentence), c.kept);
    }
    // Hungarian may name the total first, yet the pair is still part before total: 3 of 5 is {3,
    // 5} in either word order.
    EXPECT_EQ(pairs(QStringLiteral("5 meccsből 3-ban")).first, (std::vector<Pair>{{3, 5}}));
    EXPECT_EQ(pairs(QStringLiteral("3 a 5-ből")).first, (std::vector<Pair>{{3, 5}}));
    // Three numbers joined by slashes are a kill, death and assist line, from which no pair may be
    // cut.
    EXPECT_EQ(pairs(QStringLiteral("a 1/2/3 chain")).first, std::vector<Pair>{});
    EXPECT_EQ(pairs(QStringLiteral("3 Of Your Last 5")).first, (std::vector<Pair>{{3, 5}}));
    const Held h = held(QStringLiteral("3 won of 5"));
    // One statement gives three pairs: won of total, lost of total (5 - 3 = 2), and won against
    // lost.
    EXPECT_TRUE(h.pairs.contains({3, 5}) && h.pairs.contains({2, 5}) && h.pairs.contains({3, 2}));
}

// A new sentence needs an end mark, then a space, then a capital letter. The point in 2.5 and the
// one in Ok.Go therefore split nothing.
TEST(SentenceCheck, Sentences) {
    EXPECT_EQ(sentences(QStringLiteral("Jó. Mehet")), (std::vector<QString>{QStringLiteral("Jó."), QStringLiteral("Mehet")}));
    EXPECT_EQ(sentences(QStringLiteral("jó. mehet")).size(), 1u);
    EXPECT_EQ(sentences(QStringLiteral("Ok.Go")).size(), 1u);
    EXPECT_EQ(sentences(QStringLiteral("It is 2.5 now. Fine")).size(), 2u);
    EXPECT_TRUE(sentences(QStringLiteral("  ")).empty());
}

TEST(SentenceCheck, WordsAndAnswers) {
    const QString facts = QStringLiteral("Early deaths to ganks: in 3 of 5 games a gank killed the player before 10:00.");
    const Words words{QStringLiteral("Ganks hurt you in 3 of 5. You died in 4 of 5."),
                      {QStringLiteral("3 of 5 games."), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("9 of 9."),
                       QStringLiteral("c")},
                      QStringLiteral("Survival matters.")};
    // The 3 is the number of lines wanted. Five are given, so the last two are cut before the
    // check, and the unsupported 9 of 9 among them adds nothing to removed. The one removal is the
    // lead's second sentence.
    const auto [cleaned, removed] = checkWords(words, facts, 3);
    EXPECT_EQ(cleaned.lead, QStringLiteral("Ganks hurt you in 3 of 5."));
    EXPECT_EQ(cleaned.lines.size(), 3u);
    EXPECT_EQ(removed, 1);  // the surplus lines are not counted

    const auto [paragraphs, dropped] = checkAnswer(
        {QStringLiteral("Ganks: 3 of 5."), QStringLiteral("You lost 7 of 8. Also 6 of 9."), QStringLiteral("Ward more.")},
        facts);
    EXPECT_EQ(paragraphs, (std::vector<QString>{QStringLiteral("Ganks: 3 of 5."), QStringLiteral("Ward more.")}));
    // Counts sentences, not paragraphs: both sentences of the second paragraph are unsupported, so
    // 2 are dropped and the emptied paragraph disappears.
    EXPECT_EQ(dropped, 2);
}

}  // namespace
}  // namespace tovlin::coach::check
