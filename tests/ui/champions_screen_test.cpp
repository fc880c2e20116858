// The Champions screen in the main window over the real champion list: the search field's
// keys, clicks on rows, tabs and the mode, the sort headers and the pick-list menu reach the
// model through the host's commands, and refusals come back as the shell gives them.
#include "frame_fixture.h"

#include "champion_fixture.h"

#include "gamedata/described.h"
#include "model/build_display.h"
#include "model/champion_page.h"
#include "model/champion_tabs.h"
#include "model/gameflow.h"
#include "league/build.h"
#include "opgg/matchup.h"
#include "opgg/meta_parsers.h"
#include "settings/app_settings.h"
#include "settings/settings_types.h"
#include "shell/commands/page_commands.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextOption>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace tovlin::ui {
namespace {

class ChampionsScreen : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(test::giveRealChampions(*model)) << "the shared captures are missing";
        resize(1400);
        update();
        // The page slides in: positions measured before it rests carry a fraction of its move.
        QQuickItem* loader = item("page.champions");
        ASSERT_TRUE(loader);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loader->x() == 0 && loader->opacity() == 1; }, 5000)) << "the page comes to rest";
    }
    model::ChampionPage& page() { return model->championPage(); }
    // The build the matchups tab's guide shows against Zed: runes, core items and spells.
    static model::BuildDisplay zedGuideBuild() {
        const auto named = [](const char* name) { return gamedata::Described{QString::fromUtf8(name), {}, {}, {}}; };
        model::BuildDisplay against;
        against.keystone = named("Electrocute");
        against.primaryRunes = {named("Taste of Blood"), named("Eyeball Collection"), named("Treasure Hunter")};
        against.secondaryRunes = {named("Manaflow Band"), named("Transcendence")};
        against.core = {named("Luden's Companion"), named("Shadowflame")};
        against.spells = {named("Flash"), named("Ignite")};
        return against;
    }
    // On the chosen champion's matchups tab: a mid build with Zed its one counter, and the guide
    // against him.
    void giveZedGuide(const model::BuildDisplay& against, const opgg::Matchup& matchup = {}) {
        league::Build build;
        build.position = QStringLiteral("mid");
        build.counters = {league::Counter{238, QStringLiteral("Zed"), 420, 189, 0.45}};
        const std::optional<QString> key = page().championBuildKey();
        ASSERT_TRUE(key);
        model::test::ChampionPageSeam::built(page()).set(model::ChampionPage::KeyedBuild{*key, std::pair{build, model::BuildDisplay{}}});
        const std::optional<QString> guideKey = page().championGuideKey();
        ASSERT_TRUE(guideKey);
        model::test::ChampionPageSeam::guide(page()).set(model::ChampionPage::KeyedGuide{*guideKey, std::pair{matchup, against}});
        update();
    }
    std::optional<std::int64_t> chosen() { return page().chosen(); }
    void key(Qt::Key k) {
        QTest::keyClick(loaded.window, k);
        update();
    }
    QQuickItem* field() {
        QQuickItem* f = item("championSearch");
        if (f) f->forceActiveFocus();
        return f;
    }
    std::vector<std::int64_t> shownIds() {
        std::vector<std::int64_t> ids;
        const view::ViewState state = shell::viewState(*model);
        if (!state.champions) return ids;
        for (const auto& section : state.champions->list.sections)
            for (const auto& row : section.rows) ids.push_back(row.id);
        return ids;
    }
};

TEST_F(ChampionsScreen, TheBrowserAndThePageAreDrawn) {
    EXPECT_TRUE(shown(item("championsScreen")));
    EXPECT_TRUE(shown(item("sectionList")));
    EXPECT_TRUE(shown(item("championPage")));
    EXPECT_TRUE(shown(item("championRow.103")));
    EXPECT_TRUE(shown(item("abilitiesTab")));
}

// Before any champion's data has come (none asked for yet, none failed), the champion area
// holds only "Pick a champion from the list." in the secondary colour, 20 in; no Retry.
TEST_F(ChampionsScreen, TheChampionAreaAsksForAPickWhileNoDataHasCome) {
    model::test::ChampionPageSeam::loaded(page()).set(std::nullopt);
    update();
    EXPECT_FALSE(shown(item("championPage")));
    QQuickItem* pending = item("pending");
    ASSERT_TRUE(shown(pending));
    EXPECT_EQ(pending->property("text").toString(), L10n::text(L10n::Key::champPick, Lang::en));
    EXPECT_EQ(pending->property("text").toString(), QStringLiteral("Pick a champion from the list."));
    EXPECT_EQ(pending->property("x").toDouble(), 20);
    EXPECT_EQ(pending->property("y").toDouble(), 20);
    EXPECT_FALSE(shown(item("pageRetry")));
}

// Return opens the first listed champion; Escape clears only the text.
TEST_F(ChampionsScreen, TypingNarrowsReturnOpensEscapeClears) {
    ASSERT_TRUE(field());
    for (const char c : std::string("gal")) QTest::keyClick(loaded.window, c);
    update();
    EXPECT_EQ(page().search(), QStringLiteral("gal"));
    const std::vector<std::int64_t> found = shownIds();
    ASSERT_FALSE(found.empty());
    key(Qt::Key_Return);
    EXPECT_EQ(chosen(), found.front());
    key(Qt::Key_Escape);
    EXPECT_EQ(page().search(), QString());
    EXPECT_EQ(chosen(), found.front());
}

// Typed and Return at once, before any snapshot shows the matches: the text as typed decides.
TEST_F(ChampionsScreen, ReturnOpensTheFirstMatchOfTheTextAsTyped) {
    struct Case {
        const char* typed;
        std::optional<std::int64_t> opens;  // none: nothing opens
    };
    const Case cases[] = {{"ahri", 103}, {"zed", 238}, {"mf", 21}, {"qxqx", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        model::test::ChampionPageSeam::chosen(page()).set(std::int64_t{266});
        page().setSearch(QString());
        update();
        QQuickItem* f = field();
        ASSERT_TRUE(f);
        f->setProperty("text", QString());
        for (const char ch : std::string(c.typed)) QTest::keyClick(loaded.window, ch);
        QTest::keyClick(loaded.window, Qt::Key_Return);
        EXPECT_EQ(page().search(), QString::fromLatin1(c.typed));
        EXPECT_EQ(chosen(), c.opens.value_or(266));
    }
}

// A champion in the mastery section and again in A–Z is listed twice, and the keys move on from
// its first place: Down from its A–Z row goes back to the row after its mastery one. The list
// does not scroll with the keys.
TEST_F(ChampionsScreen, ArrowsStepOnFromAChampionsFirstPlace) {
    const std::vector<std::int64_t> ids = shownIds();
    const auto firstPlace = [&](std::int64_t id) {
        return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    };
    std::size_t repeated = 0;
    while (repeated < ids.size() && firstPlace(ids[repeated]) == repeated) ++repeated;
    ASSERT_LT(repeated, ids.size()) << "the mastery section repeats champions of A–Z";
    model::test::ChampionPageSeam::chosen(page()).set(std::nullopt);
    update();
    QQuickItem* list = item("sectionList");
    ASSERT_TRUE(list);
    list->setProperty("contentY", 900.0);
    update();
    const double scrolled = list->property("contentY").toDouble();
    ASSERT_TRUE(field());
    for (std::size_t i = 0; i <= repeated; ++i) {
        key(Qt::Key_Down);
        EXPECT_EQ(chosen(), ids[i]) << i;
    }
    const std::size_t first = firstPlace(ids[repeated]);
    key(Qt::Key_Down);
    EXPECT_EQ(chosen(), ids[first + 1]) << "on from the first place, not from the A–Z row";
    key(Qt::Key_Up);
    EXPECT_EQ(chosen(), ids[first]);
    EXPECT_EQ(list->property("contentY").toDouble(), scrolled) << "the keys leave the list where it is";
}

// With a lane chosen the list marks the lane's strong picks "Worth learning"; the narrow search
// results mark none of them, only pick-list verdicts.
TEST_F(ChampionsScreen, TheSearchResultsMarkNoChampionWorthLearning) {
    model::test::ChampionPageSeam::browse(page()).mutate([](model::ChampionBrowse& b) { b.position = QStringLiteral("mid"); });
    page().setSearch(QStringLiteral("a"));
    update();
    std::optional<std::int64_t> learn;
    const view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.champions);
    for (const auto& section : state.champions->list.sections)
        for (const auto& row : section.rows)
            if (!learn && row.markTint == view::Tint::lumen) learn = row.id;
    ASSERT_TRUE(learn) << "a strong mid pick matches \"a\"";
    const QString rowName = QStringLiteral("championRow.%1").arg(*learn);
    const auto dotOf = [&](QQuickItem* under) {
        QQuickItem* row = under ? findItem(under, rowName) : nullptr;
        return row ? findItem(row, QStringLiteral("markDot")) : nullptr;
    };
    QQuickItem* listDot = dotOf(item("browserColumn"));
    ASSERT_TRUE(listDot);
    EXPECT_TRUE(listDot->isVisible()) << "the list column marks it";
    resize(699);
    QQuickItem* results = item("searchResults");
    ASSERT_TRUE(shown(results));
    QQuickItem* resultDot = dotOf(results);
    ASSERT_TRUE(resultDot);
    EXPECT_FALSE(resultDot->isVisible()) << "the results mark no champion worth learning";
}

// A narrow window shows no table, whatever the view: with the table set (meta or mine) the
// typed text still drops its results down 50 below the screen's top, 8 under the search box,
// Return choosing the first and a text without a match showing the empty state.
TEST_F(ChampionsScreen, TheNarrowSearchResultsStandInEveryView) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    resize(699);
    for (const bool mine : {false, true}) {
        SCOPED_TRACE(mine ? "mine" : "meta");
        model::test::ChampionPageSeam::browse(page()).mutate([&](model::ChampionBrowse& b) {
            b.table = true;
            b.mine = mine;
        });
        page().setSearch(QStringLiteral("ahri"));
        update();
        EXPECT_FALSE(item("tableMode")->property("active").toBool()) << "no table under 700";
        QQuickItem* results = item("searchResults");
        QQuickItem* screen = item("championsScreen");
        QQuickItem* box = item("narrowSearch");
        ASSERT_TRUE(shown(results) && shown(screen) && shown(box));
        EXPECT_DOUBLE_EQ(rect(results).top() - rect(screen).top(), 50);
        EXPECT_DOUBLE_EQ(rect(results).top() - rect(box).bottom(), 8);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(findItem(results, QStringLiteral("championRow.103"))); }))
            << "Ahri among the results";
        QQuickItem* empty = findItem(results, QStringLiteral("emptyState"));
        EXPECT_FALSE(empty && shown(empty));
        model::test::ChampionPageSeam::chosen(page()).set(std::nullopt);
        update();
        ASSERT_TRUE(field());
        key(Qt::Key_Return);
        EXPECT_EQ(chosen(), 103) << "Return chooses the first result";

        // Typed a letter at a time: the matches thin out to none.
        for (const char* typed : {"x", "xy", "xyz"}) {
            page().setSearch(QString::fromUtf8(typed));
            update();
        }
        EXPECT_FALSE(findItem(results, QStringLiteral("championRow.103")) &&
                     shown(findItem(results, QStringLiteral("championRow.103"))));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* e = findItem(results, QStringLiteral("emptyState"));
            return e && shown(e);
        })) << "no match: the empty state";
        const QRectF emptyState = rect(findItem(results, QStringLiteral("emptyState")));
        EXPECT_GT(emptyState.height(), 10);
        EXPECT_TRUE(rect(results).contains(emptyState))
            << "the empty state in the pop-up's sight, not under the emptied rows' height: " << emptyState.top();
        page().setSearch(QString());
        update();
    }
    resize(1400);
    update();
    EXPECT_TRUE(item("tableMode")->property("active").toBool());
    EXPECT_FALSE(shown(item("tableEmpty"))) << "the table says nothing of the list's search";
}

// A hovered grid cell gets the hover ground behind it and rises by one point; both go when
// the pointer leaves.
TEST_F(ChampionsScreen, AHoveredGridCellLifts) {
    resize(2000);
    model::test::ChampionPageSeam::browse(page()).mutate([](model::ChampionBrowse& b) { b.grid = true; });
    update();
    QQuickItem* cell = item("championCell.103");
    ASSERT_TRUE(shown(cell));
    const auto top = [&] { return cell->mapToScene(QPointF(0, 0)).y(); };
    const double resting = top();
    // A point of the cell beside its 72 wide icon: the ground shows there.
    const QPointF side = cell->mapToScene(QPointF(3, cell->height() / 2));
    const QPoint away(loaded.window->width() - 4, 4);
    QTest::mouseMove(loaded.window, away);
    update();
    const QImage before = loaded.window->grabWindow();
    const qreal ratio = before.devicePixelRatio();
    QTest::mouseMove(loaded.window, cell->mapToScene(QPointF(cell->width() / 2, 20)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return top() == resting - 1; })) << "the cell rises";
    const QImage lit = loaded.window->grabWindow();
    EXPECT_NE(lit.pixelColor((side * ratio).toPoint()), before.pixelColor((side * ratio).toPoint())) << "a hover ground";
    QTest::mouseMove(loaded.window, away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() == resting; }));
    const QImage after = loaded.window->grabWindow();
    EXPECT_EQ(after.pixelColor((side * ratio).toPoint()), before.pixelColor((side * ratio).toPoint()));
}

// Beside the stage the ability text is exactly 332 wide at every wide width, 20 after the stage
// and top-aligned with it; the stage stands 20 after the button column, at most 800 wide.
TEST_F(ChampionsScreen, TheAbilityTextKeepsItsWidthBesideTheStage) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    for (const int width : {1400, 1920, 2464}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* text = item("sideAbilityText");
        QQuickItem* stage = item("abilityStage");
        ASSERT_TRUE(shown(text) && shown(stage));
        const QRectF t = rect(text), st = rect(stage);
        EXPECT_DOUBLE_EQ(t.width(), 332);
        EXPECT_DOUBLE_EQ(t.top(), st.top());
        EXPECT_NEAR(t.left() - st.right(), 20, 1e-6);
        EXPECT_DOUBLE_EQ(st.left() - rect(stage->parentItem()).left(), 56 + 20);
        EXPECT_LE(st.width(), 800);
    }
}

