/*
 * Checks what the champion page's augments tab shows for the augment list, the item changes, the
 * patch notes link and the similar champions. The tests store page state through ChampionPageSeam,
 * swap the model's game data where a case needs it, and build the tab anew from the model each
 * time. Stored data carries its own state: which champion and language it is for, and whether the
 * load failed, so most cases differ just in what is stored.
 */
#include "shell/builders/champion_augments.h"

#include "champions_test_model.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Seam = model::test::ChampionPageSeam;

std::string augmentsEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

gamedata::ChampionDetail augmentsDetail() {
    gamedata::ChampionDetail d;
    d.id = static_cast<int>(test::ahri);
    d.name = QStringLiteral("Ahri");
    return d;
}

opgg::AramAugment augment(std::int64_t id, const char* name) {
    return opgg::AramAugment{id, QString::fromLatin1(name), QStringLiteral("Does %1.").arg(id), 1};
}

class ChampionAugments : public ::testing::Test {
protected:
    // Builds the tab from the model's present state on each call, so a test must store its data
    // first and call again after a change.
    view::ChampionAugments tab() { return championAugments(m.model(), augmentsDetail()); }
    test::ChampionsModel m;
};

TEST_F(ChampionAugments, AugmentListStates) {
    using Ranks = model::ChampionPage::AugmentRanks;
    struct Case {
        const char* name;
        // No value means nothing was stored. A stored entry names its champion and language, and
        // its own list is empty of value when the load failed, which differs from a loaded list
        // with no augments.
        std::optional<Ranks> ranks;
        bool loading;
        std::optional<std::string> failed;
        std::vector<std::int64_t> ranks1;
    };
    // Entries for Zed or in Hungarian do not fit an English tab for Ahri, so they count as still
    // loading and none of their rows show. The last case has ids 9, 4, 7 and names C, A, B, sorted
    // by neither, so ranks 1, 2, 3 can come from the place in the list.
    const std::vector<Case> cases{
        {"nothing stored", std::nullopt, true, std::nullopt, {}},
        {"another champion", Ranks{test::zed, Lang::en, std::vector{augment(1, "A")}}, true, std::nullopt, {}},
        {"another language", Ranks{test::ahri, Lang::hu, std::vector{augment(1, "A")}}, true, std::nullopt, {}},
        {"failed", Ranks{test::ahri, Lang::en, std::nullopt}, false, augmentsEn(Key::opggLoadFailed), {}},
        {"an empty list", Ranks{test::ahri, Lang::en, std::vector<opgg::AramAugment>{}}, false, std::nullopt, {}},
        {"three in order", Ranks{test::ahri, Lang::en, std::vector{augment(9, "C"), augment(4, "A"), augment(7, "B")}},
         false, std::nullopt, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Seam::augmentRanks(m.page()).set(c.ranks);
        const view::ChampionAugments t = tab();
        EXPECT_EQ(bool(t.loading), c.loading) << c.name;
        EXPECT_EQ(t.failed, c.failed) << c.name;
        std::vector<std::int64_t> ranks;
        for (const auto& row : t.rows) ranks.push_back(row.rank);
        EXPECT_EQ(ranks, c.ranks1) << c.name;
        EXPECT_EQ(t.title, "Popular augments · Ahri") << c.name;
    }
    // Relies on the last case of the loop still being stored: its first augment, C, must stay
    // first and not be sorted by name.
    EXPECT_EQ(tab().rows.at(0).name, "C") << "stored order";
}

TEST_F(ChampionAugments, ItemCostArrowOnlyWhenThePriceMoved) {
    // A cost line needs exactly two prices, old and new: one price or three give none. Equal
    // prices keep the line but drop the arrow.
    const std::vector<std::pair<std::vector<int>, std::optional<std::string>>> cases{
        {{3000, 3100}, "Cost: 3,000 → 3,100 gold ▲"},
        {{3100, 3000}, "Cost: 3,100 → 3,000 gold ▼"},
        {{3000, 3000}, "Cost: 3,000 → 3,000 gold"},
        {{3000}, std::nullopt},
        {{1, 2, 3}, std::nullopt},
    };
    for (const auto& [cost, text] : cases) {
        const gamedata::ItemChange change{6655, QStringLiteral("Luden's"), {QStringLiteral("Magic +10")}, cost};
        const view::ChampionAugments::ItemRow row = itemChangeRow(m.model(), change);
        EXPECT_EQ(row.cost, text) << cost.size();
        EXPECT_EQ(row.item.id, 6655);
        EXPECT_EQ(row.lines, std::vector<std::string>{"Magic +10"});
    }
}

TEST_F(ChampionAugments, ItemChangesSection) {
    using Changes = model::ChampionPage::ItemChanges;
    // Works on a copy of the installed game data and installs that, so the champions and the
    // version stay as they were and just the online flag differs.
    auto offline = std::make_shared<gamedata::GameData>(m.model().gameData());
    offline->online = false;
    model::test::setGameData(m.model(), offline);
    struct Case {
        const char* name;
        // Two layers of optional hold three states: an empty outer value is not loaded, an outer
        // value with an empty inner one is a failed load, and a full one is the changes.
        std::optional<std::optional<Changes>> changes;
        std::optional<std::string> title, offlineNote;
        std::size_t items;
    };
    // The second item has neither lines nor prices and still counts as a row, hence two items in
    // the loaded case.
    const Changes two{QStringLiteral("24.2"),
                      {{1001, QStringLiteral("Boots"), {}, {300, 350}}, {3006, QStringLiteral("Greaves"), {}, {}}}};
    // A loaded list takes its patch, 24.2, from the changes themselves. A failed load has no
    // changes to read it from, and its title says 24.1. A loaded but empty list has no title, so
    // the section is left out.
    const std::vector<Case> cases{
        {"not loaded", std::nullopt, std::nullopt, std::nullopt, 0},
        {"loaded without changes", Changes{QStringLiteral("24.2"), {}}, std::nullopt, std::nullopt, 0},
        {"loaded", two, "Item changes · patch 24.2", std::nullopt, 2},
        {"failed while offline", std::optional<Changes>{}, "Item changes · patch 24.1",
         augmentsEn(Key::itemChangesOffline), 0},
    };
    for (const Case& c : cases) {
        Seam::itemChanges(m.page()).set(c.changes);
        const view::ChampionAugments t = tab();
        EXPECT_EQ(t.itemsTitle, c.title) << c.name;
        EXPECT_EQ(t.itemsOffline, c.offlineNote) << c.name;
        EXPECT_EQ(t.items.size(), c.items) << c.name;
        EXPECT_FALSE(t.itemsNotes) << c.name << ": the link belongs to the ARAM augments tab";
    }

    auto online = std::make_shared<gamedata::GameData>(m.model().gameData());
    online->online = true;
    model::test::setGameData(m.model(), online);
    // The inner optional is built and wrapped explicitly, so this stores a failed load and not the
    // not-loaded state.
    Seam::itemChanges(m.page()).set(std::optional<std::optional<Changes>>(std::optional<Changes>{}));
    EXPECT_FALSE(tab().itemsTitle) << "a failed load while online leaves the section out";
}

// The patch notes link on the ARAM augments tab carries the article's address as its help.
TEST_F(ChampionAugments, ItemChangesLinkHelpIsTheArticlesAddress) {
    // The link needs more set up than the item list does: loaded detail, the same champion chosen,
    // ARAM on and the augments tab open.
    model::ChampionPageData data;
    data.id = test::ahri;
    data.lang = Lang::en;
    data.detail = augmentsDetail();
    Seam::loaded(m.page()).set(data);
    Seam::chosen(m.page()).set(test::ahri);
    Seam::aram(m.page()).set(true);
    m.page().chooseTab(5);
    // One default item change is enough to make the section appear, since an empty list would
    // leave it out. The dot in 25.23 becomes a dash in the article's address, patch-25-23.
    Seam::itemChanges(m.page()).set(model::ChampionPage::ItemChanges{QStringLiteral("25.23"), {gamedata::ItemChange{}}});
    // Without a function to open links the tab must offer neither the link nor its help, even
    // though the article's address can be worked out.
    m.model().functions.openLink = nullptr;
    EXPECT_FALSE(tab().itemsNotes) << "nothing opens links";
    EXPECT_FALSE(tab().itemsNotesHelp);
    m.model().functions.openLink = [](const QUrl&) {};
    const view::ChampionAugments t = tab();
    ASSERT_EQ(t.itemsNotes, augmentsEn(Key::patchNotes));
    const std::optional<QUrl> article = m.page().championPatchNotesURL(true);
    ASSERT_TRUE(article);
    EXPECT_EQ(t.itemsNotesHelp, article->toString().toStdString());
    EXPECT_TRUE(t.itemsNotesHelp->find("patch-25-23") != std::string::npos) << *t.itemsNotesHelp;
}

TEST_F(ChampionAugments, SimilarChampionsWithClassNames) {
    m.settings().setLang(Lang::hu);
    auto data = std::make_shared<gamedata::GameData>(m.model().gameData());
    // Adds Lux to a copy of the game data. She is the one similar champion expected, and her two
    // classes come out translated and in stored order.
    data->champions[99] = gamedata::GameData::Champion{QStringLiteral("Lux"), QStringLiteral("Lux"), QStringLiteral("Lux"),
                                                       {{QStringLiteral("Mage"), QStringLiteral("Support")}, 2, 4, 9}, {}};
    model::test::setGameData(m.model(), data);
    const view::ChampionAugments t = tab();
    ASSERT_EQ(t.similar.size(), 1u);
    EXPECT_EQ(t.similar[0].champion.id, 99);
    EXPECT_EQ(t.similar[0].classes, "Mágus · Támogató");
    EXPECT_EQ(t.similarTitle, "Hasonló hősök");
}

}  // namespace
}  // namespace tovlin::shell
