#include "league/build.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tovlin::league {
namespace {

TEST(PerMille, RoundsTheShortestDecimalHalfToEven) {
    const std::pair<double, std::int64_t> cases[] = {
        {0.5125, 512}, {0.5135, 514}, {0.4865, 486}, {0.5015, 502}, {0.0005, 0}, {1, 1000}, {0, 0},
        {0.4855, 486}, {0.4845, 484}, {0.5145, 514}, {0.5155, 516}, {-0.0015, -2}, {1e-7, 0}, {123.4565, 123456},
    };
    for (auto [rate, expected] : cases) EXPECT_EQ(perMille(rate), expected) << rate;
    EXPECT_FALSE(perMille(std::nan("")));
    EXPECT_FALSE(perMille(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(perMille(1e300));
}

TEST(BuildRecord, ComparesEveryField) {
    Build a;
    a.coreItemIds = {1, 2};
    Build b = a;
    EXPECT_EQ(a, b);
    b.savedAt = Date{5};
    EXPECT_NE(a, b);
    b = a;
    b.coreItemIds = {2, 1};
    EXPECT_NE(a, b);
    b = a;
    b.bootsId = 0;
    EXPECT_NE(a, b);

    const Combo plain{QStringLiteral("Q"), std::nullopt};
    EXPECT_EQ(plain, (Combo{QStringLiteral("Q"), std::nullopt}));
    EXPECT_NE(plain, (Combo{QStringLiteral("Q"), QUrl(QStringLiteral("https://v.example/q"))}));
}

}  // namespace
}  // namespace tovlin::league