// The list keeps its scroll position while the part is updated (a chosen champion, a filter
// that leaves the rows in place).
TEST_F(ChampionsScreen, TheListKeepsItsPlaceAcrossUpdates) {
    QQuickItem* list = item("sectionList");
    ASSERT_TRUE(list);
    list->setProperty("contentY", 2400.0);
    update();
    const double y = list->property("contentY").toDouble();
    ASSERT_GT(y, 2000.0);
    const std::vector<std::int64_t> ids = shownIds();
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(host->command(QStringLiteral("champion"), {{QStringLiteral("champion"), QVariant::fromValue(ids.at(20 + i))}}),
                  QString());
        update();
        EXPECT_EQ(list->property("contentY").toDouble(), y) << i;
    }
}

TEST_F(ChampionsScreen, ARowClickChoosesItsChampion) {
    const std::int64_t other = shownIds().at(1);
    click(item(("championRow." + std::to_string(other)).c_str()));
    update();
    EXPECT_EQ(chosen(), other);
}

// The tabs and the mode reach the model; switching to ARAM on the matchups tab moves to Build.
TEST_F(ChampionsScreen, TabsAndTheModeSwitch) {
    click(item("tab.matchups"));
    update();
    EXPECT_EQ(page().tab(), model::championTabs::matchups);
    click(item("segment.aram"));
    update();
    EXPECT_TRUE(page().aram());
    EXPECT_EQ(page().tab(), model::championTabs::build);
    EXPECT_TRUE(shown(item("tab.augments")));
    EXPECT_FALSE(item("tab.matchups"));
    click(item("tab.skins"));
    update();
    EXPECT_EQ(page().tab(), model::championTabs::skins);
    EXPECT_TRUE(shown(item("skinGallery")));
}

// The table makes no champion page, no narrow search and no own pool while the meta table
// stands; the pool comes with Mine, and the page with its tab comes back with the list, also
// when the screen was first made in the table.
TEST_F(ChampionsScreen, TheTableMakesOnlyWhatItShows) {
    const auto backToList = [&] {
        click(item("segment.list"));
        update();
        ASSERT_FALSE(page().browse().table);
        EXPECT_TRUE(shown(item("championPage")));
        EXPECT_TRUE(shown(item("abilitiesTab")));
        EXPECT_TRUE(shown(item("championRow.103")));
    };
    for (const bool madeInTable : {false, true}) {
        SCOPED_TRACE(madeInTable ? "made in the table" : "made in the list");
        if (madeInTable) {
            model->navigation().showPage(view::Page::settings);
            update();
            model::test::ChampionPageSeam::browse(page()).mutate([](model::ChampionBrowse& b) { b.table = true; });
            model->navigation().showPage(view::Page::champions);
            update();
        } else {
            click(item("segment.table"));
            update();
        }
        ASSERT_TRUE(page().browse().table);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("metaTable")); }, 3000));
        for (const char* name : {"championArea", "championPage", "narrowSearch", "searchResults", "ownPool"})
            EXPECT_EQ(item(name), nullptr) << name << " made under the meta table";
        click(item("segment.mine"));
        update();
        ASSERT_TRUE(page().browse().mine);
        EXPECT_TRUE(shown(item("ownPool")));
        click(item("segment.meta"));
        update();
        EXPECT_EQ(item("ownPool"), nullptr);
        backToList();
    }
}

// The view switch makes one write; a sort header flips its column's direction.
TEST_F(ChampionsScreen, TheTableSortsByItsHeaders) {
    click(item("segment.table"));
    update();
    ASSERT_TRUE(page().browse().table);
    EXPECT_TRUE(shown(item("metaTable")));
    click(item("head.win"));
    update();
    EXPECT_EQ(page().browse().sort, model::ChampionBrowse::Sort::win);
    const bool first = page().browse().largestFirst;
    click(item("head.win"));
    update();
    EXPECT_NE(page().browse().largestFirst, first);
}

// A search typed in the list stays in the field, but the table has no field: it keeps every
// meta row of its lane, its count reads them all, and its rows carry the rates in their colours.
TEST_F(ChampionsScreen, TheTableIgnoresTheListsSearch) {
    ASSERT_TRUE(field());
    for (const char c : std::string("zzz")) QTest::keyClick(loaded.window, c);
    update();
    ASSERT_EQ(page().search(), QStringLiteral("zzz"));
    EXPECT_TRUE(shownIds().empty()) << "the list finds nothing";
    click(item("segment.table"));
    update();
    ASSERT_TRUE(page().browse().table);
    const view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.champions && state.champions->list.table);
    const view::MetaTable& table = *state.champions->list.table;
    ASSERT_FALSE(table.groups.empty());
    ASSERT_FALSE(table.groups.front().rows.empty());
    const std::int64_t first = table.groups.front().rows.front().champion.id;
    QQuickItem* row = item(("metaRow." + std::to_string(first)).c_str());
    EXPECT_TRUE(shown(row));
    QQuickItem* count = item("tableCount");
    ASSERT_TRUE(shown(count));
    EXPECT_FALSE(count->property("text").toString().contains(QStringLiteral(" 0 ")));
    // Pick and ban rates in the text colour; the places moved explain themselves.
    for (const char* cell : {"pickCell", "banCell"}) {
        QQuickItem* text = findItem(findItem(row, QString::fromLatin1(cell)), QStringLiteral("rateText"));
        ASSERT_TRUE(text) << cell;
        EXPECT_EQ(text->property("color").value<QColor>().rgba(), QColor(243, 239, 250).rgba()) << cell;
    }
    QQuickItem* help = findItem(findItem(row, QStringLiteral("moved")), QStringLiteral("movedHelp"));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->property("text").toString().toStdString(), table.movedHelp.value_or("-"));
    EXPECT_FALSE(help->property("text").toString().isEmpty());
}

// The page's pick-list button puts the champion on the lane's list and takes it off again.
TEST_F(ChampionsScreen, ThePickListButtonTogglesTheLane) {
    QQuickItem* button = item("pickListButton");
    ASSERT_TRUE(shown(button));
    const auto onMid = [&] {
        const auto& lists = model->settings().pickLists();
        const auto mid = lists.find(QStringLiteral("mid"));
        return mid != lists.end() && std::find(mid->second.begin(), mid->second.end(), 103) != mid->second.end();
    };
    ASSERT_TRUE(onMid());
    click(button);
    update();
    EXPECT_FALSE(onMid());
    click(item("pickListButton"));
    update();
    EXPECT_TRUE(onMid());
}

// The filters: a class checkbox narrows the list, its chip's ✕ takes it out again, and the
// grouping menu picks another grouping.
TEST_F(ChampionsScreen, FiltersAndGroupingReachTheBrowser) {
    click(item("filtersButton"));
    update();
    click(item("classCheck.Mage"));
    update();
    EXPECT_TRUE(page().browse().roles.contains(QStringLiteral("Mage")));
    QQuickItem* chip = item("classChip.Mage");
    ASSERT_TRUE(shown(chip));
    click(findItem(chip, QStringLiteral("remove")));
    update();
    EXPECT_TRUE(page().browse().roles.empty());
    click(item("groupingMenu"));
    update();
    click(item("menuEntry.role"));
    update();
    EXPECT_EQ(page().browse().grouping, model::ChampionBrowse::Grouping::role);
}

// The list column's toolbar: the compact row without a count while no class is chosen; with
// five classes in the 300 wide column the chips split 3 and 2 under the button and the count.
// The position picker writes the short lane names; the filters popover is titled and 316 wide.
TEST_F(ChampionsScreen, TheToolbarTakesTheRowsThatFit) {
    QQuickItem* count = item("championCount");
    ASSERT_TRUE(count);
    EXPECT_FALSE(shown(count)) << "no count in the compact row";
    QQuickItem* lead = findItem(item("groupingMenu"), QStringLiteral("menuLead"));
    ASSERT_TRUE(lead);
    EXPECT_FALSE(shown(lead)) << "the short grouping form in the compact row";
    const auto segmentText = [&](const char* name) {
        QQuickItem* segment = item(name);
        for (QQuickItem* child : segment ? segment->childItems() : QList<QQuickItem*>{})
            if (child->property("text").isValid()) return child->property("text").toString();
        return QString();
    };
    EXPECT_EQ(segmentText("segment.jungle"), QStringLiteral("Jgl"));
    EXPECT_EQ(segmentText("segment.support"), QStringLiteral("Sup"));
    EXPECT_EQ(segmentText("segment.mid"), QStringLiteral("Mid"));

    click(item("filtersButton"));
    update();
    QQuickItem* header = item("classHeader");
    ASSERT_TRUE(shown(header));
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("CLASS"));
    EXPECT_EQ(item("filtersTitle")->property("text").toString(), QStringLiteral("Filters"));
    EXPECT_EQ(item("classGrid")->property("columns").toInt(), 2);
    QQuickItem* popup = item("classGrid")->parentItem()->parentItem();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->width(), 316);
    QQuickItem* arrow = item("filtersArrow");
    QQuickItem* button = item("filtersButton");
    ASSERT_TRUE(shown(arrow) && button);
    const QRectF arrowRect = arrow->mapRectToScene(arrow->boundingRect());
    const QRectF buttonRect = button->mapRectToScene(button->boundingRect());
    EXPECT_NEAR(arrowRect.top(), buttonRect.bottom(), 0.5) << "the arrow's tip on the button's bottom edge";
    EXPECT_NEAR(arrowRect.center().x(), buttonRect.center().x(), 1);
    // Drawn: under the arrow's middle, between the button and the pop-up, the pop-up's ground.
    {
        const QImage picture = loaded.window->grabWindow();
        const qreal ratio = picture.devicePixelRatio();
        const QRectF popupRect = popup->mapRectToScene(popup->boundingRect());
        const auto at = [&](double x, double y) { return picture.pixelColor(QPointF(x * ratio, y * ratio).toPoint()); };
        const QColor ground = at(popupRect.right() - 20, popupRect.top() + 6);
        const QColor arrowMiddle = at(buttonRect.center().x(), buttonRect.bottom() + (popupRect.top() - buttonRect.bottom()) * 0.7);
        const QColor beside = at(buttonRect.center().x() + 40, buttonRect.bottom() + (popupRect.top() - buttonRect.bottom()) * 0.7);
        EXPECT_EQ(arrowMiddle, ground);
        EXPECT_NE(beside, ground) << "the pop-up's ground reaches up only under the arrow";
    }
    EXPECT_FALSE(shown(item("filterCount"))) << "no count chip without a class";
    for (const char* tag : {"classCheck.Assassin", "classCheck.Mage", "classCheck.Tank", "classCheck.Fighter", "classCheck.Support"}) {
        click(item(tag));
        update();
    }
    ASSERT_EQ(page().browse().roles.size(), 5u);
    QQuickItem* chip = item("filterCount");
    ASSERT_TRUE(shown(chip));
    EXPECT_EQ(chip->property("text").toString(), QStringLiteral("5"));

    EXPECT_TRUE(shown(item("championCount")));
    QQuickItem* first = item("firstChips");
    QQuickItem* rest = item("restChips");
    ASSERT_TRUE(first && rest);
    const auto chipsOf = [](QQuickItem* row) {
        QStringList names;
        for (QQuickItem* child : row->childItems())
            if (child->objectName().startsWith(QStringLiteral("classChip."))) names.push_back(child->objectName().mid(10));
        return names;
    };
    EXPECT_EQ(chipsOf(first), (QStringList{QStringLiteral("Assassin"), QStringLiteral("Fighter"), QStringLiteral("Mage")}));
    EXPECT_EQ(chipsOf(rest), (QStringList{QStringLiteral("Support"), QStringLiteral("Tank")}));
    EXPECT_GT(rest->y(), first->y()) << "the rest on a row of their own";
    const QQuickItem* column = item("browserToolbar");
    EXPECT_LE(first->x() + first->width(), column->width());
}

// Scrolled into the tier sections, the header of the section under the list's top stands at
// the top with its tier mark, over the rows that scroll under it; the header of a section
// scrolled past goes up with its last row.
TEST_F(ChampionsScreen, SectionHeadersStayPinnedWhileTheirRowsScroll) {
    click(item("segment.mid"));
    update();
    ASSERT_EQ(page().browse().position, QStringLiteral("mid"));
    QQuickItem* list = item("sectionList");
    ASSERT_TRUE(list);
    list->setProperty("contentY", 330.0);
    update();
    std::vector<std::pair<double, QQuickItem*>> headers;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        if (under->objectName() == QStringLiteral("sectionHeader") && under->isVisible())
            headers.emplace_back(under->mapToItem(list, QPointF(0, 0)).y(), under);
        for (QQuickItem* child : under->childItems()) walk(child);
    };
    walk(list);
    std::sort(headers.begin(), headers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto top = std::find_if(headers.begin(), headers.end(), [](const auto& h) { return h.first > -0.5; });
    ASSERT_NE(top, headers.end());
    EXPECT_NEAR(top->first, 0.0, 0.5) << "a header stands at the top";
    EXPECT_LT(headers.front().first, 0.0) << "the first section's header went up with its rows";
    QQuickItem* mark = findItem(top->second, QStringLiteral("tierMark"));
    ASSERT_TRUE(shown(mark));
    EXPECT_EQ(mark->property("radius").toDouble(), 2.0);
    EXPECT_EQ(mark->width(), 8.0);
}

// Unfolded in the wide grid, the champions rarely played in the lane are cells like the
// others, one per line under the footer; in the list column they are rows.
TEST_F(ChampionsScreen, RareChampionsTakeTheFormOfTheirList) {
    model::test::ChampionPageSeam::browse(page()).mutate([](model::ChampionBrowse& b) {
        b.position = QStringLiteral("mid");
        b.grid = true;
        b.showRare = true;
    });
    for (const int width : {2000, 1400}) {
        SCOPED_TRACE(width);
        resize(width);
        const view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.champions && state.champions->list.rare);
        const std::vector<view::ChampRow>& rare = state.champions->list.rare->rows;
        ASSERT_GE(rare.size(), 2u) << "mid leaves some champions out";
        QQuickItem* list = item("sectionList");
        ASSERT_TRUE(list);
        list->setProperty("contentY", std::max(0.0, list->property("contentHeight").toDouble() - list->height()));
        update();
        const std::string cell = "championCell." + std::to_string(rare[0].id);
        const std::string next = "championCell." + std::to_string(rare[1].id);
        const std::string row = "championRow." + std::to_string(rare[0].id);
        if (width == 2000) {
            QQuickItem* first = item(cell.c_str());
            QQuickItem* second = item(next.c_str());
            ASSERT_TRUE(shown(first) && shown(second));
            EXPECT_FALSE(shown(item(row.c_str()))) << "no row form in the grid";
            const QPointF a = first->mapToItem(list, QPointF(0, 0));
            const QPointF b = second->mapToItem(list, QPointF(0, 0));
            EXPECT_DOUBLE_EQ(a.x(), b.x()) << "one cell per line";
            EXPECT_GE(b.y(), a.y() + first->height() - 0.5);
        } else {
            EXPECT_TRUE(shown(item(row.c_str())));
            EXPECT_FALSE(shown(item(cell.c_str())));
        }
    }
}

