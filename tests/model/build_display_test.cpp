#include "model/build_display.h"

#include "foundation/l10n.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using gamedata::Described;

Described named(const char* name, const char* text = "", std::optional<int> price = std::nullopt) {
    return Described{QString::fromUtf8(name), QString::fromUtf8(text), std::nullopt, price};
}

gamedata::GameData smallData() {
    gamedata::GameData game;
    game.champions[103] = gamedata::GameData::Champion{QStringLiteral("Ahri"), QStringLiteral("Ahri"), QStringLiteral("Ahri"), {}, {}};
    game.styles = {{8100, QStringLiteral("Domination")}, {8300, QStringLiteral("Inspiration")}};
    game.trees = {{8100, {{8112, 8128}, {8126, 8139, 8143}, {8136, 8138}, {8135, 8105}}},
                  {8300, {{8351, 8369}, {8306, 8304}, {8345, 8347}, {8410, 8352}}}};
    for (const int id : {8112, 8128, 8126, 8139, 8143, 8136, 8138, 8135, 8105, 8351, 8369, 8306, 8304, 8345, 8347, 8410, 8352})
        game.runes[id] = named(QByteArray::number(id).prepend("rune ").constData());
    game.items[1055] = named("Doran's Blade", "", 450);
    game.items[2003] = named("Health Potion", "", 50);
    game.items[3865] = named("World Atlas", "Quest item.", 400);
    game.items[3031] = named("Infinity Edge", "", 3400);
    game.items[1038] = named("B. F. Sword", "", 1300);
    game.itemPrices = {{3031, 3400}, {1038, 1300}};
    game.itemParts = {{3031, {1038, 9999}}};
    return game;
}

league::Build displayedAhriBuild() {
    league::Build build;
    build.position = QStringLiteral("mid");
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    build.perkIds = {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001};
    build.spellIds = {14, 4};
    return build;
}

