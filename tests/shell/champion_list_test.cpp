/*
 * Checks the champion list in its list, grid and table views, together with search, class filters,
 * mastery, pick lists and rows for rarely played champions. Browsing choices and the search text
 * are written to the page, then championList builds the whole view from the model; champRow is
 * also called directly where a single row matters. Browsing choices persist between steps of a
 * test, so later steps often rely on flags set earlier. Two tests compare the encoded view with
 * stored golden files, and the rest check single fields.
 */
#include "shell/builders/champion_list.h"

#include "champions_test_model.h"
#include "foundation/formatters.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using model::test::ChampionPageSeam;

std::string listEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Reduces a section to its ids in shown order, so one comparison checks both which champions are
// there and how they are sorted.
std::vector<std::int64_t> idsOf(const view::ChampSection& section) {
    std::vector<std::int64_t> ids;
    for (const auto& row : section.rows) ids.push_back(row.id);
    return ids;
}

class ChampionList : public ::testing::Test {
protected:
    view::ChampionList list() { return championList(m.model()); }
    test::ChampionsModel m;
};

TEST_F(ChampionList, SearchWithAClassFilterGolden) {
    ChampionPageSeam::search(m.page()).set(QStringLiteral("a"));
    ChampionPageSeam::chosen(m.page()).set(test::ahri);
    // Search and class filter apply together here, so the golden file pins their combined result
    // and not that of either one alone.
    m.browse([](model::ChampionBrowse& b) { b.roles = {QStringLiteral("Mage")}; });
    EXPECT_EQ(json::encodeText(list()), test::compactGolden(QStringLiteral("champion_list_search.json")));
}

TEST_F(ChampionList, PositionWithPickListAndRareInHungarianGolden) {
    m.settings().setLang(Lang::hu);
    // The pick list is stored per position, so it is given for mid, the same position the list is
    // then set to.
    m.settings().setPickLists({{QStringLiteral("mid"), {static_cast<int>(test::zed)}}});
    m.browse([](model::ChampionBrowse& b) { b.position = QStringLiteral("mid"); });
    EXPECT_EQ(json::encodeText(list()), test::compactGolden(QStringLiteral("champion_list_mid_hu.json")));
}

TEST_F(ChampionList, DefaultListPutsMasteryFirstAndCountsEachChampionOnce) {
    const view::ChampionList l = list();
    EXPECT_EQ(l.group, "name");
    ASSERT_EQ(l.sections.size(), 2u);
    EXPECT_EQ(l.sections[0].title, listEn(Key::champOwnSection));
    // The first section follows mastery, not the alphabet: Ahri, Zed, Aatrox. The same three
    // appear again below in A–Z.
    EXPECT_EQ(idsOf(l.sections[0]), (std::vector<std::int64_t>{test::ahri, test::zed, test::aatrox}));
    EXPECT_EQ(l.sections[1].title, "A–Z · 5 champions");
    EXPECT_EQ(idsOf(l.sections[1]),
              (std::vector<std::int64_t>{test::aatrox, test::ahri, test::akali, test::ashe, test::zed}));
    // The sections hold 3 + 5 = 8 rows, but the count is of different champions, so it says 5.
    EXPECT_EQ(l.count, "5 champions");
    for (const auto& section : l.sections)
        for (const auto& row : section.rows) {
            // With no position chosen, the rows have no win rate bar, menu or mark.
            EXPECT_FALSE(row.bar || row.menu || row.mark) << row.name;
            EXPECT_FALSE(row.games) << "only the grid shows games";
        }
    EXPECT_FALSE(l.rare || l.empty || l.table || l.cardWin || l.notOwned);
    EXPECT_EQ(l.searchHelp, listEn(Key::champSearchHelp));
}

TEST_F(ChampionList, NothingFound) {
    struct Case {
        const char* name;
        QString search;
        std::set<QString> roles;
        std::optional<std::string> title;
    };
    // A search gives one untitled section, while a class filter without a search keeps the A–Z
    // title and counts 0. The second case sets an empty search to clear the text left by the
    // first.
    const std::vector<Case> cases{
        {"a search without a match", QStringLiteral("xyz"), {}, std::nullopt},
        {"a class no champion has", QString(), {QStringLiteral("Unknown")}, "A–Z · 0 champions"},
    };
    for (const Case& c : cases) {
        ChampionPageSeam::search(m.page()).set(c.search);
        m.browse([&](model::ChampionBrowse& b) { b.roles = c.roles; });
        const view::ChampionList l = list();
        ASSERT_EQ(l.sections.size(), 1u) << c.name;
        EXPECT_TRUE(l.sections[0].rows.empty()) << c.name;
        EXPECT_EQ(l.sections[0].title, c.title) << c.name;
        EXPECT_EQ(l.empty, listEn(Key::noChampionFound)) << c.name;
        EXPECT_EQ(l.count, "0 champions") << c.name;
        EXPECT_FALSE(l.rare) << c.name;
    }
}