// From the wide page on the header's chips stand in a row, vertically centred and 6 apart,
// every chip whole and none left out: where the line is short the next chips go on to a second
// line. The statistics strip's four cells keep their whole values and captions and the 120/110
// rate frames: cells 30 apart in top-aligned rows, those that do not fit on the next row,
// nothing past the page's edge.
TEST_F(ChampionsScreen, TheChipsAndTheStatisticsStayWhole) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    const QStringList six{QStringLiteral("Mage"),    QStringLiteral("Assassin"), QStringLiteral("Fighter"),
                          QStringLiteral("Support"), QStringLiteral("Tank"),     QStringLiteral("Marksman")};
    for (const bool many : {false, true})
    for (const int width : {700, 764, 1600}) {
        SCOPED_TRACE(std::to_string(width) + (many ? " six classes" : ""));
        if (many) {
            model::test::ChampionPageSeam::loaded(page()).mutate([&](std::optional<model::ChampionPageData>& data) {
                ASSERT_TRUE(data && data->detail);
                data->detail->roles = six;
            });
        }
        resize(width);
        QQuickItem* chips = item("headerChips");
        QQuickItem* strip = item("statsStrip");
        ASSERT_TRUE(shown(chips));
        ASSERT_TRUE(shown(strip));
        const QRectF area = rect(item("championArea"));
        std::vector<QQuickItem*> shownChips;
        QStringList classes;
        for (QQuickItem* c : chips->childItems()) {
            if (!c->isVisible() || c->width() <= 0) continue;
            shownChips.push_back(c);
            if (c->objectName() == QStringLiteral("classChip")) classes.push_back(c->property("text").toString());
        }
        EXPECT_TRUE(shown(item("modePicker")));
        EXPECT_TRUE(shown(item("laneChip.mid")));
        const bool difficulty = shown(item("difficulty"));
        const QStringList all = many ? six : QStringList{QStringLiteral("Mage"), QStringLiteral("Assassin")};
        EXPECT_EQ(classes, all) << "every class chip on the page";
        EXPECT_TRUE(difficulty);
        int lines = 1;
        for (std::size_t i = 1; i < shownChips.size(); ++i) {
            const QRectF a = rect(shownChips[i - 1]), b = rect(shownChips[i]);
            if (b.left() > a.right()) {
                EXPECT_DOUBLE_EQ(a.center().y(), b.center().y()) << i;
                EXPECT_NEAR(b.left() - a.right(), 6, 1e-6) << i;
            } else {
                ++lines;
                EXPECT_DOUBLE_EQ(b.left(), rect(chips).left()) << "a new line starts at the row's edge " << i;
                EXPECT_GE(b.top(), a.bottom()) << "below the line before " << i;
            }
        }
        if (width == 1600) {
            EXPECT_EQ(lines, 1) << "one line where there is room";
        } else if (many) {
            EXPECT_GT(lines, 1) << "six classes do not fit beside the rest at " << width;
        }
        QQuickItem* button = item("pickListButton");
        ASSERT_TRUE(shown(button));
        EXPECT_EQ(shownChips.back(), button) << "the list button ends the row";
        EXPECT_DOUBLE_EQ(button->width(), findItem(button, QStringLiteral("pickListTitle"))->implicitWidth() + 16) << "whole";
        QQuickItem* lane = item("laneChip.mid");
        QQuickItem* laneTitle = findItem(lane, QStringLiteral("laneTitle"));
        ASSERT_TRUE(laneTitle);
        EXPECT_DOUBLE_EQ(laneTitle->width(), laneTitle->implicitWidth()) << "the lane's name whole";
        for (QQuickItem* c : shownChips) {
            EXPECT_LE(rect(c).right(), area.right() + 0.5) << c->objectName().toStdString();
            EXPECT_FALSE(c->property("elided").toBool()) << c->objectName().toStdString();
            if (c->property("naturalWidth").isValid()) {
                EXPECT_DOUBLE_EQ(c->width(), c->property("naturalWidth").toDouble()) << c->objectName().toStdString();
            }
            EXPECT_EQ(c->height(), c->objectName() == QStringLiteral("modePicker") || c->objectName().startsWith(QStringLiteral("laneChip")) || c == button ? 24 : 20);
        }

        std::vector<QQuickItem*> cells;
        for (QQuickItem* c : strip->childItems())
            if (c->isVisible() && c->width() > 0) cells.push_back(c);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_DOUBLE_EQ(cells[0]->width(), 120);
        EXPECT_DOUBLE_EQ(cells[1]->width(), 110);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QRectF r = rect(cells[i]);
            EXPECT_LE(r.right(), area.right() + 0.5) << i;
            if (i > 0) {
                const QRectF before = rect(cells[i - 1]);
                if (r.top() == before.top()) {
                    EXPECT_NEAR(r.left() - before.right(), 30, 1e-6) << i;
                } else {
                    EXPECT_GT(r.top(), before.bottom()) << "on the next row " << i;
                    EXPECT_DOUBLE_EQ(r.left(), rect(strip).left()) << i;
                }
            }
            for (const char* name : {"statValue", "statCaption"}) {
                QQuickItem* t = findItem(cells[i], QString::fromLatin1(name));
                ASSERT_TRUE(t) << i;
                EXPECT_FALSE(t->property("truncated").toBool()) << name << " " << i;
                EXPECT_GE(t->width(), t->implicitWidth()) << name << " " << i;
                EXPECT_LE(rect(t).right(), r.right() + 0.5) << i;
            }
        }
        if (width == 1600) {
            EXPECT_DOUBLE_EQ(rect(cells[3]).top(), rect(cells[0]).top()) << "one row where there is room";
        }
    }
}

// The page: the statistics' values in the text colour; the build tab's loading line over its
// placeholder; the synergies' title upper-cased.
TEST_F(ChampionsScreen, ThePageDrawsItsFiguresAndStates) {
    const QRgb textColour = QColor(243, 239, 250).rgba();
    int values = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        if (under->objectName() == QStringLiteral("statValue") && under->isVisible()) {
            ++values;
            EXPECT_EQ(under->property("color").value<QColor>().rgba(), textColour) << under->property("text").toString().toStdString();
        }
        for (QQuickItem* child : under->childItems()) walk(child);
    };
    walk(item("statsStrip"));
    EXPECT_EQ(values, 4);

    click(item("tab.build"));
    update();
    QQuickItem* placeholder = item("buildLoading");
    ASSERT_TRUE(shown(placeholder)) << "no OP.GG here: the build is loading";
    QQuickItem* line = item("buildLine");
    ASSERT_TRUE(shown(line)) << "the loading line stands beside the placeholder";
    EXPECT_EQ(line->property("text").toString(), L10n::text(L10n::Key::fetching, Lang::en));
    EXPECT_LT(line->y(), placeholder->y());

    click(item("tab.synergies"));
    update();
    QQuickItem* title = item("synergyTitle");
    ASSERT_TRUE(shown(title));
    EXPECT_EQ(title->property("text").toString(), L10n::text(L10n::Key::champSynergies, Lang::en).toUpper());
}

// A synergy row is a plain button whose label fills it: the icon at the card's inner edge, the
// rate ending at it, at least 48 high, and no ground of its own under the pointer.
TEST_F(ChampionsScreen, SynergyRowsFillTheCardWithNoGroundOfTheirOwn) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    model::test::ChampionPageSeam::chosen(page()).set(103);
    page().chooseTab(model::championTabs::synergies);
    update();
    const std::optional<QString> key = page().championPartnersKey();
    ASSERT_TRUE(key);
    const std::vector<league::Synergy> partners{{238, QStringLiteral("Zed"), QStringLiteral("jungle"), 0.523, 12345, 0},
                                                {64, QStringLiteral("Lee Sin"), QStringLiteral("jungle"), 0.481, 19, std::nullopt}};
    model::test::ChampionPageSeam::partners(page()).set(model::ChampionPage::KeyedSynergies{*key, partners});
    for (const int width : {1280, 1600, 699}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* card = item("synergyHeader") ? item("synergyHeader")->parentItem() : nullptr;
        ASSERT_TRUE(card);
        const QRectF header = rect(item("synergyHeader"));
        for (const char* name : {"partner.238", "partner.64"}) {
            SCOPED_TRACE(name);
            QQuickItem* row = item(name);
            ASSERT_TRUE(shown(row));
            QQuickItem* icon = findItem(row, QStringLiteral("partnerIcon"));
            QQuickItem* rate = findItem(row, QStringLiteral("partnerRate"));
            ASSERT_TRUE(shown(icon) && shown(rate));
            const QRectF r = rect(row);
            // The header stands at the card's padding: the row's edges are the same.
            EXPECT_NEAR(r.left(), header.left(), 0.5);
            EXPECT_NEAR(r.right(), header.right(), 0.5);
            EXPECT_NEAR(rect(icon).left(), r.left(), 0.5) << "the icon at the card's inner edge";
            EXPECT_NEAR(rect(rate).right(), r.right(), 0.5) << "the rate ends at it";
            EXPECT_GE(r.height(), 48);
            EXPECT_EQ(row->property("color"), QVariant()) << "a row has no ground colour";
        }
        // Under the pointer the row's gaps keep the card's ground.
        QQuickItem* row = item("partner.238");
        QQuickItem* rate = findItem(row, QStringLiteral("partnerRate"));
        const QPointF gap(rect(rate).left() - 30, rect(row).top() + 3);
        const QImage before = loaded.window->grabWindow();
        QTest::mouseMove(loaded.window, gap.toPoint());
        update();
        const QImage after = loaded.window->grabWindow();
        const qreal ratio = after.devicePixelRatio();
        const QPoint at = (gap * ratio).toPoint();
        EXPECT_EQ(after.pixelColor(at), before.pixelColor(at)) << "no hover ground";
        EXPECT_NE(after.pixelColor(at), QColor(36, 31, 51));
        QTest::mouseMove(loaded.window, QPoint(2, 2));
    }
}

// The guide against the chosen opponent: its block titles upper-cased; the build's rows with
// their labels in one 130 wide column, the runes round at 22 with their games right after them,
// the items square at 24.
// The guide's rows are as high, and their labels centred on their icons, on the tab's first
// showing as after passes through narrower and wider pages: the runes row's games note is as
// high as its lines at the width it has, not at a width of an earlier pass.
TEST_F(ChampionsScreen, TheGuidesRowsKeepTheirHeightsAcrossResizes) {
    {
        resize(1280);
        model::test::ChampionPageSeam::chosen(page()).set(103);
        page().chooseTab(0);
        update();
        page().chooseTab(model::championTabs::matchups);
        update();
        model::BuildDisplay against = zedGuideBuild();
        against.games = 1910;
        ASSERT_NO_FATAL_FAILURE(giveZedGuide(against));
        const auto measure = [&] {
            std::vector<double> out;
            for (const char* name : {"guidePart.0", "guidePart.1", "guidePart.2"}) {
                QQuickItem* row = item(name);
                EXPECT_TRUE(shown(row)) << name;
                if (!shown(row)) return out;
                QQuickItem* label = findItem(row, QStringLiteral("partLabel"));
                QQuickItem* icon = findItem(row, QStringLiteral("partIcon"));
                const double labelMiddle = label->mapToScene({0, label->height() / 2}).y();
                const double iconMiddle = icon->mapToScene({0, icon->height() / 2}).y();
                EXPECT_NEAR(labelMiddle, iconMiddle, 0.5) << name << ": the label centred on its icons";
                out.push_back(row->height());
                out.push_back(row->mapToScene({0, 0}).y() - item("matchupGuide")->mapToScene({0, 0}).y());
            }
            return out;
        };
        const std::vector<double> first = measure();
        ASSERT_EQ(first.size(), 6u);
        EXPECT_DOUBLE_EQ(first[0], 22) << "the runes row as high as its icons: its note is one line";
        for (const int width : {700, 420, 764, 2000, 1280}) {
            resize(width);
            update();
        }
        EXPECT_EQ(measure(), first);
    }
}

// Shown first on a narrow page (Hungarian, the card 344 wide), the guide's facts, tip and build
// rows stand inside the card's padding on that first layout, and the same after a wide pass.
TEST_F(ChampionsScreen, TheGuideFitsItsNarrowCardOnItsFirstShowing) {
    model->settings().setLang(Lang::hu);
    model::test::ChampionPageSeam::loaded(page()).mutate([](std::optional<model::ChampionPageData>& data) {
        if (data) data->lang = Lang::hu;
    });
    resize(700);
    model::test::ChampionPageSeam::chosen(page()).set(103);
    page().chooseTab(model::championTabs::skins);
    update();
    page().chooseTab(model::championTabs::matchups);
    update();
    model::BuildDisplay against = zedGuideBuild();
    against.games = 1910;
    opgg::Matchup matchup;
    matchup.advantage = opgg::Matchup::Side::them;
    matchup.soloKill = opgg::Matchup::Side::them;
    matchup.playStyle = QStringLiteral("aggressive");
    matchup.tip = QStringLiteral("Stay out of his reach until level six and punish every time he uses his E; he cannot "
                                 "trade back without it, and your waves push faster than his.");
    ASSERT_NO_FATAL_FAILURE(giveZedGuide(against, matchup));
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        QQuickItem* guide = item("matchupGuide");
        ASSERT_TRUE(shown(guide));
        const QRectF card = guide->mapRectToScene(guide->boundingRect());
        EXPECT_NEAR(card.width(), 344, 0.5);
        std::vector<QQuickItem*> rows;
        for (const char* name : {"guideHead", "guideTip", "tipText", "guidePart.0", "guidePart.1", "guidePartBlock.0"})
            rows.push_back(item(name));
        std::function<void(QQuickItem*)> facts = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QStringLiteral("guideFact")) {
                    rows.push_back(child);
                    for (QQuickItem* text : child->childItems()) rows.push_back(text);
                }
                facts(child);
            }
        };
        facts(guide);
        EXPECT_GE(rows.size(), 12u) << "the facts are drawn";
        for (QQuickItem* r : rows) {
            ASSERT_TRUE(r);
            if (!r->isVisible()) continue;
            const QRectF box = r->mapRectToScene(r->boundingRect());
            EXPECT_LE(box.right(), card.right() - 16 + 0.5) << r->objectName().toStdString() << " " << r->metaObject()->className();
        }
    };
    check("first showing");
    for (const int width : {1280, 700}) resize(width);
    update();
    check("after 700, 1280, 700");
}

