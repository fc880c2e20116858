// The profile screen in the main window: the status without a profile, the band and the five
// tabs with one, the tab strip and the ring sending the tab to the model.
#include "frame_fixture.h"

#include "client/profile.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/stored_games_seam.h"
#include "model/tovlin_model.h"
#include "shell/open_game_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

class ProfileScreenTest : public FrameFixture {
protected:
    void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(loaded.window, c.toLatin1());
    }
    void open() {
        model->navigation().showPage(view::Page::profile);
        update();
        update();
    }
    void withProfile() {
        client::Profile p;
        p.name = QStringLiteral("Aster#EUW");
        p.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 10, 8};
        p.mastery = {{103, {7, 900000}}, {238, {5, 12345}}};
        for (int i = 0; i < 4; ++i) {
            client::RecentGame g;
            g.championId = 103;
            g.win = i % 2 == 0;
            g.queueId = 420;
            g.gameId = 100 + i;
            p.recent.push_back(g);
            p.games.push_back(g);
        }
        model::test::profileOf(*model).set(p);
    }
};

TEST_F(ProfileScreenTest, WithoutAProfileOnlyTheStatusAndTheSearch) {
    open();
    ASSERT_TRUE(item("profilePage"));
    EXPECT_TRUE(item("profileStatus")->isVisible());
    EXPECT_FALSE(item("ownBand")->isVisible());
    EXPECT_FALSE(item("profileTabs")->isVisible());
    EXPECT_TRUE(item("profileSearch")->isVisible());
}

TEST_F(ProfileScreenTest, TheTabsAndTheRingChooseTheModelsTab) {
    withProfile();
    open();
    ASSERT_TRUE(model->gameflow().profile().has_value());
    ASSERT_TRUE(item("ownBand"));
    ASSERT_TRUE(item("ownBand")->isVisible());
    EXPECT_TRUE(item("overviewTab"));
    click(item("tab.pool"));
    EXPECT_EQ(model->navigation().profileTab(), model::ProfileTab::pool);
    update();
    EXPECT_TRUE(item("poolTab"));
    EXPECT_FALSE(item("overviewTab"));  // only the chosen tab's content exists
    click(findItem(item("ownBand"), QStringLiteral("winRateRing")));
    EXPECT_EQ(model->navigation().profileTab(), model::ProfileTab::matches);
}

TEST_F(ProfileScreenTest, TheBandArrangesItselfByItsWidth) {
    withProfile();
    open();
    QQuickItem* band = item("ownBand");
    ASSERT_TRUE(band && band->isVisible());
    resize(1900);
    EXPECT_EQ(band->property("arrangement").toString(), QStringLiteral("wide"));
    resize(700);
    EXPECT_NE(band->property("arrangement").toString(), QStringLiteral("wide"));
    resize(420);
    EXPECT_EQ(band->property("arrangement").toString(), QStringLiteral("narrow"));
    // Narrower than even the stacked cells' rows, the record goes under the LP bar: nothing of
    // the band runs past its padding. Wide again, it is back beside the LP.
    const auto within = [&](const char* width) {
        SCOPED_TRACE(width);
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                // (The band's ground and art fill it: they are not its content.)
                if (!child->isVisible() || child->width() <= 0 || child->width() >= band->width()) continue;
                const double right = child->mapToItem(band, QPointF(child->width(), 0)).x();
                EXPECT_LE(right, band->width() - 20 + 0.5) << child->metaObject()->className() << " " << child->objectName().toStdString();
                walk(child);
            }
        };
        walk(band);
    };
    resize(416);
    within("416");
    EXPECT_TRUE(shown(item("recordBelow")));
    resize(1900);
    within("1900");
    EXPECT_FALSE(shown(item("recordBelow")));
    EXPECT_TRUE(shown(item("recordText")));
}