// Without the champion data the list and the table say so, in place of their rows.
TEST_F(ChampionList, WithoutTheChampionDataEveryViewSaysWhy) {
    // Empty game data alone is not enough for the failure text: the failed flag must be set too,
    // as the last part of this test shows by clearing it.
    model::test::setGameData(m.model(), std::make_shared<gamedata::GameData>());
    model::test::StaticDataSeam::gameFailed(m.model().staticData()).set(true);
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "table" : "list");
        m.browse([&](model::ChampionBrowse& b) { b.table = table; });
        const view::ChampionList l = list();
        const std::string why = "Couldn't load the champion data. Tovlin tries again every 30 seconds.";
        EXPECT_EQ(l.empty, why) << "the list (also a narrow window's search results)";
        EXPECT_EQ(l.table.has_value(), table);
        if (l.table) {
            EXPECT_EQ(l.table->empty, why);
        }
    }
    model::test::StaticDataSeam::gameFailed(m.model().staticData()).set(false);
    // The loop ended with the table on, so this list still has one. With the failure cleared and
    // the data still empty, the table and the list part ways.
    const view::ChampionList l = list();
    ASSERT_TRUE(l.table);
    EXPECT_EQ(l.table->empty, std::nullopt) << "the table says nothing once the data may come";
    EXPECT_EQ(l.empty, listEn(Key::noChampionFound)) << "the list, holding no champion, says so";
}

TEST_F(ChampionList, ViewsGridTableAndRare) {
    // Grid and position stay set for the rest of the test; the later calls change just one flag
    // each.
    m.browse([](model::ChampionBrowse& b) {
        b.position = QStringLiteral("mid");
        b.grid = true;
    });
    view::ChampionList l = list();
    EXPECT_EQ(l.view, "grid");
    EXPECT_EQ(l.cardWin, listEn(Key::colWinRate));
    EXPECT_EQ(l.notOwned, listEn(Key::pickUnavailable));
    for (const auto& section : l.sections)
        for (const auto& row : section.rows) {
            EXPECT_TRUE(row.games) << row.name << " has meta in mid";
            EXPECT_TRUE(row.cardBar) << row.name << "'s hover card has its win bar";
        }
    // Of the five champions, three have mid figures and fill the sections. The other two are held
    // back as rare, first as a line with a button and, once shown, as rows.
    ASSERT_EQ(l.sections.size(), 3u);
    EXPECT_EQ(l.sections[1].rows.at(0).games, "12,345 games");
    ASSERT_TRUE(l.rare);
    EXPECT_EQ(l.rare->text, "+ 2 champions rarely played in this lane");
    EXPECT_EQ(l.rare->show, listEn(Key::champShowRare));
    EXPECT_TRUE(l.rare->rows.empty());

    m.browse([](model::ChampionBrowse& b) { b.showRare = true; });
    l = list();
    ASSERT_TRUE(l.rare);
    // Once the rare rows are open the button to show them goes away.
    EXPECT_FALSE(l.rare->show);
    ASSERT_EQ(l.rare->rows.size(), 2u);
    EXPECT_EQ(l.rare->rows[0].id, test::aatrox);
    EXPECT_FALSE(l.rare->rows[0].games) << "no mid meta, no games";
    EXPECT_FALSE(l.rare->rows[0].tier);
    EXPECT_TRUE(l.rare->rows[0].menu) << "every row offers the position's list";

    // Keeps the grid result, with the rare rows open, to compare the table view's sections with it
    // after the flag changes.
    const view::ChampionList grid = l;
    // Grid is still on here, so this sets both flags at once and checks which one decides the
    // view.
    m.browse([](model::ChampionBrowse& b) { b.table = true; });
    l = list();
    EXPECT_EQ(l.view, "table") << "the table wins over the grid";
    ASSERT_TRUE(l.table);
    EXPECT_EQ(l.table->lane, "mid");
    EXPECT_FALSE(l.table->empty);
    EXPECT_EQ(l.count, "3 champions") << "the count stays in table view";
    // A narrow window shows no table: the sections stay, as rows, for its search and its keys.
    ASSERT_EQ(l.sections.size(), grid.sections.size());
    for (std::size_t i = 0; i < l.sections.size(); ++i) {
        EXPECT_EQ(idsOf(l.sections[i]), idsOf(grid.sections[i]));
        EXPECT_EQ(l.sections[i].title, grid.sections[i].title);
        for (const auto& row : l.sections[i].rows) EXPECT_FALSE(row.games || row.cardBar) << row.name << " is a row, not a cell";
    }
    ASSERT_TRUE(l.rare);
    EXPECT_EQ(l.rare->rows.size(), 2u);
    EXPECT_FALSE(l.empty || l.cardWin || l.notOwned);
}