// The page wide on another tab, the window narrowed, then the matchups tab made anew (its guide
// already there, or coming after): the runes row's games note stands after the icons, clear of
// the row's label, with no band under the row, as after any later resize.
TEST_F(ChampionsScreen, TheGuidesGamesNoteFollowsTheRunesAfterANarrowingBeforeItsFirstShowing) {
    struct Route {
        const char* what;
        Lang lang;
        bool guideThere;  // the guide was shown wide before, so it is there when the tab is made
    };
    for (const Route r : {Route{"en, guide there", Lang::en, true}, Route{"en, guide after", Lang::en, false},
                          Route{"hu, guide there", Lang::hu, true}}) {
        SCOPED_TRACE(r.what);
        model->settings().setLang(r.lang);
        model::test::ChampionPageSeam::loaded(page()).mutate([&](std::optional<model::ChampionPageData>& data) {
            if (data) data->lang = r.lang;
        });
        model::test::ChampionPageSeam::guide(page()).set(std::nullopt);
        resize(1920);
        model::test::ChampionPageSeam::chosen(page()).set(103);
        model::BuildDisplay against = zedGuideBuild();
        against.games = 1910;
        if (r.guideThere) {
            page().chooseTab(model::championTabs::matchups);
            update();
            ASSERT_NO_FATAL_FAILURE(giveZedGuide(against));
        }
        page().chooseTab(model::championTabs::skins);
        update();
        resize(1000);
        page().chooseTab(model::championTabs::synergies);
        update();
        page().chooseTab(model::championTabs::matchups);
        update();
        if (!r.guideThere) {
            ASSERT_NO_FATAL_FAILURE(giveZedGuide(against));
        }
        const auto check = [&](const char* when) -> QRectF {
            SCOPED_TRACE(when);
            QQuickItem* block = item("guidePartBlock.0");
            QQuickItem* row = item("guidePart.0");
            if (!shown(block) || !shown(row)) {
                ADD_FAILURE() << "the runes row is drawn";
                return {};
            }
            QQuickItem* note = findItem(row, QStringLiteral("partGames"));
            QQuickItem* label = findItem(row, QStringLiteral("partLabel"));
            if (!shown(note) || !label) {
                ADD_FAILURE() << "the note stands beside the runes in a 1000 window";
                return {};
            }
            EXPECT_FALSE(shown(findItem(block, QStringLiteral("partGamesBelow"))));
            QQuickItem* lastRune = nullptr;
            for (QQuickItem* child : row->childItems())
                if (child->objectName() == QStringLiteral("partIcon") && child->isVisible()) lastRune = child;
            if (!lastRune) {
                ADD_FAILURE() << "the runes are drawn";
                return {};
            }
            const QRectF n = note->mapRectToScene(note->boundingRect());
            const QRectF rune = lastRune->mapRectToScene(lastRune->boundingRect());
            const QRectF l = label->mapRectToScene(label->boundingRect());
            EXPECT_DOUBLE_EQ(n.left(), rune.right() + 6 + 4) << "after the icons";
            EXPECT_GE(n.left(), l.right()) << "clear of the label";
            EXPECT_EQ(note->property("lineCount").toInt(), 1);
            EXPECT_NEAR(block->height(), row->height(), 0.5) << "no band under the row";
            EXPECT_NEAR(n.center().y(), rune.center().y(), 1) << "on the icons' line";
            return block->mapRectToScene(block->boundingRect());
        };
        const QRectF first = check("first showing");
        for (const int width : {1001, 1000, 1134, 764, 1000}) resize(width);
        update();
        const QRectF again = check("after 1001, 1000, 1134, 764, 1000");
        EXPECT_EQ(first.size(), again.size()) << "the first layout is the resized one";
        page().chooseTab(model::championTabs::synergies);
        update();
    }
}

TEST_F(ChampionsScreen, TheGuidesBuildRowsStandInTheirColumns) {
    model::test::ChampionPageSeam::chosen(page()).set(103);
    page().chooseTab(model::championTabs::matchups);
    update();
    model::BuildDisplay against = zedGuideBuild();
    against.boots = gamedata::Described{QStringLiteral("Sorcerer's Shoes"), {}, {}, {}};
    against.skillMax = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
    against.games = 1234;
    opgg::Matchup matchup;
    matchup.advantage = opgg::Matchup::Side::me;
    matchup.soloKill = opgg::Matchup::Side::even;
    ASSERT_NO_FATAL_FAILURE(giveZedGuide(against, matchup));
    update();

    QQuickItem* guide = item("matchupGuide");
    ASSERT_TRUE(shown(guide));
    EXPECT_EQ(findItem(guide, QStringLiteral("cardTitle"))->property("text").toString(),
              L10n::text(L10n::Key::matchupTitle, Lang::en, {QStringLiteral("Zed")}).toUpper());
    EXPECT_EQ(item("guideBuildTitle")->property("text").toString(), L10n::text(L10n::Key::inThisMatchup, Lang::en).toUpper());
    const auto icons = [](QQuickItem* row) {
        std::vector<QQuickItem*> out;
        for (QQuickItem* child : row->childItems())
            if (child->objectName() == QStringLiteral("partIcon") && child->isVisible()) out.push_back(child);
        return out;
    };
    struct Row {
        const char* name;
        std::size_t icons;
        double size;
        bool round;
    };
    for (const Row& r : {Row{"guidePart.0", 6, 22, true}, Row{"guidePart.1", 2, 24, false}, Row{"guidePart.2", 1, 24, false},
                         Row{"guidePart.3", 2, 24, false}}) {
        SCOPED_TRACE(r.name);
        QQuickItem* row = item(r.name);
        ASSERT_TRUE(shown(row));
        EXPECT_EQ(findItem(row, QStringLiteral("partLabel"))->width(), 130);
        const std::vector<QQuickItem*> shownIcons = icons(row);
        ASSERT_EQ(shownIcons.size(), r.icons);
        EXPECT_EQ(shownIcons.front()->x(), 136) << "the icons start past the label's column";
        for (QQuickItem* icon : shownIcons) {
            EXPECT_EQ(icon->property("size").toDouble(), r.size);
            EXPECT_EQ(icon->property("round").toBool(), r.round);
        }
    }
    QQuickItem* runes = item("guidePart.0");
    const QQuickItem* lastRune = icons(runes).back();
    QQuickItem* games = findItem(runes, QStringLiteral("partGames"));
    ASSERT_TRUE(shown(games));
    EXPECT_EQ(games->property("text").toString(), QStringLiteral("1,234 games"));
    EXPECT_EQ(games->x(), lastRune->x() + lastRune->width() + 6 + 4) << "the games follow the runes, not the row's end";

    // The table's games, the guide's rate line, labels, facts and notes in the subheadline face
    // (11), the labels and values bold; the opponent's name in the callout face (12).
    struct Face {
        QQuickItem* text;
        int size;
        bool bold;
    };
    QQuickItem* rateLine = item("guideRateLine");
    QQuickItem* fact = item("guideFact");
    ASSERT_TRUE(shown(rateLine) && shown(fact) && shown(item("matchupGames")));
    const QList<QQuickItem*> rate = rateLine->childItems();
    const QList<QQuickItem*> factTexts = fact->childItems();
    ASSERT_GE(rate.size(), 2);
    ASSERT_GE(factTexts.size(), 3);
    for (const Face f : {Face{item("matchupGames"), 11, false}, Face{rate[0], 11, true}, Face{rate[1], 11, false},
                         Face{findItem(runes, QStringLiteral("partLabel")), 11, true}, Face{games, 11, false},
                         Face{factTexts[0], 11, false}, Face{factTexts[2], 11, true}}) {
        SCOPED_TRACE(f.text->property("text").toString().toStdString());
        const QFont font = f.text->property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), f.size);
        EXPECT_EQ(font.bold(), f.bold);
    }

    // On a narrow page, beside a table with little room and in the wide grid's champion area, the
    // six runes and their games, the facts and every other piece stand inside the card; beside
    // the table only where they fit there, else below it, and never past the page's edge.
    struct Width {
        int width;
        bool grid;
    };
    for (const Width w : {Width{420, false}, Width{700, false}, Width{1000, false}, Width{1100, false}, Width{1180, false},
                          Width{1207, false}, Width{1208, false}, Width{1600, false}, Width{1856, true}}) {
        SCOPED_TRACE(w.width);
        model::test::ChampionPageSeam::browse(page()).mutate([&](model::ChampionBrowse& b) { b.grid = w.grid; });
        resize(w.width);
        guide = item("matchupGuide");
        ASSERT_TRUE(shown(guide));
        const QRectF card = guide->mapRectToScene(guide->boundingRect());
        std::vector<QQuickItem*> inside;
        std::function<void(QQuickItem*)> pieces = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (!child->isVisible() || child->width() <= 0) continue;
                // The card's ground (with its shadow) spans it whole; the rest keeps the padding.
                if (under == guide && child->mapRectToScene(child->boundingRect()) == card) continue;
                inside.push_back(child);
                pieces(child);
            }
        };
        pieces(guide);
        ASSERT_GE(inside.size(), 10u);
        for (QQuickItem* i : inside) {
            const QRectF r = i->mapRectToScene(i->boundingRect());
            EXPECT_LE(r.right(), card.right() - 16 + 0.5) << i->objectName().toStdString() << " " << i->metaObject()->className();
        }
        // The games note breaks only between its words: it is at least as wide as the widest.
        QQuickItem* note = findItem(item("guidePartBlock.0"), QStringLiteral("partGames"));
        if (!shown(note)) note = findItem(item("guidePartBlock.0"), QStringLiteral("partGamesBelow"));
        ASSERT_TRUE(shown(note));
        const QFontMetricsF metrics(note->property("font").value<QFont>());
        double widest = 0;
        for (const QString& word : note->property("text").toString().split(QLatin1Char(' ')))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        EXPECT_GE(note->width(), widest - 0.5) << note->property("text").toString().toStdString();
        if (w.width >= 700) {
            EXPECT_EQ(note->property("lineCount").toInt(), 1) << "one line, beside the runes or under them";
        }
        if (w.width == 1208) {
            EXPECT_EQ(note->objectName(), QStringLiteral("partGamesBelow")) << "not whole beside the runes here";
        }
        QQuickItem* table = item("matchupTable");
        ASSERT_TRUE(shown(table));
        const QRectF t = table->mapRectToScene(table->boundingRect());
        if (w.width >= 700) {
            EXPECT_EQ(t.width(), std::min(372.0, item("matchupsTab")->width())) << "inside the page's margins";
        }
        const bool beside = card.top() == t.top();
        if (beside) {
            EXPECT_DOUBLE_EQ(card.left() - t.right(), 16);
        } else {
            EXPECT_GE(card.top(), t.bottom() + 16);
            EXPECT_DOUBLE_EQ(card.left(), t.left());
        }
        if (w.width == 1600) {
            EXPECT_TRUE(beside) << "room for the guide's rows beside the table";
        }
        if (w.width == 700 || w.width == 1000 || w.width == 1100) {
            EXPECT_FALSE(beside) << "no room for the guide's rows beside the table";
        }
        // Nothing of the guide lies past the page's edge.
        const QRectF area = item("championArea")->mapRectToScene(item("championArea")->boundingRect());
        EXPECT_LE(card.right(), area.right() + 0.5);
        EXPECT_LE(card.right(), loaded.window->width() + 0.5);
        EXPECT_GE(card.left(), area.left() - 0.5);
    }
}

// The build tab draws the page's build as the panel's hero, with the apply card exactly when the
// page brings one (the build of the player's pick in champion select).
TEST_F(ChampionsScreen, TheBuildTabShowsTheApplyCardForThePicksBuild) {
    click(item("tab.build"));
    update();
    struct Case {
        const char* what;
        bool apply;
    };
    for (const Case c : {Case{"the pick's build", true}, Case{"another build", false}}) {
        SCOPED_TRACE(c.what);
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.champions && state.champions->page);
        view::BuildPage build;
        build.build.emplace();
        build.build->levels = {"Q", "W", "E"};
        if (c.apply) {
            build.apply.emplace();
            build.apply->state = "idle";
            build.apply->button = "Apply";
        }
        state.champions->page->build = build;
        show(state);
        QQuickItem* tab = item("buildTab");
        ASSERT_TRUE(shown(tab));
        ASSERT_TRUE(shown(findItem(tab, QStringLiteral("heroView"))));
        EXPECT_EQ(shown(findItem(tab, QStringLiteral("heroApply"))), c.apply);
    }
}

// The own pool without kept games says so with no column titles over it.
TEST_F(ChampionsScreen, AnEmptyPoolHasNoHeaderRow) {
    click(item("segment.table"));
    update();
    click(item("segment.mine"));
    update();
    ASSERT_TRUE(page().browse().mine);
    const view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.champions && state.champions->list.table && state.champions->list.table->mine);
    if (!state.champions->list.table->mine->empty) GTEST_SKIP() << "the fixture keeps games in this lane";
    QQuickItem* heads = item("poolHeads");
    ASSERT_TRUE(heads);
    EXPECT_FALSE(shown(heads));
}

