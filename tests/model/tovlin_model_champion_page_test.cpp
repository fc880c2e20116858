// The champion page's skin inventory against the client stand-in.
#include "model_rig.h"
#include "model/champion_page.h"
#include "model/client_connection_seam.h"

#include "support/coro_test.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

using Skins = std::optional<std::map<std::int64_t, client::LCUClient::InventorySkin>>;

// The nested optionals keep two outcomes apart: the outer one comes from runTask and must hold a
// value before it is read, the inner one is loadSkinInventory's own result, none when no inventory
// could be loaded.
TEST(ChampionPage, SkinInventory) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    const std::optional<Skins> offline = tovlin::test::runTask(m.championPage().loadSkinInventory(266));
    ASSERT_TRUE(offline);
    EXPECT_FALSE(*offline);  // no client: none, not an empty table

    clientOf(m) = rig.lcuClient();
    // The 42 given here returns in the inventory path below, so the summoner has to be answerable
    // before the skins can be asked for.
    rig.answer("/lol-summoner/v1/current-summoner", R"({"summonerId": 42})");
    // Three rows with two distinct ids: the second 266000 must neither add an entry nor overwrite
    // "first".
    rig.answer("/lol-champions/v1/inventories/42/champions/266/skins",
               R"([{"id": 266000, "rarityGemPath": "first"}, {"id": 266001}, {"id": 266000, "rarityGemPath": "second"}])");
    const std::optional<Skins> skins = tovlin::test::runTask(m.championPage().loadSkinInventory(266));
    ASSERT_TRUE(skins && *skins);
    ASSERT_EQ((*skins)->size(), 2U);
    EXPECT_EQ((*skins)->at(266000).rarityGemPath, QStringLiteral("first"));  // the first of one id

    // A reply with status 500 has to end like the offline case, as none, although its body is
    // valid JSON.
    rig.answer("/lol-champions/v1/inventories/42/champions/103/skins", "{}", 500);
    const std::optional<Skins> failed = tovlin::test::runTask(m.championPage().loadSkinInventory(103));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
}

}  // namespace
}  // namespace tovlin::model::test
