// The profile screen in the main window: the status without a profile, the band and the five
// tabs with one, the tab strip and the ring sending the tab to the model.
#include "frame_fixture.h"

#include "client/profile.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"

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
