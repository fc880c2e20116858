/*
 * Checks the place of a rank on the ladder, its label in English and Hungarian, and the text for
 * the change between two ranks. The place decides the direction of a change: within one division
 * the text gives the points, and across divisions it names both ranks with an arrow between them.
 * The cases are tables, and a failing row names itself by its label or description.
 */
#include "model/rank_texts.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovlin::model {
namespace {

using Rank = client::Profile::Rank;

// The defaults give two ranks the same points, wins and losses, so a case spells out just what
// differs between before and now.
Rank rank(const char* tier, const char* division, std::int64_t lp = 0, std::int64_t wins = 10, std::int64_t losses = 10) {
    return Rank{QString::fromLatin1(tier), QString::fromLatin1(division), lp, wins, losses};
}

// The sign of a loss is U+2212 and not the ASCII hyphen, so the two do not compare equal.
const QString minus(QChar(0x2212));
const QString arrow = QStringLiteral(" \u2192 ");

TEST(RankTexts, StepOnTheLadderAndLabel) {
    struct Case {
        Rank rank;
        int step;
        const char* en;
        const char* hu;
    };
    const Case cases[] = {
        {rank("IRON", "IV"), 0, "Iron IV", "Vas IV"},
        {rank("IRON", "I"), 3, "Iron I", "Vas I"},
        {rank("GOLD", "II"), 14, "Gold II", "Arany II"},
        {rank("EMERALD", "III"), 21, "Emerald III", "Smaragd III"},
        {rank("DIAMOND", "I"), 27, "Diamond I", "Gyémánt I"},
        {rank("DIAMOND", ""), 24, "Diamond", "Gyémánt"},
        // from MASTER on the division is not shown
        {rank("MASTER", "I"), 31, "Master", "Mesteri"},
        {rank("CHALLENGER", "I"), 39, "Challenger", "Kihívók"},
        {rank("UNKNOWN", "V"), 0, "Unknown V", "Unknown V"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rankTierIndex(c.rank), c.step) << c.en;
        EXPECT_EQ(rankLabel(c.rank, Lang::en), QString::fromUtf8(c.en));
        EXPECT_EQ(rankLabel(c.rank, Lang::hu), QString::fromUtf8(c.hu));
    }
}

TEST(LPDeltaText, ChangeOverOneGame) {
    struct Case {
        const char* what;
        std::optional<Rank> before, now;
        Lang lang;
        // Empty means no text at all, while an LPDelta with an empty up is a text without
        // direction, as for "0 LP" when a game changed the wins but not the points.
        std::optional<LPDelta> expected;
    };
    const QString nbsp(QChar(0x00A0));
    const Case cases[] = {
        {"gain", rank("GOLD", "II", 40), rank("GOLD", "II", 58, 11), Lang::en,
         LPDelta{QStringLiteral("+18 LP"), true}},
        {"loss", rank("GOLD", "II", 40), rank("GOLD", "II", 22, 10, 11), Lang::en,
         LPDelta{minus + QStringLiteral("18 LP"), false}},
        {"only wins changed", rank("GOLD", "II", 40), rank("GOLD", "II", 40, 11), Lang::en,
         LPDelta{QStringLiteral("0 LP"), std::nullopt}},
        {"grouped in Hungarian", rank("MASTER", "I", 0), rank("MASTER", "I", 1234), Lang::hu,
         LPDelta{QStringLiteral("+1") + nbsp + QStringLiteral("234 LP"), true}},
        {"grouped in English", rank("MASTER", "I", 1234), rank("MASTER", "I", 0), Lang::en,
         LPDelta{minus + QStringLiteral("1,234 LP"), false}},
        {"promotion", rank("GOLD", "II", 100), rank("GOLD", "I", 0), Lang::en,
         LPDelta{QStringLiteral("Gold II") + arrow + QStringLiteral("Gold I"), true}},
        {"demotion across tiers", rank("PLATINUM", "IV", 0), rank("GOLD", "I", 75), Lang::hu,
         LPDelta{QStringLiteral("Platina IV") + arrow + QStringLiteral("Arany I"), false}},
        {"into master", rank("DIAMOND", "I", 100), rank("MASTER", "I", 0), Lang::en,
         LPDelta{QStringLiteral("Diamond I") + arrow + QStringLiteral("Master"), true}},
        {"unknown tiers step the same", rank("ODD", "I"), rank("STRANGE", "I"), Lang::en,
         LPDelta{QStringLiteral("Odd I") + arrow + QStringLiteral("Strange I"), false}},
        {"no rank before", std::nullopt, rank("GOLD", "II"), Lang::en, std::nullopt},
        {"no rank now", rank("GOLD", "II"), std::nullopt, Lang::en, std::nullopt},
        {"nothing changed", rank("GOLD", "II", 40), rank("GOLD", "II", 40), Lang::en, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto delta = lpDeltaText(c.before, c.now, c.lang);
        EXPECT_EQ(delta.has_value(), c.expected.has_value()) << c.what;
        // Both sides are read only when both are there; a mismatch was already reported by the
        // check above.
        if (delta && c.expected) {
            EXPECT_EQ(delta->text, c.expected->text) << c.what;
            EXPECT_EQ(delta->up, c.expected->up) << c.what;
        }
    }
}

TEST(LPDeltaText, ExtremePointsStayInRange) {
    // The true difference is 2^64 - 1, which does not fit 64 signed bits. The text is expected to
    // stop at the largest value instead of wrapping round to a loss.
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    const auto delta = lpDeltaText(rank("GOLD", "II", low), rank("GOLD", "II", high), Lang::en);
    ASSERT_TRUE(delta.has_value());
    EXPECT_EQ(delta->up, true);
    EXPECT_EQ(delta->text, QStringLiteral("+9,223,372,036,854,775,807 LP"));
}

}  // namespace
}  // namespace tovlin::model
