// Skill points: points spent, the rank limits, the next point and the plan.
#include "records/live_client.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

using Skills = ActivePlayer::Skills;

Skills ranks(std::int64_t q, std::int64_t w, std::int64_t e, std::int64_t r) {
    return {{QStringLiteral("Q"), q}, {QStringLiteral("W"), w}, {QStringLiteral("E"), e}, {QStringLiteral("R"), r}};
}

// Turns each letter into a one-letter key, so "QWE" is three entries and an empty text gives an
// empty order.
std::vector<QString> keys(const char* text) {
    std::vector<QString> out;
    for (const char* c = text; *c; ++c) out.push_back(QString(QLatin1Char(*c)));
    return out;
}

// A champion without special rules, for the cases that test the general ones.
const QString any = QStringLiteral("AHRI");

TEST(SkillRules, PointsAndLimits) {
    // KARMA's first R rank costs no point, so four ranks make 3 points. NIDALEE below has R at 0
    // and nothing is taken off, so her one rank stays 1.
    EXPECT_EQ(ActivePlayer::pointsSpent(ranks(1, 1, 1, 1), QStringLiteral("KARMA")), 3);
    EXPECT_EQ(ActivePlayer::pointsSpent(ranks(1, 1, 1, 1), any), 4);
    EXPECT_EQ(ActivePlayer::pointsSpent(ranks(1, 0, 0, 0), QStringLiteral("NIDALEE")), 1);
    struct Case {
        const char* skill;
        std::int64_t rank, level;
        const char* champion;
        bool allowed;
    };
    // Here rank is the one to be reached. For Q, rank n needs level 2n - 1: rank 3 fits at 5, rank
    // 4 needs 7 and fails at 6. R opens at 6, 11 and 16. JAYCE has a sixth Q rank but no R point,
    // and UDYR's R follows the limits of Q.
    for (const Case& c : {Case{"Q", 3, 5, "AHRI", true}, Case{"Q", 4, 6, "AHRI", false},
                          Case{"Q", 6, 11, "JAYCE", true}, Case{"Q", 6, 11, "AHRI", false},
                          Case{"R", 1, 5, "AHRI", false}, Case{"R", 1, 6, "AHRI", true},
                          Case{"R", 2, 10, "AHRI", false}, Case{"R", 2, 11, "AHRI", true},
                          Case{"R", 3, 16, "AHRI", true}, Case{"R", 1, 18, "JAYCE", false},
                          Case{"R", 3, 5, "UDYR", true}, Case{"P", 1, 18, "AHRI", false}}) {
        EXPECT_EQ(ActivePlayer::canLevel(QString::fromLatin1(c.skill), c.rank, c.level, QString::fromLatin1(c.champion)),
                  c.allowed)
            << c.skill << c.rank << " at " << c.level << " " << c.champion;
    }
}

TEST(SkillRules, NextPoint) {
    const auto next = [](const char* order, Skills skills, std::int64_t level, const QString& champion = any) {
        return ActivePlayer::skillToLevel(keys(order), skills, level, champion);
    };
    EXPECT_EQ(next("QEW", ranks(0, 0, 0, 0), 1), QStringLiteral("Q"));
    // Three points are spent, so the fourth entry of the order, Q, is next.
    EXPECT_EQ(next("QWEQWRQQ", ranks(1, 1, 1, 0), 4), QStringLiteral("Q"));
    EXPECT_EQ(next("QWEQWRQQ", ranks(2, 2, 1, 0), 6), QStringLiteral("R"));
    // The free R rank does not count as a spent point, so the order starts at its first entry.
    EXPECT_EQ(next("WQE", ranks(0, 0, 0, 1), 1, QStringLiteral("KARMA")), QStringLiteral("W"));
    // Three points at level 3 leave none to spend.
    EXPECT_EQ(next("QWE", ranks(1, 1, 1, 0), 3), std::nullopt);
    // The order asks for a third Q rank, which needs level 5, so the choice falls to W, which can
    // be levelled.
    EXPECT_EQ(next("QQQ", ranks(2, 0, 0, 0), 3), QStringLiteral("W"));
    // Without an order R comes first as soon as it is allowed.
    EXPECT_EQ(next("", ranks(0, 0, 0, 0), 6), QStringLiteral("R"));
    EXPECT_EQ(next("", ranks(0, 0, 0, 0), 0), std::nullopt);
}

TEST(SkillRules, Plans) {
    // Eighteen entries, one for each level: five each of Q, W and E and three of R.
    const auto order = keys("QWEQQRQWQWRWWEEREE");
    const auto plan = ActivePlayer::skillPlan(order, order, ranks(0, 0, 0, 0), 1, any);
    EXPECT_EQ(plan, order);
    // The player took W first: that rank sits at level 1, then the order goes on.
    const auto deviated = ActivePlayer::skillPlan(order, order, ranks(0, 1, 0, 0), 1, any);
    // The size is asserted first because the checks below index into the plan.
    ASSERT_EQ(deviated.size(), 18u);
    EXPECT_EQ(deviated[0], QStringLiteral("W"));
    EXPECT_EQ(deviated[1], QStringLiteral("Q"));
    EXPECT_EQ(deviated[5], QStringLiteral("R"));
    // More ranks than levels never give more than 18 entries.
    EXPECT_EQ(ActivePlayer::skillPlan(order, order, ranks(6, 6, 6, 3), 18, any).size(), 18u);
}

}  // namespace
}  // namespace tovlin::records