// Text typed with the table view set gives the same results as in the list view: one untitled
// section of the matches, or the empty state.
TEST_F(ChampionList, TheTableViewKeepsTheSearchResults) {
    for (const bool mine : {false, true}) {
        SCOPED_TRACE(mine ? "mine" : "meta");
        for (const QString& text : {QStringLiteral("a"), QStringLiteral("ahri"), QStringLiteral("xyz")}) {
            SCOPED_TRACE(text.toStdString());
            ChampionPageSeam::search(m.page()).set(text);
            // Turns the table off again, since the previous pass left it on, and takes the list
            // view's result as the measure for this text.
            m.browse([](model::ChampionBrowse& b) { b.table = false; b.mine = false; });
            const view::ChampionList shown = list();
            // Setting mine must not narrow a search, so both values are held to the same result,
            // which was taken with mine off.
            m.browse([&](model::ChampionBrowse& b) { b.table = true; b.mine = mine; });
            const view::ChampionList l = list();
            ASSERT_TRUE(l.table);
            ASSERT_EQ(l.sections.size(), 1u);
            EXPECT_FALSE(l.sections[0].title);
            EXPECT_EQ(idsOf(l.sections[0]), idsOf(shown.sections[0]));
            EXPECT_EQ(l.empty, shown.empty);
            EXPECT_EQ(l.search, shown.search);
        }
    }
    // The comparison above would also pass if both views were wrong alike, so these steps check
    // the actual results: one match for ahri and none for xyz.
    ChampionPageSeam::search(m.page()).set(QStringLiteral("ahri"));
    const view::ChampionList l = list();
    ASSERT_EQ(l.sections.size(), 1u);
    EXPECT_EQ(idsOf(l.sections[0]), (std::vector<std::int64_t>{test::ahri}));
    ChampionPageSeam::search(m.page()).set(QStringLiteral("xyz"));
    EXPECT_EQ(list().empty, listEn(Key::noChampionFound));
}

TEST_F(ChampionList, RowOwnedAndMarks) {
    m.browse([](model::ChampionBrowse& b) { b.position = QStringLiteral("mid"); });
    // Takes the champion's own mid entry and passes no suggested champions, so the row differs
    // between calls just by the profile.
    const auto row = [&](std::int64_t id) {
        return champRow(m.model(), id, m.model().staticData().metaByChampion(QStringLiteral("mid")).at(id).second, {});
    };
    EXPECT_TRUE(row(test::zed).owned);
    client::Profile profile = *m.model().gameflow().profile();
    // Owning Ahri alone makes Zed not owned. An empty optional is a different case from a set
    // without him: nothing is known, so he counts as owned again.
    profile.owned = std::set<std::int64_t>{test::ahri};
    model::test::profileOf(m.model()).set(profile);
    EXPECT_FALSE(row(test::zed).owned);
    profile.owned.reset();
    model::test::profileOf(m.model()).set(profile);
    EXPECT_TRUE(row(test::zed).owned) << "an unknown owned set counts every champion owned";

    // A pick-list champion marked strong is no alarm; a weak one is, above worth learning.
    m.settings().setPickLists({{QStringLiteral("mid"), {static_cast<int>(test::ahri), static_cast<int>(test::zed)}}});
    const std::set<std::int64_t> suggested{test::ahri, test::zed};
    const auto mid = m.model().staticData().metaByChampion(QStringLiteral("mid"));
    const view::ChampRow strong = champRow(m.model(), test::ahri, mid.at(test::ahri).second, {});
    EXPECT_FALSE(strong.mark);
    // Zed is both weak and suggested, so two marks compete and the weak one must win. Ahri,
    // suggested but not weak, gets the learning mark instead.
    const view::ChampRow weak = champRow(m.model(), test::zed, mid.at(test::zed).second, suggested);
    EXPECT_EQ(weak.mark, listEn(Key::rateWeak));
    EXPECT_EQ(weak.markTint, view::Tint::alert);
    const view::ChampRow learn = champRow(m.model(), test::ahri, mid.at(test::ahri).second, suggested);
    EXPECT_EQ(learn.mark, listEn(Key::poolLearn));
    EXPECT_EQ(learn.markTint, view::Tint::lumen);
}

