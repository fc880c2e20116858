#include "model/riot_id.h"

#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::model {
namespace {

using tovlin::test::q;

TEST(RiotIdText, SplitAtTheFirstHashWithTheLimitsAndTheRegionList) {
    struct Case {
        const char* text;
        const char* region;
        std::optional<RiotId> id;
    };
    const std::vector<Case> cases = {
        {"Name#TAG", "EUNE", RiotId{q("Name"), q("TAG"), q("EUNE")}},
        {" Name # TAG ", "EUW", RiotId{q("Name"), q("TAG"), q("EUW")}},
        {"a#b#c", "NA", RiotId{q("a"), q("b#c"), q("NA")}},
        {"Name#TAG", "euw", std::nullopt},
        {"Name#TAG", "XX", std::nullopt},
        {"NameTAG", "EUW", std::nullopt},
        {"#TAG", "EUW", std::nullopt},
        {"Name# ", "EUW", std::nullopt},
        {"Sixteen_letters_#TAG", "EUW", RiotId{q("Sixteen_letters_"), q("TAG"), q("EUW")}},
        {"Seventeen_letters#TAG", "EUW", std::nullopt},
        {"Name#TAG12", "EUW", RiotId{q("Name"), q("TAG12"), q("EUW")}},
        {"Name#TAG123", "EUW", std::nullopt},
        {"Na\nme#TAG", "EUW", std::nullopt},
        {"Na\u200Eme#TAG", "EUW", std::nullopt},
        {"Árvíztűrő#HU1", "EUNE", RiotId{q("Árvíztűrő"), q("HU1"), q("EUNE")}},
    };
    for (const auto& k : cases) EXPECT_EQ(parseRiotId(q(k.text), q(k.region)), k.id) << k.text;
}

}  // namespace
}  // namespace tovlin::model