// The season tab stays within the screen at every width from the window's minimum up, whatever
// width came before: no text, card or chart of it runs past the page's padding.
TEST_F(ProfileScreenTest, TheSeasonTabNeverRunsPastTheScreen) {
    withProfile();
    model->settings().setLang(Lang::hu);
    constexpr double now = 1798459200.0;  // 2026-12-28 12:00 UTC
    model->functions.now = [] { return Date::fromUnix(now); };
    // A game every three days of the year: twelve columns, five lanes and five champions.
    std::vector<client::RecentGame> games;
    const std::int64_t champions[] = {103, 238, 145, 222, 157};
    const char* lanes[] = {"top", "jungle", "mid", "adc", "support"};
    for (int i = 0; i < 120; ++i) {
        client::RecentGame g = shell::test::openGameRow(1000 - i);
        g.championId = champions[i % 5];
        g.win = i % 3 != 0;
        g.position = QString::fromLatin1(lanes[(i / 2) % 5]);
        g.played = Date::fromUnix(now - i * 3.0 * 86400);
        games.push_back(g);
    }
    model::test::StoredGamesSeam::games(model->storedGames()).set(std::move(games));
    open();
    model->navigation().showProfileTab(model::ProfileTab::season);
    update();
    QQuickItem* page = item("profilePage");
    ASSERT_TRUE(page);
    // Every shown item under the season view, against the page's right padding.
    const std::function<void(QQuickItem*, std::vector<QString>&)> walk = [&](QQuickItem* under, std::vector<QString>& out) {
        for (QQuickItem* child : under->childItems()) {
            if (!child->isVisible() || child->width() <= 0 || child->height() <= 0) continue;
            const double right = child->mapToItem(page, QPointF(child->width(), 0)).x();
            if (right > page->width() - 20 + 0.5)
                out.push_back(QStringLiteral("%1 (%2) ends at %3 of %4")
                                  .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())
                                  .arg(right)
                                  .arg(page->width() - 20));
            walk(child, out);
        }
    };
    const auto check = [&](const char* route) {
        SCOPED_TRACE(route);
        QQuickItem* season = item("seasonView");
        ASSERT_TRUE(season && season->isVisible());
        ASSERT_TRUE(item("seasonMonths") && item("seasonMonths")->isVisible());
        ASSERT_TRUE(item("seasonLanes") && item("seasonLanes")->isVisible());
        // The line beside the title is never squeezed into a sliver: it stands under it instead.
        QQuickItem* sub = item("seasonSub");
        ASSERT_TRUE(sub);
        EXPECT_GE(sub->width() + 0.5, std::min(160.0, sub->implicitWidth()));
        std::vector<QString> out;
        walk(season, out);
        for (const QString& line : out) ADD_FAILURE() << line.toStdString();
    };
    // Made at that width (the tab's content is made anew when it is chosen), then reached from wide.
    for (const int width : {416, 500, 690}) {
        model->navigation().showProfileTab(model::ProfileTab::overview);
        update();
        resize(width);
        model->navigation().showProfileTab(model::ProfileTab::season);
        update();
        check(("fresh " + std::to_string(width)).c_str());
        resize(1920);
        resize(width);
        check(("1920 then " + std::to_string(width)).c_str());
    }
    for (const int width : {1099, 800, 690, 1164, 1100, 416})  {
        resize(width);
        check(("walk " + std::to_string(width)).c_str());
    }
}

// Two lane cards as the pool tab shows them: three played champions each, three worth
// learning, in English or Hungarian.
view::Pool madePool(bool hu) {
    const auto row = [hu](std::int64_t id, const char* name, bool strong, const char* moved) {
        view::Pool::Row r;
        r.champion = {id, name, std::nullopt};
        r.tier = 1;
        r.tierText = "T1";
        r.line = hu ? "12 meccs \u00b7 58,3% \u00b7 KDA 3,1" : "12 games \u00b7 58.3% \u00b7 KDA 3.1";
        r.rate = hu ? "58,3%" : "58.3%";
        r.tone = "green";
        r.words = strong ? (hu ? "er\u0151s most" : "strong now") : (hu ? "stabil" : "steady");
        if (moved) {
            r.moved = moved;
            r.up = true;
        }
        return r;
    };
    const auto learn = [](std::int64_t id, const char* name) { return view::Pool::Learn{{id, name, std::nullopt}, 1, "T1"}; };
    view::Pool pool;
    pool.lanes.push_back({hu ? "H\u0150SK\u00c9SZLETED \u00b7 MID" : "YOUR POOL \u00b7 MID",
                          {row(103, "Ahri", true, "\u25b22"), row(1, "Annie", false, nullptr), row(61, "Orianna", false, "\u25b21")},
                          hu ? "\u00c9rdemes megtanulni" : "Worth learning",
                          {learn(103, "Ahri"), learn(1, "Annie"), learn(61, "Orianna")}});
    pool.lanes.push_back({hu ? "H\u0150SK\u00c9SZLETED \u00b7 ADC" : "YOUR POOL \u00b7 ADC",
                          {row(21, "Miss Fortune", false, nullptr), row(51, "Caitlyn", true, "\u25b23"), row(222, "Jinx", false, nullptr)},
                          hu ? "\u00c9rdemes megtanulni" : "Worth learning",
                          {learn(21, "Miss Fortune"), learn(51, "Caitlyn"), learn(222, "Jinx")}});
    pool.note = hu ? "Megjegyz\u00e9s." : "A note.";
    return pool;
}