// The row texts made from static data and a meta entry are kept between snapshots; they
// follow a new entry, a new language and a newly installed game data at once.
TEST_F(ChampionList, RowTextsFollowTheEntryTheLanguageAndTheInstalledData) {
    // The id stays the same throughout the test while one input after another changes. Texts kept
    // by champion id alone would still say 52.0% after the rate drops to 47%.
    opgg::MetaChampion meta = test::metaRow("Ahri", 1, 3, 0.52, 0.08, 0.03, 12345, 5);
    view::ChampRow row = champRow(m.model(), test::ahri, meta, {});
    EXPECT_EQ(row.win, "52.0%");
    EXPECT_EQ(row.tone, "positive");
    EXPECT_EQ(row.tierText, "T1");
    const std::optional<std::string> icon = row.icon;
    ASSERT_TRUE(icon);

    meta.winRate = 0.47;
    // Tier 0 is written OP, while other tiers are T and their number.
    meta.tier = 0;
    row = champRow(m.model(), test::ahri, meta, {});
    EXPECT_EQ(row.win, "47.0%");
    EXPECT_EQ(row.tone, "negative");
    EXPECT_EQ(row.tierText, "OP");
    // The rate is still 47%, yet the tone turns from negative to muted, because 999 games are too
    // few to judge it by.
    meta.games = 999;
    EXPECT_EQ(champRow(m.model(), test::ahri, meta, {}).tone, "muted");

    m.settings().setLang(Lang::hu);
    row = champRow(m.model(), test::ahri, meta, {});
    EXPECT_EQ(row.win, wire(L10n::percent(0.47, 1, Lang::hu)));
    EXPECT_EQ(row.pick, wire(Key::pickRateShort, Lang::hu, {L10n::percent(0.08, 1, Lang::hu)}));

    auto next = std::make_shared<gamedata::GameData>(m.model().gameData());
    // The version is part of the icon's address, so a row that kept its old texts would still
    // point to the previous icon.
    next->version = QStringLiteral("99.1.1");
    model::test::setGameData(m.model(), next);
    row = champRow(m.model(), test::ahri, meta, {});
    ASSERT_TRUE(row.icon);
    EXPECT_NE(*row.icon, *icon);
    EXPECT_NE(row.icon->find("99.1.1"), std::string::npos) << *row.icon;
}

// A plain TEST under its own suite name, since GoogleTest does not allow TEST and TEST_F to share
// a suite. It therefore makes its own model.
TEST(ChampionListBars, WinRateBarIsHeldAndNeverNaN) {
    // The bar runs from 0 at 44% to 1 at 58%, so 51% gives (0.51 - 0.44) / 0.14 = 0.5. Rates
    // outside are held at the ends: 60% would give about 1.14 and becomes 1. NaN gives 0.
    const std::vector<std::pair<double, double>> cases{
        {0.40, 0.0}, {0.44, 0.0}, {0.51, 0.5}, {0.58, 1.0}, {0.60, 1.0}, {std::nan(""), 0.0}};
    test::ChampionsModel m;
    // A position must be chosen for the row to have a bar at all.
    m.browse([](model::ChampionBrowse& b) { b.position = QStringLiteral("mid"); });
    for (const auto& [rate, bar] : cases) {
        opgg::MetaChampion meta = test::metaRow("Ahri", 1, 1, rate, 0.1, 0.1, 5000, std::nullopt);
        const view::ChampRow row = champRow(m.model(), test::ahri, meta, {});
        ASSERT_TRUE(row.bar) << rate;
        EXPECT_DOUBLE_EQ(*row.bar, bar) << rate;
    }
}

}  // namespace
}  // namespace tovlin::shell