std::vector<std::vector<bool>> onRecommended(const std::vector<std::vector<BuildDisplay::RuneSlot>>& rows) {
    std::vector<std::vector<bool>> out;
    for (const auto& row : rows) {
        std::vector<bool> r;
        for (const auto& slot : row) r.push_back(slot.onRecommended);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<std::vector<bool>> marks(const std::vector<std::vector<BuildDisplay::RuneSlot>>& rows, bool recommended) {
    std::vector<std::vector<bool>> out;
    for (const auto& row : rows) {
        std::vector<bool> r;
        for (const auto& slot : row) r.push_back(recommended ? slot.recommended : slot.chosen);
        out.push_back(r);
    }
    return out;
}

BuildDisplay compose(const league::Build& build, const std::vector<std::int64_t>& recommended = {},
                     std::int64_t champion = 103) {
    return BuildDisplay::compose(build, champion, smallData(), client::FlashKey::d, Lang::en, recommended);
}

TEST(BuildDisplay, RunesTreesAndShards) {
    const BuildDisplay d = compose(displayedAhriBuild());
    EXPECT_EQ(d.champion, QStringLiteral("Ahri"));
    EXPECT_EQ(d.keystone.name, QStringLiteral("rune 8112"));
    EXPECT_EQ(d.primaryStyle, QStringLiteral("Domination"));
    EXPECT_EQ(d.secondaryStyle, QStringLiteral("Inspiration"));
    EXPECT_EQ(d.primaryRunes.size(), 3u);
    EXPECT_EQ(d.secondaryRunes.size(), 2u);
    EXPECT_EQ(d.shards.size(), 3u);
    EXPECT_EQ(marks(d.primaryTree, false), (std::vector<std::vector<bool>>{{true, false}, {false, false, true}, {false, true}, {true, false}}));
    EXPECT_EQ(marks(d.secondaryTree, false), (std::vector<std::vector<bool>>{{false, true}, {false, true}, {false, false}}))
        << "no keystone row";
    EXPECT_EQ(marks(d.shardRows, false), (std::vector<std::vector<bool>>{{true, false, false}, {true, false, false}, {false, false, true}}));
    EXPECT_FALSE(d.runesEdited);
    for (const auto& rows : {d.primaryTree, d.secondaryTree, d.shardRows}) {
        for (const auto& row : rows)
            for (const auto& slot : row) EXPECT_FALSE(slot.recommended);
        EXPECT_EQ(onRecommended(rows), marks(rows, false)) << "unedited, the shown page is the recommended one";
    }
}

TEST(BuildDisplay, RecommendedMarksOnlyWhatIsNotChosen) {
    league::Build edited = displayedAhriBuild();
    edited.perkIds[0] = 8128;
    edited.perkIds[8] = 5011;  // not an option of row 2
    const BuildDisplay d = compose(edited, displayedAhriBuild().perkIds);
    EXPECT_TRUE(d.runesEdited);
    EXPECT_EQ(marks(d.primaryTree, true)[0], (std::vector<bool>{true, false}));
    EXPECT_EQ(marks(d.primaryTree, false)[0], (std::vector<bool>{false, true}));
    EXPECT_EQ(marks(d.shardRows, true)[2], (std::vector<bool>{false, false, true}));
    // On the recommended page, shown or not: the recommended keystone, not the one put in.
    EXPECT_EQ(onRecommended(d.primaryTree)[0], (std::vector<bool>{true, false}));
    EXPECT_EQ(onRecommended(d.primaryTree)[1], marks(d.primaryTree, false)[1]) << "the rest of the page is the same";
    EXPECT_EQ(onRecommended(d.shardRows)[2], (std::vector<bool>{false, false, true}));

    const BuildDisplay same = compose(displayedAhriBuild(), displayedAhriBuild().perkIds);
    EXPECT_TRUE(same.runesEdited);
    for (const auto& rows : {same.primaryTree, same.secondaryTree, same.shardRows})
        for (const auto& row : rows)
            for (const auto& slot : row) EXPECT_FALSE(slot.recommended);
}

TEST(BuildDisplay, ShortPerkLists) {
    league::Build empty = displayedAhriBuild();
    empty.perkIds.clear();
    const BuildDisplay none = compose(empty);
    EXPECT_EQ(none.keystone, named("?"));
    EXPECT_TRUE(none.primaryRunes.empty());
    EXPECT_TRUE(none.secondaryRunes.empty());
    for (const auto& row : marks(none.primaryTree, false))
        for (const bool chosen : row) EXPECT_FALSE(chosen);

    league::Build six = displayedAhriBuild();
    six.perkIds.resize(6);
    const BuildDisplay noShards = compose(six);
    EXPECT_TRUE(noShards.shards.empty());
    for (const auto& row : marks(noShards.shardRows, false))
        for (const bool chosen : row) EXPECT_FALSE(chosen);
}

TEST(BuildDisplay, ItemsAndSpells) {
    league::Build build = displayedAhriBuild();
    build.starterItemIds = {1055, 2003, 2003};
    build.coreItemIds = {3031, 4242};
    build.fourthItems = {{1055, {9, 5, 0.1}}, {2003, {10, 5, 0.1}}};
    build.lastItems = {{3031, {3, 1, 0.01}}};
    const BuildDisplay d = compose(build);
    ASSERT_EQ(d.starter.size(), 2u);
    EXPECT_EQ(d.starter[0].name, QStringLiteral("Doran's Blade"));
    EXPECT_EQ(d.starter[1].name, QStringLiteral("Health Potion"));
    ASSERT_EQ(d.core.size(), 2u);
    EXPECT_EQ(d.core[1], named("#4242"));
    EXPECT_EQ(d.corePrices, (std::vector<std::optional<int>>{3400, std::nullopt}));
    ASSERT_EQ(d.coreParts.size(), 2u);
    EXPECT_EQ(d.coreParts[0], (std::vector<BuildDisplay::Part>{{named("B. F. Sword", "", 1300), 1300}, {named("#9999"), std::nullopt}}));
    EXPECT_TRUE(d.coreParts[1].empty());
    ASSERT_EQ(d.fourth.size(), 1u);
    EXPECT_EQ(d.fourth[0].item.name, QStringLiteral("Health Potion"));
    EXPECT_EQ(d.mostBuilt.size(), 1u);
    EXPECT_EQ(d.spells.size(), 2u);
    EXPECT_FALSE(d.boots.has_value());

    build.starterItemIds = {3865};
    const BuildDisplay support = compose(build);
    ASSERT_EQ(support.starter.size(), 1u);
    EXPECT_EQ(support.starter[0].text,
              L10n::text(L10n::Key::supportItemHelp, Lang::en, {QStringLiteral("World Atlas")}) + QStringLiteral("\nQuest item."));

    struct Case {
        std::vector<std::int64_t> spells;
        std::size_t shown;
    };
    for (const Case& c : std::vector<Case>{{{14, 12}, 2}, {{4}, 0}, {{4, 14, 12}, 0}}) {
        build.spellIds = c.spells;
        EXPECT_EQ(compose(build).spells.size(), c.shown) << c.spells.size();
    }
}

TEST(BuildDisplay, UnknownChampion) {
    const BuildDisplay d = compose(displayedAhriBuild(), {}, 99999);
    EXPECT_EQ(d.champion, QStringLiteral("?"));
    EXPECT_FALSE(d.championIcon.has_value());
}

}  // namespace
}  // namespace tovlin::model