// In the wide grid the chosen cell carries the ring and the glow and a bold name; the tier chip
// stands over the icon's bottom-right corner.
TEST_F(ChampionsScreen, TheChosenGridCellIsLit) {
    resize(2000);
    update();
    click(item("segment.grid"));
    update();
    ASSERT_TRUE(page().browse().grid);
    const std::optional<std::int64_t> open = chosen();
    ASSERT_TRUE(open);
    QQuickItem* cell = item(("championCell." + std::to_string(*open)).c_str());
    ASSERT_TRUE(shown(cell));
    EXPECT_TRUE(shown(findItem(cell, QStringLiteral("ring"))));
    EXPECT_TRUE(shown(findItem(cell, QStringLiteral("glow"))));
    EXPECT_EQ(findItem(cell, QStringLiteral("cellName"))->property("font").value<QFont>().weight(), QFont::Bold);
    const std::int64_t other = shownIds().at(3);
    QQuickItem* plain = item(("championCell." + std::to_string(other)).c_str());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(shown(findItem(plain, QStringLiteral("ring"))));
    EXPECT_NE(findItem(plain, QStringLiteral("cellName"))->property("font").value<QFont>().weight(), QFont::Bold);
    QQuickItem* tier = findItem(cell, QStringLiteral("cornerTier"));
    QQuickItem* icon = findItem(cell, QStringLiteral("cellIcon"));
    if (shown(tier)) {
        EXPECT_DOUBLE_EQ(tier->x() + tier->width(), icon->width() + 6);
        EXPECT_DOUBLE_EQ(tier->y() + tier->height(), icon->height() + 6);
    }
}

// Sections first made as rows and then shown as a grid are as high as their header and cells
// (no band where the rows stood), and each stands right under the one before; back to rows, as
// high as their rows.
TEST_F(ChampionsScreen, SectionsTakeTheHeightOfTheFormTheyShow) {
    resize(2000);
    update();
    ASSERT_FALSE(page().browse().grid);
    const auto check = [&](bool grid) {
        int seen = 0;
        QQuickItem* before = nullptr;
        for (int i = 0;; ++i) {
            QQuickItem* section = item(("section." + std::to_string(i)).c_str());
            if (!section) break;
            SCOPED_TRACE(std::string(grid ? "grid" : "rows") + " section " + std::to_string(i));
            const double header = section->property("title").toString().isEmpty() ? 0 : 30;
            QQuickItem* cells = findItem(section, QStringLiteral("sectionGrid"));
            QQuickItem* rows = findItem(section, QStringLiteral("sectionRows"));
            ASSERT_TRUE(cells && rows);
            EXPECT_EQ(shown(cells), grid);
            const double body = grid ? cells->height() + 20 : rows->height();
            EXPECT_GT(body, 20);
            EXPECT_DOUBLE_EQ(section->height(), header + body);
            if (before) {
                EXPECT_DOUBLE_EQ(section->y(), before->y() + before->height());
            }
            before = section;
            ++seen;
        }
        EXPECT_GE(seen, 2);
    };
    check(false);
    click(item("segment.grid"));
    update();
    ASSERT_TRUE(page().browse().grid);
    check(true);
    click(item("segment.list"));
    update();
    check(false);
    click(item("segment.grid"));
    update();
    check(true);
}

// A grid cell's hover card: the icon and the name; with a meta entry the win rate in its tone
// over its bar, then the pick rate and the games; without one only the header.
TEST_F(ChampionsScreen, AGridCellsHoverCardHoldsItsRates) {
    opgg::LaneTables lanes = model->staticData().lanes();
    std::erase_if(lanes[QStringLiteral("mid")], [](const opgg::MetaChampion& c) { return c.name != QStringLiteral("Ahri"); });
    ASSERT_EQ(lanes[QStringLiteral("mid")].size(), 1u);
    model::test::setLanes(*model, lanes);
    resize(2000);
    model::test::ChampionPageSeam::browse(page()).mutate([](model::ChampionBrowse& b) {
        b.position = QStringLiteral("mid");
        b.grid = true;
    });
    update();
    const auto rowOf = [&](std::int64_t id) {
        const view::ViewState state = shell::viewState(*model);
        for (const auto& section : state.champions->list.sections)
            for (const auto& row : section.rows)
                if (row.id == id) return row;
        return view::ChampRow{};
    };
    // Rests the pointer on the cell and gives the texts of its card, by object name.
    const auto cardOf = [&](std::int64_t id) {
        std::map<QString, QQuickItem*> named;
        QQuickItem* cell = item(("championCell." + std::to_string(id)).c_str());
        if (!shown(cell)) return named;
        const QPoint centre = cell->mapToScene({cell->width() / 2, cell->height() / 2}).toPoint();
        QTest::mouseMove(loaded.window, centre + QPoint(0, 300));
        QTest::mouseMove(loaded.window, centre);
        QObject* popup = nullptr;
        if (!QTest::qWaitFor([&] {
                popup = cell->findChild<QObject*>(QStringLiteral("hoverCardPopup"));
                return popup && popup->property("visible").toBool();
            }))
            return named;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
            if (!under->objectName().isEmpty()) named[under->objectName()] = under;
            for (QQuickItem* child : under->childItems()) walk(child);
        };
        walk(qvariant_cast<QQuickItem*>(popup->property("contentItem")));
        return named;
    };

    const view::ChampRow ahri = rowOf(103);
    ASSERT_TRUE(ahri.win && ahri.pick && ahri.games && ahri.cardBar && ahri.tone);
    std::map<QString, QQuickItem*> card = cardOf(103);
    ASSERT_TRUE(card.contains(QStringLiteral("championHoverCard"))) << "no card on Ahri's cell";
    EXPECT_EQ(card[QStringLiteral("cardName")]->property("text").toString(), QStringLiteral("Ahri"));
    ASSERT_TRUE(shown(card[QStringLiteral("cardWin")]));
    QQuickItem* rate = card[QStringLiteral("cardRate")];
    EXPECT_EQ(rate->property("text").toString().toStdString(), *ahri.win);
    const QColor tone = *ahri.tone == "positive"   ? QColor(91, 208, 138)
                        : *ahri.tone == "negative" ? QColor(255, 107, 122)
                        : *ahri.tone == "neutral"  ? QColor(243, 239, 250)
                                                   : QColor(179, 173, 196);
    EXPECT_EQ(rate->property("color").value<QColor>().rgba(), tone.rgba());
    QQuickItem* bar = card[QStringLiteral("cardBar")];
    ASSERT_TRUE(shown(bar));
    EXPECT_DOUBLE_EQ(bar->property("fill").toDouble(), *ahri.cardBar);
    EXPECT_EQ(card[QStringLiteral("cardPick")]->property("text").toString().toStdString(), *ahri.pick + " · " + *ahri.games);

    // LeBlanc stands on the pick list but in no lane table here: the card has its header alone.
    ASSERT_FALSE(rowOf(7).win);
    card = cardOf(7);
    ASSERT_TRUE(card.contains(QStringLiteral("championHoverCard"))) << "no card on LeBlanc's cell";
    EXPECT_EQ(card[QStringLiteral("cardName")]->property("text").toString(), QStringLiteral("LeBlanc"));
    for (const char* part : {"cardWin", "cardBar", "cardPick"}) EXPECT_FALSE(shown(card[QString::fromLatin1(part)])) << part;

    // The list view chosen under an open card: the card goes with its grid, reading nothing of
    // a row gone (a warning fails the test).
    card = cardOf(103);
    ASSERT_TRUE(card.contains(QStringLiteral("championHoverCard"))) << "no card on Ahri's cell";
    click(item("segment.list"));
    update();
    ASSERT_FALSE(page().browse().grid);
    QTest::qWait(100);
}

// The meta table's rows and the own pool's rows offer the reader their press, which opens the
// champion for the lane, and the pick-list menu's entry by its name, which edits the list.
TEST_F(ChampionsScreen, TableRowsOfferTheMenusEntryToTheReader) {
    client::Profile profile = *model->gameflow().profile();
    for (int i = 0; i < 7; ++i) {
        client::RecentGame game;
        game.championId = i < 6 ? 103 : 238;
        game.win = i % 2 == 0;
        game.kda = QStringLiteral("6/2/8");
        game.position = QStringLiteral("mid");
        game.queueId = 420;
        game.duration = 1800;
        game.gameId = 100 + i;
        profile.games.push_back(game);
    }
    model::test::profileOf(*model).set(profile);
    model::test::ChampionPageSeam::browse(page()).mutate([](model::ChampionBrowse& b) {
        b.position = QStringLiteral("mid");
        b.table = true;
    });
    update();
    const auto onMid = [&](std::int64_t id) {
        const auto& list = settings::laneList(model->settings().pickLists(), QStringLiteral("mid"));
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    const auto actionsOf = [&](const std::string& row) -> QAccessibleActionInterface* {
        QQuickItem* actions = findItem(item(row.c_str()), QStringLiteral("rowActions"));
        QAccessibleInterface* element = actions ? QAccessible::queryAccessibleInterface(actions) : nullptr;
        return element ? element->actionInterface() : nullptr;
    };
    const QString press = QAccessibleActionInterface::pressAction();
    const QString remove = QStringLiteral("Remove from my Mid list");
    const QString add = QStringLiteral("Add to my Mid list");

    for (const bool mine : {false, true}) {
        SCOPED_TRACE(mine ? "own pool" : "meta table");
        model::test::ChampionPageSeam::browse(page()).mutate([&](model::ChampionBrowse& b) {
            b.table = true;
            b.mine = mine;
        });
        update();
        const std::string prefix = mine ? "poolRow." : "metaRow.";
        if (mine) {
            // The column titles' row is 30 high over the first row.
            QQuickItem* heads = item("poolHeads");
            ASSERT_TRUE(shown(heads));
            EXPECT_DOUBLE_EQ(heads->height(), 30);
            EXPECT_GE(item((prefix + "103").c_str())->mapToScene({0, 0}).y(), heads->mapToScene({0, heads->height()}).y() - 0.5);
        }
        // The menu's remove entry carries its own text as hover help and accessibility hint.
        QQuickItem* row = item((prefix + "103").c_str());
        QTest::mouseClick(loaded.window, Qt::RightButton, {}, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("listMenuEntry")); }, 3000));
        QQuickItem* entry = item("listMenuEntry");
        QAccessibleInterface* entryRead = QAccessible::queryAccessibleInterface(entry);
        ASSERT_TRUE(entryRead);
        EXPECT_EQ(entryRead->text(QAccessible::Name), remove);
        EXPECT_EQ(entryRead->text(QAccessible::Description), remove);
        QQuickItem* tip = nullptr;
        for (QQuickItem* child : entry->childItems())
            if (child->property("delay").isValid() && child->property("text").isValid()) tip = child;
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->property("text").toString(), remove);
        QTest::keyClick(loaded.window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(item("listMenuEntry")); }, 3000));
        QAccessibleActionInterface* ahri = actionsOf(prefix + "103");
        ASSERT_TRUE(ahri);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(findItem(item((prefix + "103").c_str()), QStringLiteral("rowActions")))
                      ->text(QAccessible::Name),
                  QStringLiteral("Ahri"));
        ASSERT_EQ(ahri->actionNames(), (QStringList{press, remove}));
        ahri->doAction(remove);
        update();
        EXPECT_FALSE(onMid(103));
        ahri = actionsOf(prefix + "103");
        ASSERT_TRUE(ahri);
        ASSERT_EQ(ahri->actionNames(), (QStringList{press, add})) << "four on the list: room for Ahri again";
        ahri->doAction(add);
        update();
        EXPECT_TRUE(onMid(103));
        // The list is full again: Zed can't be added, so the reader gets the press alone.
        QAccessibleActionInterface* zed = actionsOf(prefix + "238");
        ASSERT_TRUE(zed);
        EXPECT_EQ(zed->actionNames(), (QStringList{press}));
        zed->doAction(press);
        update();
        EXPECT_EQ(chosen(), 238);
        EXPECT_FALSE(page().browse().table) << "the press leaves the table as a click does";
        EXPECT_EQ(page().role(), QStringLiteral("mid"));
        model::test::ChampionPageSeam::chosen(page()).set(103);
    }
}

// The header picture stands at the header's trailing edge in look "a" only, like the splash
// behind the page; look "b" has neither.
TEST_F(ChampionsScreen, TheHeaderPictureIsLookAsOnly) {
    const view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.champions && state.champions->page);
    if (!state.champions->page->art) GTEST_SKIP() << "no art address for the page";
    QQuickItem* art = item("headerArt");
    ASSERT_TRUE(art);
    EXPECT_TRUE(shown(art));
    model->settings().setSkin(settings::Skin::b);
    update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(item("headerArt")); }, 5000)) << "gone in look b";
    EXPECT_EQ(item("headerArt")->property("url").toString(), QString()) << "nothing is loaded for it";
    model->settings().setSkin(settings::Skin::a);
    update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(item("headerArt")); }, 5000)) << "back in look a";
}

// The skins: a tile opens the viewer, its arrows step around the skins, the star keeps the
// favourite in the settings, and back returns to the gallery.
TEST_F(ChampionsScreen, SkinsOpenStepAndKeepTheFavourite) {
    page().chooseTab(model::championTabs::skins);
    update();
    click(item("skinTile.1"));
    update();
    ASSERT_EQ(page().skinShown(), 1);
    ASSERT_TRUE(shown(item("skinViewer")));
    click(item("skinNext"));
    update();
    const std::optional<std::int64_t> next = page().skinShown();
    ASSERT_TRUE(next);
    EXPECT_GT(*next, 1);
    click(item("skinPrevious"));
    update();
    EXPECT_EQ(page().skinShown(), 1);
    click(item("skinBack"));
    update();
    EXPECT_EQ(page().skinShown(), std::nullopt);
    if (QQuickItem* tile = item("skinTile.1")) click(findItem(tile, QStringLiteral("skinName")));  // the name opens it too
    update();
    ASSERT_EQ(page().skinShown(), 1);
    click(item("skinBack"));
    update();
    QQuickItem* star = nullptr;
    if (QQuickItem* tile = item("skinTile.1")) star = findItem(tile, QStringLiteral("star"));
    click(star);
    update();
    const auto favourites = model->settings().favouriteSkins();
    const auto ahri = favourites.find(QStringLiteral("103"));
    ASSERT_NE(ahri, favourites.end());
    EXPECT_EQ(ahri->second, 1);
    EXPECT_EQ(page().skinShown(), std::nullopt) << "the star's click is not the tile's";
}

// The matchups table takes the keys: Down and Up step through the opponents in their order.
TEST_F(ChampionsScreen, TheMatchupTableStepsWithTheArrows) {
    page().chooseTab(model::championTabs::matchups);
    ASSERT_TRUE(test::holdMidBuild(page()));
    update();
    QQuickItem* table = item("matchupTable");
    ASSERT_TRUE(shown(table));
    table->forceActiveFocus();
    key(Qt::Key_Down);  // from the most played (Zed) to the next in the games order
    EXPECT_EQ(page().opponent(), 3);
    key(Qt::Key_Down);
    EXPECT_EQ(page().opponent(), 134);
    key(Qt::Key_Down);  // the last stays
    EXPECT_EQ(page().opponent(), 134);
    key(Qt::Key_Up);
    EXPECT_EQ(page().opponent(), 3);
    click(item("matchupHead.winRate"));
    update();
    EXPECT_EQ(page().opponent(), 3);  // the chosen opponent stays through a new order
}

