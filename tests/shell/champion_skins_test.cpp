/*
 * Checks the skins part of a champion's page: a gallery of base skins, or one skin shown big with
 * its chromas and neighbours. The page's skinShown value chooses between them. championSkins joins
 * the champion's detail, which lists the skins, with the inventory, which tells ownership and
 * rarity. Tests set the page state first and build again after each change. The functions that
 * read colours and rarity paths are tested on their own.
 */
#include "shell/builders/champion_skins.h"

#include "champions_test_model.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using Seam = model::test::ChampionPageSeam;
using InventorySkin = client::LCUClient::InventorySkin;

// Three base skins; the second has two chromas.
gamedata::ChampionDetail skinsDetail() {
    gamedata::ChampionDetail d;
    d.id = static_cast<int>(test::ahri);
    d.name = QStringLiteral("Ahri");
    // The third value is the number of the skin a chroma belongs to, empty for a base skin. The
    // base skins are thus 0, 1 and 7, so a skin's number and its position differ.
    d.skins = {{0, QStringLiteral("default"), std::nullopt},
               {1, QStringLiteral("Dynasty Ahri"), std::nullopt},
               {2, QStringLiteral("Dynasty Ruby"), 1},
               {3, QStringLiteral("Dynasty Pearl"), 1},
               {7, QStringLiteral("Arcade Ahri"), std::nullopt}};
    return d;
}

InventorySkin::Chroma inventoryChroma(std::int64_t id, std::vector<QString> colors, bool owned) {
    InventorySkin::Chroma c;
    c.id = id;
    c.colors = std::move(colors);
    c.ownership = InventorySkin::Ownership{owned};
    return c;
}

class ChampionSkins : public ::testing::Test {
protected:
    ChampionSkins() {
        InventorySkin dynasty;
        // Inventory ids are the champion id times 1000 plus the skin number: 103 * 1000 + 1 =
        // 103001, and 103002 and 103003 are chromas 2 and 3 of the detail. Skins 0 and 7 get no
        // entry.
        dynasty.id = 103001;
        dynasty.ownership = InventorySkin::Ownership{true};
        dynasty.rarityGemPath = QStringLiteral("/lol-game-data/assets/v1/rarity-gem-icons/Epic.png");
        dynasty.chromas = std::vector{inventoryChroma(103002, {QStringLiteral("#27211C")}, true),
                                      inventoryChroma(103003, {QStringLiteral("#a0b0c0")}, false)};
        Seam::inventory(m.page()).set({{103001, dynasty}});
    }
    view::ChampionSkins skins() { return championSkins(m.model(), skinsDetail()); }
    test::ChampionsModel m;
};

TEST_F(ChampionSkins, HungarianGalleryGolden) {
    m.settings().setLang(Lang::hu);
    // The art addresses come from the model and are filled into the golden file, which therefore
    // pins where each one appears and not how it is built.
    const auto art = [&](int number) {
        return test::jsonText(m.model().staticData().loadingArtURL(QStringLiteral("Ahri"), number).toString());
    };
    EXPECT_EQ(json::encodeText(skins()),
              test::compactGolden(QStringLiteral("champion_skins_gallery.json"),
                                  {{"art0", art(0)}, {"art1", art(1)}, {"art7", art(7)}}));
}

TEST_F(ChampionSkins, BigViewWrapsAroundAndShowsChromaPictures) {
    // This is a skin number, while place is a position among the base skins: 0 is the first of
    // three, and going back from it wraps to 7, the last.
    Seam::skinShown(m.page()).set(0);
    view::ChampionSkins s = skins();
    EXPECT_TRUE(s.skins.empty());
    ASSERT_TRUE(s.big);
    EXPECT_EQ(s.big->place, "1 / 3");
    EXPECT_EQ(s.big->previous, 7);
    EXPECT_EQ(s.big->next, 1);
    EXPECT_TRUE(s.big->favourite);
    EXPECT_FALSE(s.big->owned) << "no inventory entry";
    EXPECT_FALSE(s.big->rarity);
    EXPECT_EQ(s.big->splash, m.model().staticData().splashURL(QStringLiteral("Ahri"), 0).toString().toStdString());

    Seam::skinShown(m.page()).set(1);
    s = skins();
    ASSERT_TRUE(s.big);
    EXPECT_EQ(s.big->place, "2 / 3");
    EXPECT_EQ(s.big->rarity, "Epic");
    EXPECT_TRUE(s.big->owned);
    ASSERT_EQ(s.big->chromas.size(), 2u);
    for (const auto& chroma : s.big->chromas) EXPECT_TRUE(chroma.image) << chroma.name;

    // Number 2 exists in the detail but belongs to skin 1, so the view falls back to the gallery.
    Seam::skinShown(m.page()).set(2);
    s = skins();
    EXPECT_FALSE(s.big) << "a chroma is no base skin";
    EXPECT_EQ(s.skins.size(), 3u);
}

TEST_F(ChampionSkins, OneBaseSkinIsItsOwnNeighbour) {
    Seam::skinShown(m.page()).set(0);
    gamedata::ChampionDetail detail = skinsDetail();
    detail.skins.resize(1);
    const view::ChampionSkins s = championSkins(m.model(), detail);
    ASSERT_TRUE(s.big);
    EXPECT_EQ(s.big->place, "1 / 1");
    EXPECT_EQ(s.big->previous, 0);
    EXPECT_EQ(s.big->next, 0);
}

TEST(ChampionSkinTexts, ChromaColours) {
    // Accepted is a "#" with exactly six hex digits, returned in upper case with leading zeros
    // kept. "#1000000" has seven digits; "#0x1234" and "# 1234" have the right length, but a
    // lenient number parser could take the prefix or the space.
    const std::vector<std::pair<QString, std::optional<std::string>>> cases{
        {QStringLiteral("#27211C"), "#27211C"}, {QStringLiteral("#a0b0c0"), "#A0B0C0"}, {QStringLiteral("#00000F"), "#00000F"},
        {QString(), std::nullopt},              {QStringLiteral("#"), std::nullopt},    {QStringLiteral("#12G456"), std::nullopt},
        {QStringLiteral("#1000000"), std::nullopt}, {QStringLiteral("#0x1234"), std::nullopt}, {QStringLiteral("# 1234"), std::nullopt}};
    for (const auto& [text, color] : cases) EXPECT_EQ(chromaColor(text), color) << text.toStdString();
}

TEST(ChampionSkinTexts, Rarities) {
    // The file name decides, whatever its folder, extension or letter case. A name without a
    // rarity key, such as rare.png, gives nothing, and so does a missing path.
    const std::vector<std::pair<std::optional<QString>, std::optional<L10n::Key>>> cases{
        {QStringLiteral("/assets/Epic.png"), L10n::Key::rarityEpic},
        {QStringLiteral("legendary.svg"), L10n::Key::rarityLegendary},
        {QStringLiteral("/a/b/TRANSCENDENT.png"), L10n::Key::rarityTranscendent},
        {QStringLiteral("/assets/rare.png"), std::nullopt},
        {std::nullopt, std::nullopt}};
    for (const auto& [path, key] : cases) EXPECT_EQ(skinRarityKey(path), key) << path.value_or(QStringLiteral("none")).toStdString();
}

}  // namespace
}  // namespace tovlin::shell