// The lane cards at the narrowest windows and at the side-by-side boundary, in both languages:
// the worth-learning champions wrap, so every chip, name and trend tag stays inside its card's
// padding of 16, made at that width and reached by resizes.
TEST_F(ProfileScreenTest, ThePoolCardsKeepTheirContentInsideTheirPadding) {
    withProfile();
    open();
    for (const bool hu : {false, true}) {
        SCOPED_TRACE(hu ? "hu" : "en");
        model->settings().setLang(hu ? Lang::hu : Lang::en);
        model->navigation().showProfileTab(model::ProfileTab::pool);
        const auto showPool = [&] {
            view::ViewState state = shell::viewState(*model);
            ASSERT_TRUE(state.profile);
            state.profile->pool = madePool(hu);
            show(state);
        };
        for (const int width : {416, 440, 520, 1164, 416, 1366, 600}) {
            SCOPED_TRACE(width);
            resize(width);
            showPool();
            QTest::qWait(400);  // the tab's content settles where it moves in
            std::vector<QQuickItem*> cards;
            const std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
                for (QQuickItem* child : under->childItems()) {
                    if (!child->isVisible()) continue;
                    if (child->objectName() == QLatin1String("laneCard")) cards.push_back(child);
                    else collect(child);
                }
            };
            collect(item("poolTab"));
            ASSERT_EQ(cards.size(), 2U);
            int learnShown = 0;
            for (QQuickItem* card : cards) {
                const std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
                    for (QQuickItem* child : under->childItems()) {
                        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0 || child->width() >= card->width()) continue;
                        if (child->objectName() == QLatin1String("learnChampion")) ++learnShown;
                        const double right = child->mapToItem(card, QPointF(child->width(), 0)).x();
                        EXPECT_LE(right, card->width() - 16 + 0.5)
                            << child->metaObject()->className() << " " << child->objectName().toStdString() << " '"
                            << child->property("text").toString().toStdString() << "'";
                        walk(child);
                    }
                };
                walk(card);
                QQuickItem* page = item("profilePage");
                EXPECT_LE(card->mapToItem(page, QPointF(card->width(), 0)).x(), page->width() - 20 + 0.5);
            }
            EXPECT_EQ(learnShown, 6);
        }
    }
}

// The overview's recent games show only in a wide window (the other cards have content), and
// are made only then.
TEST_F(ProfileScreenTest, TheRecentGamesAreMadeOnlyWhileTheyShow) {
    withProfile();
    open();
    for (const auto& [width, made] : {std::pair{2200, true}, std::pair{1200, false}, std::pair{2200, true}}) {
        SCOPED_TRACE(width);
        resize(width);
        QQuickItem* card = item("recentCard");
        EXPECT_EQ(card != nullptr, made);
        if (made) {
            EXPECT_TRUE(shown(card));
            EXPECT_TRUE(shown(findItem(card, QStringLiteral("recentGame"))));
        }
    }
}

// Pasting a whole Riot ID with its region splits it across the two fields and the menu.
TEST_F(ProfileScreenTest, TheSearchFieldSplitsATypedRiotId) {
    open();
    QQuickItem* name = item("nameField");
    ASSERT_TRUE(name && name->isVisible());
    click(name);
    QGuiApplication::clipboard()->setText(QStringLiteral(" Aster #NA1#EUW"));
    QTest::keyClick(loaded.window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Aster"));
    EXPECT_EQ(item("tagField")->property("text").toString(), QStringLiteral("NA1"));
    EXPECT_EQ(item("regionMenu")->property("currentText").toString(), QStringLiteral("EUW"));
    EXPECT_TRUE(item("tagField")->hasActiveFocus());
    // Changing the tag afterwards picks its region.
    QTest::keyClick(loaded.window, Qt::Key_Backspace);
    QTest::keyClick(loaded.window, Qt::Key_Backspace);
    QTest::keyClick(loaded.window, Qt::Key_Backspace);
    type(QStringLiteral("KR"));
    EXPECT_EQ(item("regionMenu")->property("currentText").toString(), QStringLiteral("KR"));
    // The menu lists the regions on the project's pop-up; a pick is the region shown.
    click(item("regionMenu"));
    update();
    ASSERT_TRUE(shown(item("region_TR")));
    click(item("region_TR"));
    update();
    EXPECT_EQ(item("regionMenu")->property("currentText").toString(), QStringLiteral("TR"));
}

}  // namespace
}  // namespace tovlin::ui