// The own record stands 16 under the table card; from a 700 wide page the table column is
// 372 wide with the guide 16 beside it where its rows fit there, else (and below 700) the guide
// stands 16 under the record.
// Before the lane's build arrives the record stands 16 under the build tab's placeholder.
TEST_F(ChampionsScreen, TheMatchupCardsKeepTheirGapsAtBothSidesOfTheBoundary) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    page().chooseTab(model::championTabs::matchups);
    model::test::ChampionPageSeam::records(page()).set(
        model::ChampionPage::ChampionRecords{103, {{238, 9, 4, 2.1}, {3, 5, 3, 3.4}}});
    update();
    QQuickItem* record = item("recordCard");
    ASSERT_TRUE(shown(record));
    EXPECT_FALSE(shown(item("matchupTable")));
    QQuickItem* pending = item("matchupsPending");
    ASSERT_TRUE(shown(pending));
    EXPECT_DOUBLE_EQ(rect(record).top() - rect(pending).bottom(), 16);

    ASSERT_TRUE(test::holdMidBuild(page(), false));
    for (const int width : {699, 700, 900, 1400}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* tab = item("matchupsTab");
        QQuickItem* table = item("matchupTable");
        QQuickItem* guide = tab ? findItem(tab, QStringLiteral("matchupGuide")) : nullptr;
        ASSERT_TRUE(shown(table) && shown(record) && shown(guide));
        const QRectF t = rect(table), r = rect(record), g = rect(guide);
        EXPECT_DOUBLE_EQ(r.top() - t.bottom(), 16);
        EXPECT_LE(r.width(), 372);
        EXPECT_LE(g.width(), 620);
        if (width > 1100) {
            EXPECT_DOUBLE_EQ(t.width(), 372);
            EXPECT_DOUBLE_EQ(g.left() - t.right(), 16);
            EXPECT_DOUBLE_EQ(g.top(), t.top());
            EXPECT_GE(g.width(), guide->property("leastWidth").toDouble()) << "the guide's rows keep their width";
        } else {
            // From the wide page on the table column keeps its 372 with the guide below it, but
            // never past the tab (the page's side margin); the guide is then as wide.
            EXPECT_DOUBLE_EQ(t.width(), width >= 700 ? std::min(372.0, rect(tab).width()) : rect(tab).width());
            EXPECT_LE(t.right(), rect(tab).right() + 0.5);
            if (rect(tab).width() < 372) {
                EXPECT_DOUBLE_EQ(g.width(), t.width());
            }
            EXPECT_DOUBLE_EQ(g.top() - r.bottom(), 16);
            EXPECT_DOUBLE_EQ(g.left(), t.left());
        }
    }
}

// A matchup row under the pointer keeps a clear ground; only the chosen one is lit. Its name and
// rate are in the callout size, its games in the subheadline size.
TEST_F(ChampionsScreen, MatchupRowsAreClearUnderThePointerUnlessChosen) {
    page().chooseTab(model::championTabs::matchups);
    ASSERT_TRUE(test::holdMidBuild(page(), false));
    update();
    QQuickItem* chosenRow = item("matchupRow.238");
    QQuickItem* other = item("matchupRow.3");
    ASSERT_TRUE(shown(chosenRow) && shown(other));
    EXPECT_EQ(chosenRow->property("color").value<QColor>(), QColor(36, 31, 51));
    const QPoint centre = other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint();
    QTest::mouseMove(loaded.window, centre + QPoint(0, 200));
    QTest::mouseMove(loaded.window, centre);
    QTest::qWait(50);
    EXPECT_EQ(other->property("color").value<QColor>().alpha(), 0) << "clear under the pointer";
    std::vector<double> sizes;
    std::function<void(QQuickItem*)> texts = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->inherits("QQuickText") && child->isVisible())
                sizes.push_back(child->property("font").value<QFont>().pixelSize());
            texts(child);
        }
    };
    texts(other);
    EXPECT_EQ(sizes, (std::vector<double>{12, 12, 11})) << "name and rate callout, games subheadline";
}

// The outlined chips (class, difficulty) are 20 high and, where the line has room, take their
// whole text's width: only the patch change chips cap theirs at 280.
TEST_F(ChampionsScreen, OutlinedChipsAre20HighAndOnlyChangeChipsAreCapped) {
    resize(1600);
    QQuickItem* difficulty = item("difficulty");
    ASSERT_TRUE(shown(difficulty));
    EXPECT_EQ(difficulty->height(), 20);
    EXPECT_DOUBLE_EQ(difficulty->width(), difficulty->property("naturalWidth").toDouble());
    EXPECT_FALSE(difficulty->property("elided").toBool());
}

// A tile's chroma dots: one per chroma, hollow in haze without a colour, ringed in lavender
// when owned, read as their count; the viewer keeps its chroma tiles on one line that neither
// wraps nor scrolls, and where they do not fit its last place is "+n", whose card lists the rest.
TEST_F(ChampionsScreen, ChromaDotsAndTheViewersChromaLine) {
    page().chooseTab(model::championTabs::skins);
    const std::optional<gamedata::ChampionDetail> detail = page().shownChampionDetail();
    ASSERT_TRUE(detail);
    std::map<std::int64_t, std::vector<std::int64_t>> chromasOf;
    for (const auto& skin : detail->skins)
        if (skin.parent) chromasOf[*skin.parent].push_back(skin.number);
    const auto most = std::max_element(chromasOf.begin(), chromasOf.end(),
                                       [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    ASSERT_NE(most, chromasOf.end());
    ASSERT_GE(most->second.size(), 3u) << "a skin with several chromas";
    const std::int64_t base = most->first;
    const std::vector<std::int64_t>& numbers = most->second;
    // The first chroma coloured and owned, the second with a colour that is not hexadecimal,
    // the rest with nothing known.
    client::LCUClient::InventorySkin record;
    record.id = 103'000 + base;
    record.chromas.emplace();
    client::LCUClient::InventorySkin::Chroma first;
    first.id = 103'000 + numbers[0];
    first.colors = std::vector<QString>{QStringLiteral("#E05080")};
    first.ownership = client::LCUClient::InventorySkin::Ownership{true};
    client::LCUClient::InventorySkin::Chroma second;
    second.id = 103'000 + numbers[1];
    second.colors = std::vector<QString>{QStringLiteral("#zz")};
    record.chromas->push_back(first);
    record.chromas->push_back(second);
    model::test::ChampionPageSeam::inventory(page()).set(model::ChampionPage::Skins{{record.id, record}});
    update();

    QQuickItem* tile = findItem(loaded.window->contentItem(), QStringLiteral("skinTile.%1").arg(base));
    ASSERT_TRUE(shown(tile));
    QQuickItem* dots = findItem(tile, QStringLiteral("chromaDots"));
    ASSERT_TRUE(shown(dots));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(dots);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("%1 chromas").arg(numbers.size()));
    std::vector<QQuickItem*> each;
    for (QQuickItem* child : dots->childItems())
        if (child->objectName() == QStringLiteral("chromaDot")) each.push_back(child);
    ASSERT_EQ(each.size(), numbers.size());
    const auto ring = [](QQuickItem* dot) { return shown(findItem(dot, QStringLiteral("chromaOwnedRing"))); };
    const auto hollow = [](QQuickItem* dot) { return !dot->property("color").isValid() || dot->property("color").isNull(); };
    EXPECT_TRUE(ring(each[0]));
    EXPECT_FALSE(hollow(each[0]));
    EXPECT_FALSE(ring(each[1]));
    EXPECT_TRUE(hollow(each[1])) << "text that is not hexadecimal gives no colour";
    EXPECT_TRUE(hollow(each[2]));
    if (QQuickItem* plain = findItem(item("skinTile.0"), QStringLiteral("chromaDots"))) {
        EXPECT_FALSE(shown(plain)) << "no row without chromas";
    }
    // The tile with the most chromas keeps its column: as wide as the base skin's tile, its dots
    // inside it on one line (their spacing, then their size giving way).
    for (const int width : {1920, 1400, 1280, 764}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* many = findItem(loaded.window->contentItem(), QStringLiteral("skinTile.%1").arg(base));
        QQuickItem* first = item("skinTile.0");
        ASSERT_TRUE(shown(many) && shown(first));
        EXPECT_DOUBLE_EQ(many->width(), first->width());
        const QRectF tileRect = many->mapRectToScene(many->boundingRect());
        QQuickItem* manyDots = findItem(many, QStringLiteral("chromaDots"));
        const QRectF dotsRect = manyDots->mapRectToScene(manyDots->boundingRect());
        EXPECT_GE(dotsRect.left(), tileRect.left() - 0.5);
        EXPECT_LE(dotsRect.right(), tileRect.right() + 0.5);
        for (QQuickItem* dot : manyDots->childItems()) {
            if (dot->objectName() == QStringLiteral("chromaDot")) {
                EXPECT_EQ(dot->y(), 0) << "one line";
            }
        }
        QQuickItem* art = findItem(many, QStringLiteral("skinArtGround"));
        EXPECT_NEAR(art->width(), many->width(), 0.5);
    }

    for (const int width : {1400, 699}) {
        SCOPED_TRACE(width);
        resize(width);
        model::test::ChampionPageSeam::skinShown(page()).set(base);
        update();
        QQuickItem* line = item("chromaRow");
        ASSERT_TRUE(shown(line));
        QQuickItem* chromaLine = line->childItems().front();
        const QList<QQuickItem*> tiles = chromaLine->childItems();
        std::vector<QQuickItem*> placed;
        std::size_t count = 0;
        QQuickItem* overflow = nullptr;
        for (QQuickItem* t : tiles) {
            if (!t->isVisible() || !t->objectName().startsWith(QStringLiteral("chroma"))) continue;
            placed.push_back(t);
            if (t->objectName() == QStringLiteral("chromaTile")) ++count;
            if (t->objectName() == QStringLiteral("chromaOverflow")) overflow = t;
        }
        ASSERT_FALSE(placed.empty());
        EXPECT_TRUE(std::all_of(placed.begin(), placed.end(), [&](QQuickItem* t) { return t->y() == placed.front()->y(); })) << "one line";
        // Neither wrapped nor scrolled: the line starts at the row's edge, and every place on it
        // is whole inside the row; where the chromas do not fit, its last place counts the rest.
        EXPECT_FALSE(line->inherits("QQuickFlickable"));
        EXPECT_EQ(chromaLine->x(), 0);
        EXPECT_LE(line->width(), width - 56);
        for (QQuickItem* t : placed) {
            EXPECT_EQ(t->width(), 96);
            EXPECT_LE(t->mapToItem(line, QPointF(t->width(), 0)).x(), line->width() + 0.5) << t->objectName().toStdString();
        }
        if (width == 699) {
            ASSERT_TRUE(overflow) << "ten chromas do not fit in 643";
        }
        if (overflow) {
            EXPECT_EQ(placed.back(), overflow);
            const std::size_t rest = numbers.size() - count;
            QQuickItem* label = nullptr;
            std::function<void(QQuickItem*)> find = [&](QQuickItem* under) {
                if (!label && under->property("text").toString().startsWith(QLatin1Char('+'))) label = under;
                for (QQuickItem* c : under->childItems()) find(c);
            };
            find(overflow);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->property("text").toString(), QStringLiteral("+%1").arg(rest));
            // Its card lists exactly the chromas past the line.
            QQuickItem* hover = nullptr;
            std::function<void(QQuickItem*)> findHover = [&](QQuickItem* under) {
                if (!hover && under->property("panelLook").isValid()) hover = under;
                for (QQuickItem* c : under->childItems()) findHover(c);
            };
            findHover(overflow);
            ASSERT_TRUE(hover);
            hover->setProperty("shown", true);
            update();
            QQuickItem* card = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { card = findItem(loaded.window->contentItem(), QStringLiteral("chromaOverflowCard")); return card && card->isVisible(); }, 3000));
            std::size_t listed = 0;
            for (QQuickItem* r : card->childItems())
                if (r->isVisible() && r->height() > 0) ++listed;
            EXPECT_EQ(listed, rest);
            hover->setProperty("shown", false);
            update();
        } else {
            EXPECT_EQ(count, numbers.size());
        }
        // Each chroma tile is read as one element; the owned one says so.
        std::vector<QString> said;
        for (QQuickItem* t : placed)
            if (t->objectName() == QStringLiteral("chromaTile"))
                if (QAccessibleInterface* tileRead = QAccessible::queryAccessibleInterface(t))
                    said.push_back(tileRead->text(QAccessible::Description));
        ASSERT_EQ(said.size(), count);
        EXPECT_EQ(said[0], QStringLiteral("owned"));
        EXPECT_TRUE(std::all_of(said.begin() + 1, said.end(), [](const QString& s) { return s.isEmpty(); }));
    }
}

// The whole skin tile lifts under the pointer, its name and dots too, and settles when the
// pointer leaves; the viewer's arrows and back button draw the chevrons of the symbol font,
// the arrows at 16 bold.
TEST_F(ChampionsScreen, SkinTilesLiftWholeAndTheViewerDrawsItsChevrons) {
    page().chooseTab(model::championTabs::skins);
    update();
    QQuickItem* tile = item("skinTile.1");
    ASSERT_TRUE(shown(tile));
    QQuickItem* name = findItem(tile, QStringLiteral("skinName"));
    ASSERT_TRUE(shown(name));
    const auto top = [&] { return tile->mapToScene(QPointF(0, 0)).y(); };
    const double resting = top();
    const QPoint onName = name->mapToScene(QPointF(name->width() / 2, name->height() / 2)).toPoint();
    const QPoint away(loaded.window->width() - 4, 4);
    QTest::mouseMove(loaded.window, away);
    QTest::mouseMove(loaded.window, onName);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() == resting - 1; })) << "the name's part of the tile lifts it";
    QTest::mouseMove(loaded.window, away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() == resting; }));

    model::test::ChampionPageSeam::skinShown(page()).set(1);
    update();
    ASSERT_TRUE(shown(item("skinViewer")));
    for (const auto& [arrowName, glyph] : {std::pair{"skinPrevious", 0xe5cb}, std::pair{"skinNext", 0xe5cc}}) {
        SCOPED_TRACE(arrowName);
        QQuickItem* symbol = findItem(item(arrowName), QStringLiteral("arrowSymbol"));
        ASSERT_TRUE(shown(symbol));
        EXPECT_EQ(symbol->property("text").toString(), QString(QChar(glyph)));
        const QFont font = symbol->property("font").value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("Material Icons"));
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
    QQuickItem* back = findItem(item("skinBack"), QStringLiteral("skinBackSymbol"));
    ASSERT_TRUE(shown(back));
    EXPECT_EQ(back->property("text").toString(), QString(QChar(0xe5cb)));
    QAccessibleInterface* backRead = QAccessible::queryAccessibleInterface(item("skinBack"));
    ASSERT_TRUE(backRead);
    EXPECT_EQ(backRead->text(QAccessible::Name), QStringLiteral("Skins"));
}

