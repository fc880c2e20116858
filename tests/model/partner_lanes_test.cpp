/*
 * Checks for each lane that partnerLaneOrder() leaves out the lane itself, puts adc and support
 * first for each other, and otherwise keeps the order top, jungle, mid, adc, support.
 */
#include "model/partner_lanes.h"

#include <gtest/gtest.h>

#include <utility>

namespace tovlin::model {
namespace {

std::vector<QString> lanes(std::initializer_list<const char*> words) {
    std::vector<QString> out;
    for (const char* w : words) out.push_back(QString::fromLatin1(w));
    return out;
}

TEST(PartnerLanes, DuoPartnerFirstThenTheFixedOrder) {
    // The last row is not one of the five lanes, so nothing is left out and all five come back.
    const std::vector<std::pair<const char*, std::vector<QString>>> cases{
        {"top", lanes({"jungle", "mid", "adc", "support"})},
        {"jungle", lanes({"top", "mid", "adc", "support"})},
        {"mid", lanes({"top", "jungle", "adc", "support"})},
        {"adc", lanes({"support", "top", "jungle", "mid"})},
        {"support", lanes({"adc", "top", "jungle", "mid"})},
        {"aram", lanes({"top", "jungle", "mid", "adc", "support"})},
    };
    for (const auto& [lane, expected] : cases) {
        SCOPED_TRACE(lane);
        EXPECT_EQ(partnerLaneOrder(QString::fromLatin1(lane)), expected);
    }
}

}  // namespace
}  // namespace tovlin::model