// The augments card: its caption with OP.GG's note at the far end of the same line, the
// augments ranked row by row in two columns (the seventh alone on the left of the fourth
// row), each rank in lavender before its name.
TEST_F(ChampionsScreen, AugmentsStandRankedInTwoColumnsUnderTheirCaption) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    page().chooseAram(true);
    page().chooseTab(model::championTabs::augments);
    std::vector<opgg::AramAugment> augments;
    for (int i = 1; i <= 7; ++i)
        augments.push_back({i, QStringLiteral("Augment %1").arg(i), QStringLiteral("What augment %1 does.").arg(i), 1});
    model::test::ChampionPageSeam::augmentRanks(page()).set(model::ChampionPage::AugmentRanks{103, Lang::en, augments});
    update();
    QQuickItem* title = item("augmentsTitle");
    QQuickItem* note = item("augmentsNote");
    QQuickItem* card = item("augmentsCard");
    ASSERT_TRUE(shown(title) && shown(note) && shown(card));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("POPULAR AUGMENTS · AHRI"));
    EXPECT_LT(rect(note).top(), rect(title).bottom()) << "one line";
    EXPECT_NEAR(rect(note).right(), rect(card).right() - 16, 1);
    std::vector<QRectF> cells;
    for (int rank = 1; rank <= 7; ++rank) {
        QQuickItem* cell = item(("augment." + std::to_string(rank)).c_str());
        ASSERT_TRUE(shown(cell)) << rank;
        cells.push_back(rect(cell));
        QQuickItem* mark = findItem(cell, QStringLiteral("augmentRank"));
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->property("text").toString(), QStringLiteral("%1.").arg(rank));
        EXPECT_EQ(mark->property("color").value<QColor>(), QColor(185, 166, 255));
    }
    EXPECT_NEAR(cells[1].left() - cells[0].right(), 24, 0.5);
    EXPECT_NEAR(cells[2].top() - cells[0].bottom(), 16, 0.5);
    EXPECT_DOUBLE_EQ(cells[6].left(), cells[0].left());
    EXPECT_GT(cells[6].top(), cells[4].bottom());
}

// The augment's name in bold callout (12) wraps rather than being cut, its text in the
// subheadline face (11); the card and the 420 side column stand side by side wherever the card
// keeps the room its words need (its widest name word in each column behind the rank, the
// title's and the note's widest words on their line), else they stack; no word ever breaks.
TEST_F(ChampionsScreen, AugmentsStandBesideTheSideColumnWhereverItFits) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    // Wrapped at words only, a text whose lines are wider than itself holds a word wider than
    // its room.
    const auto whole = [](QQuickItem* text) {
        return text->property("wrapMode").toInt() == QTextOption::WordWrap &&
               text->property("contentWidth").toDouble() <= text->width() + 0.5;
    };
    page().chooseAram(true);
    page().chooseTab(model::championTabs::augments);
    const QString longName = QStringLiteral("Wizard Moment of the Very Long Name");
    std::vector<opgg::AramAugment> augments{{1, longName, QStringLiteral("What it does."), 1},
                                            {2, QStringLiteral("Quickcharge"), QStringLiteral("What it does."), 1},
                                            {3, QStringLiteral("Glass Cannon"), QStringLiteral("What it does."), 1}};
    model::test::ChampionPageSeam::augmentRanks(page()).set(model::ChampionPage::AugmentRanks{103, Lang::en, augments});
    bool sawBeside = false;
    bool sawStackedWide = false;
    bool sawWrapped = false;
    for (const int width : {699, 764, 1000, 1064, 1100, 1180, 1208, 1400, 1600}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* tab = item("augmentsTab");
        QQuickItem* card = item("augmentsCard");
        QQuickItem* name = findItem(item("augment.1"), QStringLiteral("augmentName"));
        QQuickItem* text = findItem(item("augment.1"), QStringLiteral("augmentText"));
        QQuickItem* title = item("augmentsTitle");
        QQuickItem* note = item("augmentsNote");
        ASSERT_TRUE(shown(tab) && shown(card) && shown(name) && shown(text) && shown(title) && shown(note));
        const QFont nameFont = name->property("font").value<QFont>();
        EXPECT_EQ(nameFont.pixelSize(), 12);
        EXPECT_TRUE(nameFont.bold());
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 11);
        EXPECT_FALSE(name->property("truncated").toBool()) << "the whole name";
        sawWrapped = sawWrapped || name->property("lineCount").toInt() > 1;
        for (int rank = 1; rank <= 3; ++rank) {
            QQuickItem* each = findItem(item(("augment." + std::to_string(rank)).c_str()), QStringLiteral("augmentName"));
            ASSERT_TRUE(shown(each));
            EXPECT_TRUE(whole(each)) << "a word of augment " << rank << " is cut";
        }
        EXPECT_EQ(findItem(item("augment.2"), QStringLiteral("augmentName"))->property("lineCount").toInt(), 1);
        EXPECT_TRUE(whole(title)) << "a word of the title is cut";
        if (width >= 1400) {
            EXPECT_EQ(title->property("lineCount").toInt(), 1) << "a title with room is one line";
        }
        EXPECT_TRUE(whole(note)) << "a word of the note is cut";
        const bool beside = rect(card).right() < rect(tab).right() - 400;
        if (width < 700) {
            EXPECT_FALSE(beside);
        } else if (width >= 1208) {
            EXPECT_TRUE(beside) << "tab " << tab->width();
        }
        sawBeside = sawBeside || beside;
        sawStackedWide = sawStackedWide || (width >= 1000 && !beside);
        // The card's pieces keep inside it.
        EXPECT_LE(rect(title).right(), rect(card).right() - 16 + 0.5);
        EXPECT_LE(rect(name).right(), rect(card).right() - 16 + 0.5);
    }
    EXPECT_TRUE(sawBeside);
    EXPECT_TRUE(sawStackedWide) << "a wide page too narrow for the card's words stacks";
    EXPECT_TRUE(sawWrapped) << "the long name wraps somewhere rather than being cut";
}

// In Hungarian the card stands beside the side column only where its descriptions' widest
// words fit their columns: no description breaks inside a word, and each stays at most two
// lines with its whole text as its help.
TEST_F(ChampionsScreen, HungarianAugmentDescriptionsBreakOnlyBetweenWords) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    model->settings().setLang(Lang::hu);
    model::test::ChampionPageSeam::loaded(page()).mutate([](std::optional<model::ChampionPageData>& data) {
        if (data) data->lang = Lang::hu;
    });
    page().chooseAram(true);
    page().chooseTab(model::championTabs::augments);
    const std::vector<opgg::AramAugment> augments{
        {1001, QStringLiteral("Gyorsítótár"), QStringLiteral("A képességeid 10%-kal gyorsabban töltődnek."), 1},
        {1002, QStringLiteral("Varázsló lendület"), QStringLiteral("Minden képességtalálat után 5 mozgási sebességet kapsz 3 másodpercre."), 1},
        {1003, QStringLiteral("Mana-kút"), QStringLiteral("Másodpercenként 1% hiányzó manát töltesz vissza."), 2},
        {1004, QStringLiteral("Szellemláng"), QStringLiteral("A bűvölésed 20%-kal tovább tart."), 2},
        {1005, QStringLiteral("Üvegágyú"), QStringLiteral("15%-kal több sebzést okozol, de 10%-kal kevesebb életerőd van."), 3}};
    model::test::ChampionPageSeam::augmentRanks(page()).set(model::ChampionPage::AugmentRanks{103, Lang::hu, augments});
    for (const int width : {1134, 1150, 1170, 1190, 1400, 1134}) {
        SCOPED_TRACE(width);
        resize(width);
        for (int rank = 1; rank <= 5; ++rank) {
            SCOPED_TRACE(rank);
            QQuickItem* text = findItem(item(("augment." + std::to_string(rank)).c_str()), QStringLiteral("augmentText"));
            ASSERT_TRUE(shown(text));
            const QString whole = text->property("text").toString();
            EXPECT_EQ(whole, augments[rank - 1].text);
            EXPECT_LE(text->property("lineCount").toInt(), 2);
            const QFontMetricsF metrics(text->property("font").value<QFont>());
            for (const QString& word : whole.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word), text->width() + 0.5) << word.toStdString() << " would break";
            EXPECT_LE(rect(text).right(), rect(item("augmentsCard")).right() - 16 + 0.5);
            const QList<QQuickItem*> under = text->childItems();
            const bool helped = std::any_of(under.begin(), under.end(), [&](QQuickItem* c) {
                return c->property("shown").isValid() && c->property("text").toString() == whole;
            });
            EXPECT_TRUE(helped) << "the whole text is the help";
        }
    }
}

// The Hungarian caption, longer than the English one, stays one line wherever its line has room,
// on the first showing and after resizes either way: a width a fraction short of the text's own
// would wrap its last word.
TEST_F(ChampionsScreen, TheHungarianAugmentsTitleIsOneLineWhereItHasRoom) {
    model->settings().setLang(Lang::hu);
    model::test::ChampionPageSeam::loaded(page()).mutate([](std::optional<model::ChampionPageData>& data) {
        if (data) data->lang = Lang::hu;
    });
    page().chooseAram(true);
    page().chooseTab(model::championTabs::augments);
    std::vector<opgg::AramAugment> augments{{1, QStringLiteral("Varázsló lendület"), QStringLiteral("Amit tesz."), 1},
                                            {2, QStringLiteral("Gyorstöltés"), QStringLiteral("Amit tesz."), 1}};
    model::test::ChampionPageSeam::augmentRanks(page()).set(model::ChampionPage::AugmentRanks{103, Lang::hu, augments});
    for (const int width : {1536, 699, 1000, 1920, 1536, 1000, 699, 1920}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* title = item("augmentsTitle");
        QQuickItem* note = item("augmentsNote");
        ASSERT_TRUE(shown(title) && shown(note));
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("NÉPSZERŰ ERŐSÍTÉSEK · AHRI"));
        EXPECT_EQ(title->property("lineCount").toInt(), 1) << "width " << title->width() << ", text "
                                                           << title->property("contentWidth").toDouble();
    }
}

// A patch change's line: the circled arrow of its tone, the values bold in the tone's colour
// Where links open, the patch block ends with the "Patch notes" link at 11.5 points.
TEST_F(ChampionsScreen, ThePatchBlockEndsWithThePatchNotesLink) {
    model->functions.openLink = [](const QUrl&) {};
    model::test::ChampionPageSeam::loaded(page()).mutate([](std::optional<model::ChampionPageData>& data) {
        ASSERT_TRUE(data);
        data->changes = {{QStringLiteral("Q damage"), QStringLiteral("40"), QStringLiteral("45"), true}};
        if (data->patch.isEmpty()) data->patch = QStringLiteral("26.16");
    });
    update();
    QQuickItem* link = item("patchNotes");
    ASSERT_TRUE(shown(link));
    EXPECT_EQ(link->property("text").toString(), L10n::text(L10n::Key::patchNotes, Lang::en));
    const double dpi = loaded.window->screen()->logicalDotsPerInchY();
    EXPECT_NEAR(link->property("font").value<QFont>().pointSizeF() * dpi / 72, 11.5, 0.01);
}

// at the far end; the label keeps the text colour whatever the tone.
TEST_F(ChampionsScreen, PatchChangeLinesTakeTheirTone) {
    model::test::ChampionPageSeam::loaded(page()).mutate([](std::optional<model::ChampionPageData>& data) {
        ASSERT_TRUE(data);
        data->changes = {{QStringLiteral("Q damage"), QStringLiteral("40"), QStringLiteral("45"), true},
                         {QStringLiteral("E cooldown"), QStringLiteral("12"), QStringLiteral("14"), false},
                         {QStringLiteral("Base armor"), QStringLiteral("21"), QStringLiteral("22"), true},
                         {QStringLiteral("R range"), QStringLiteral("450"), QStringLiteral("500"), std::nullopt},
                         {QStringLiteral("W mana"), QStringLiteral("30"), QStringLiteral("40"), false},
                         {QStringLiteral("Bonus magic damage ratio of the returning orb against minions and monsters"),
                          QStringLiteral("0.35"), QStringLiteral("0.45"), true}};
    });
    update();
    QQuickItem* overflow = item("changesOverflow");
    ASSERT_TRUE(shown(overflow));
    const QPoint centre = overflow->mapToScene({overflow->width() / 2, overflow->height() / 2}).toPoint();
    QTest::mouseMove(loaded.window, centre + QPoint(0, 300));
    QTest::mouseMove(loaded.window, centre);
    QObject* popup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        popup = overflow->findChild<QObject*>(QStringLiteral("hoverCardPopup"));
        return popup && popup->property("visible").toBool();
    }));
    // The card's rows are laid out on the window's next polish, not when it turns visible.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(loaded.window));
    std::vector<QQuickItem*> rows;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        if (under->objectName() == QStringLiteral("changeRow")) rows.push_back(under);
        for (QQuickItem* child : under->childItems()) walk(child);
    };
    walk(qvariant_cast<QQuickItem*>(popup->property("contentItem")));
    ASSERT_EQ(rows.size(), 6u) << "the card lists every change";
    struct Tone {
        std::size_t row;
        const char* symbol;
        bool filled;
        QColor colour;
    };
    const QColor text(243, 239, 250);
    const QImage drawn = loaded.window->grabWindow();
    for (const Tone& t : {Tone{0, "arrow.up.circle.fill", true, QColor(91, 208, 138)},
                          Tone{1, "arrow.down.circle.fill", true, QColor(255, 107, 122)},
                          Tone{3, "arrow.left.arrow.right.circle", false, text}}) {
        SCOPED_TRACE(t.row);
        QQuickItem* symbol = findItem(rows[t.row], QStringLiteral("changeSymbol"));
        QQuickItem* values = findItem(rows[t.row], QStringLiteral("changeValues"));
        QQuickItem* label = findItem(rows[t.row], QStringLiteral("changeLabel"));
        ASSERT_TRUE(symbol && values && label);
        EXPECT_EQ(symbol->property("symbol").toString(), QString::fromUtf8(t.symbol));
        EXPECT_EQ(symbol->property("color").value<QColor>(), t.colour);
        // Its share of the tone: a filled disc with the arrow cut out covers about half its
        // square, a ring round two arrows a quarter.
        const QRect box = (symbol->mapRectToScene(symbol->boundingRect()).toRect());
        const qreal ratio = drawn.devicePixelRatio();
        int toned = 0, all = 0;
        for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y)
            for (int x = int(box.left() * ratio); x < int(box.right() * ratio); ++x, ++all) {
                const QColor c = drawn.pixelColor(x, y);
                const int d = std::abs(c.red() - t.colour.red()) + std::abs(c.green() - t.colour.green()) +
                              std::abs(c.blue() - t.colour.blue());
                if (d < 120) ++toned;
            }
        ASSERT_GT(all, 0);
        if (t.filled) {
            EXPECT_GT(toned, all * 2 / 5) << toned << " of " << all << ": a filled disc";
        } else {
            EXPECT_LT(toned, all * 1 / 3) << toned << " of " << all << ": a ring";
        }
        EXPECT_GT(toned, all / 8) << "drawn at all";
        EXPECT_EQ(values->property("color").value<QColor>(), t.colour);
        EXPECT_EQ(values->property("font").value<QFont>().weight(), QFont::Bold);
        EXPECT_EQ(label->property("color").value<QColor>(), text);
        EXPECT_GE(values->mapToScene({0, 0}).x() - label->mapToScene({label->width(), 0}).x(), 12);
    }
    // A label longer than the card wraps and keeps its distance from the values, which stay whole.
    QQuickItem* longLabel = findItem(rows[5], QStringLiteral("changeLabel"));
    QQuickItem* longValues = findItem(rows[5], QStringLiteral("changeValues"));
    ASSERT_TRUE(longLabel && longValues);
    EXPECT_GT(longLabel->property("lineCount").toInt(), 1);
    EXPECT_LE(longLabel->property("contentWidth").toReal(), longLabel->width() + 0.5);
    EXPECT_GE(longValues->mapToScene({0, 0}).x() - longLabel->mapToScene({longLabel->width(), 0}).x(), 12);
    EXPECT_GE(longValues->width(), longValues->implicitWidth());
    EXPECT_LE(longValues->mapToScene({longValues->width(), 0}).x(), rows[5]->mapToScene({rows[5]->width(), 0}).x() + 0.5);
}

// The lore card: the biography and each group of tips side by side from a 700 wide page, one
// under the other, 18 apart, below it; every tip drawn with its light bulb inside the card. The
// last passes come back to the tab from another one after the page narrowed, and widened.
TEST_F(ChampionsScreen, TheLoreCardStacksBelowTheBoundaryAndDrawsEveryTip) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    struct Pass {
        int width;
        int skinsAt;  // 0: resized on this tab
    };
    for (const Pass pass : {Pass{1400, 0}, Pass{699, 0}, Pass{699, 1134}, Pass{1134, 699}}) {
        const int width = pass.width;
        SCOPED_TRACE(testing::Message() << width << " after the skins at " << pass.skinsAt);
        if (pass.skinsAt > 0) {
            resize(pass.skinsAt);
            page().chooseTab(model::championTabs::skins);
            update();
            resize(width);
            page().chooseTab(0);
        } else {
            resize(width);
        }
        update();
        QQuickItem* card = item("tipsCard");
        ASSERT_TRUE(shown(card));
        std::vector<QQuickItem*> groups, tips;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
            if (under->objectName() == QStringLiteral("tipsGroup") && under->isVisible()) groups.push_back(under);
            if (under->objectName() == QStringLiteral("tipLine") && under->isVisible()) tips.push_back(under);
            for (QQuickItem* child : under->childItems()) walk(child);
        };
        walk(card);
        ASSERT_EQ(groups.size(), 2u) << "Ahri has tips of both kinds";
        ASSERT_FALSE(tips.empty());
        const QRectF lore = rect(item("lore"));
        EXPECT_EQ(card->property("wide").toBool(), width >= 700);
        for (QQuickItem* group : groups) {
            EXPECT_GT(group->width(), 0);
            EXPECT_FALSE(rect(group).intersects(lore)) << "no group over the biography";
        }
        if (card->property("sideBySide").toBool()) {
            EXPECT_DOUBLE_EQ(rect(groups[0]).top(), rect(groups[1]).top());
            EXPECT_GE(rect(groups[0]).left(), lore.right() + 28 - 0.5);
        } else {
            EXPECT_DOUBLE_EQ(rect(groups[0]).left(), rect(groups[1]).left());
            EXPECT_GE(rect(groups[0]).top(), lore.bottom());
            EXPECT_GE(rect(groups[1]).top(), rect(groups[0]).bottom() + 18 - 0.5);
        }
        for (QQuickItem* tip : tips) {
            EXPECT_GT(tip->height(), 0);
            EXPECT_LE(rect(tip).bottom(), rect(card).bottom()) << "the card holds its tips";
            QQuickItem* bulb = findItem(tip, QStringLiteral("tipSymbol"));
            ASSERT_TRUE(bulb);
            EXPECT_EQ(bulb->property("text").toString(), QString(QChar(0xe0f0)));
        }
    }
}

// A wide page puts the lore card's columns side by side only where each column's share of the
// card keeps its title on one line and its widest word whole; else they stack, 18 apart. In both
// languages, across the boundary and back after a widening.
TEST_F(ChampionsScreen, TheLoreCardStandsSideBySideOnlyWhereEveryColumnHoldsItsWords) {
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(i->boundingRect()); };
    const auto widestWord = [](QQuickItem* text) {
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        double widest = 0;
        for (const QString& word : text->property("text").toString().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        return widest;
    };
    const auto collect = [](QQuickItem* under, const QString& name) {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (i->objectName() == name && i->isVisible()) found.push_back(i);
            for (QQuickItem* child : i->childItems()) walk(child);
        };
        walk(under);
        return found;
    };
    for (const Lang lang : {Lang::en, Lang::hu}) {
        SCOPED_TRACE(lang == Lang::en ? "English" : "Hungarian");
        model->settings().setLang(lang);
        model::test::ChampionPageSeam::loaded(page()).mutate([&](std::optional<model::ChampionPageData>& data) {
            if (data) data->lang = lang;
        });
        page().chooseTab(0);
        bool sawSide = false, sawStackedWide = false;
        for (const int width : {699, 700, 800, 1000, 1134, 1280, 700, 1280, 700}) {
            SCOPED_TRACE(width);
            resize(width);
            update();
            QQuickItem* card = item("tipsCard");
            ASSERT_TRUE(shown(card));
            const QRectF inside = rect(card);
            const std::vector<QQuickItem*> groups = collect(card, QStringLiteral("tipsGroup"));
            ASSERT_EQ(groups.size(), 2u) << "Ahri has tips of both kinds";
            QQuickItem* lore = item("lore");
            QQuickItem* loreTitle = item("loreTitle");
            ASSERT_TRUE(shown(lore) && shown(loreTitle));
            const QString against = L10n::text(L10n::Key::champTipsEnemy, lang).toUpper();
            EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [&](QQuickItem* g) {
                QQuickItem* title = findItem(g, QStringLiteral("tipsTitle"));
                return title && title->property("text").toString() == against;
            }));

            // What each column needs, from the texts' own widths.
            double need = std::max(loreTitle->implicitWidth(), widestWord(lore));
            EXPECT_LE(loreTitle->implicitWidth(), lore->width() + 0.5) << "the biography's title fits its column";
            EXPECT_LE(widestWord(lore), lore->width() + 0.5) << "no biography word breaks";
            EXPECT_LE(rect(lore).right(), inside.right() - 16 + 0.5);
            for (QQuickItem* group : groups) {
                QQuickItem* title = findItem(group, QStringLiteral("tipsTitle"));
                ASSERT_TRUE(title);
                need = std::max(need, title->implicitWidth());
                EXPECT_LE(title->implicitWidth(), group->width() + 0.5) << title->property("text").toString().toStdString() << " runs past its column";
                const QRectF at = rect(group);
                EXPECT_GE(at.left(), inside.left() + 16 - 0.5);
                EXPECT_LE(at.right(), inside.right() - 16 + 0.5) << "the group stays inside the card";
                EXPECT_LE(at.bottom(), inside.bottom() - 16 + 0.5);
                EXPECT_LE(rect(title).right(), inside.right() - 16 + 0.5);
                for (QQuickItem* text : collect(group, QStringLiteral("tipText"))) {
                    const double word = widestWord(text);
                    need = std::max(need, text->x() + word);
                    EXPECT_LE(word, text->width() + 0.5) << text->property("text").toString().toStdString() << " breaks inside a word";
                    EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
                }
            }

            // The form the rule gives: three columns 28 apart in the card's 16 padding, if each
            // share holds what its column needs, on a page of 700 or more.
            const bool wide = card->property("wide").toBool();
            const bool side = card->property("sideBySide").toBool();
            const double share = (card->width() - 32 - 2 * 28) / 3;
            EXPECT_EQ(wide, width >= 700);
            if (!wide) {
                EXPECT_FALSE(side);
            } else if (std::abs(share - need) > 2) {
                EXPECT_EQ(side, share >= need) << "share " << share << ", need " << need;
            }
            if (width == 700) {
                EXPECT_FALSE(side) << "a 344 card cannot hold three columns' titles";
            }
            if (width == 1280) {
                EXPECT_TRUE(side);
            }
            if (side) sawSide = true;
            else if (wide) sawStackedWide = true;
            if (side) {
                EXPECT_DOUBLE_EQ(rect(groups[0]).top(), rect(loreTitle).top()) << "aligned to the top";
                EXPECT_DOUBLE_EQ(rect(groups[0]).top(), rect(groups[1]).top());
                EXPECT_GE(rect(groups[0]).left(), rect(lore).right() + 28 - 0.5);
                EXPECT_GE(rect(groups[1]).left(), rect(groups[0]).right() + 28 - 0.5);
            } else {
                EXPECT_DOUBLE_EQ(rect(groups[0]).left(), rect(groups[1]).left());
                EXPECT_GE(rect(groups[0]).top(), rect(lore).bottom() + 18 - 0.5);
                EXPECT_GE(rect(groups[1]).top(), rect(groups[0]).bottom() + 18 - 0.5);
            }
        }
        EXPECT_TRUE(sawSide);
        EXPECT_TRUE(sawStackedWide) << "a wide page too narrow for the columns' words stacks";
    }
}

// The biography's help is its whole text, whether or not the card cuts it, wrapped within the
// biography's width on a narrow and a wide page.
TEST_F(ChampionsScreen, TheBiographysHelpIsItsWholeText) {
    const QString longLore = QString(QStringLiteral("A long life, told at length. ")).repeated(60);
    for (const auto& [width, given] : {std::pair{699, std::optional<QString>()}, std::pair{1400, std::optional(QStringLiteral("A short life."))},
                                       std::pair{1400, std::optional(longLore)}}) {
        SCOPED_TRACE(testing::Message() << width << " " << given.value_or(QStringLiteral("(as loaded)")).size());
        resize(width);
        if (given)
            model::test::ChampionPageSeam::loaded(page()).mutate([&](std::optional<model::ChampionPageData>& data) {
                ASSERT_TRUE(data && data->detail);
                data->detail->lore = *given;
            });
        update();
        QQuickItem* text = item("lore");
        ASSERT_TRUE(shown(text));
        const QString lore = text->property("text").toString();
        if (given) {
            EXPECT_EQ(lore, *given);
            EXPECT_EQ(text->property("truncated").toBool(), given->size() > 100);
        }
        // The page scrolled to the card, so the pointer can rest on the text.
        for (QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable")) continue;
            QQuickItem* content = qvariant_cast<QQuickItem*>(up->property("contentItem"));
            ASSERT_TRUE(content);
            up->setProperty("contentY", std::max(0.0, text->mapToItem(content, QPointF(0, 0)).y() - 40));
            break;
        }
        update();
        const QPoint centre = text->mapToScene({text->width() / 2, 6}).toPoint();
        QTest::mouseMove(loaded.window, centre + QPoint(0, -400));
        update();
        QTest::mouseMove(loaded.window, centre);
        update();
        QQuickItem* help = findItem(text, QStringLiteral("loreHelp"));
        ASSERT_TRUE(help);
        EXPECT_TRUE(QTest::qWaitFor([&] { return help->property("wanted").toBool(); }, 2000));
        EXPECT_EQ(help->property("text").toString(), lore);
        // The whole text stands within the biography's width, inside the window.
        auto* tip = qvariant_cast<QObject*>(help->property("tip"));
        ASSERT_TRUE(tip);
        auto* words = qvariant_cast<QQuickItem*>(tip->property("contentItem"));
        ASSERT_TRUE(words);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("opened").toBool(); }, 2000));
        update();
        const QRectF shownAt = words->mapRectToScene(words->boundingRect());
        EXPECT_GE(shownAt.left(), text->mapToScene({0, 0}).x() - 0.5);
        EXPECT_LE(shownAt.right(), text->mapToScene({text->width(), 0}).x() + 0.5);
        EXPECT_LE(shownAt.right(), loaded.window->width());
    }
}

// What the view asks that the shell does not offer is refused with the shell's own words.
TEST_F(ChampionsScreen, RefusalsAreTheShells) {
    EXPECT_EQ(host->command(QStringLiteral("championSkinBack")),
              shell::dispatch::notOffered(shell::commands::ChampionSkinBack{}));
    EXPECT_EQ(host->command(QStringLiteral("championRole"), {{QStringLiteral("lane"), QStringLiteral("support")}}),
              shell::dispatch::notOffered(shell::commands::ChampionRole{QStringLiteral("support")}));
    EXPECT_FALSE(host->command(QStringLiteral("browse"), {{QStringLiteral("key"), QStringLiteral("nonsense")}}).isEmpty());
    EXPECT_EQ(host->command(QStringLiteral("championTab"), {{QStringLiteral("value"), QStringLiteral("skins")}}), QString());
}

}  // namespace
}  // namespace tovlin::ui
