// The profile screen of the main window when a lookup's result comes: the result replaces
// the own profile's tab wherever the page stood.
#include "ui/frame_fixture.h"

#include "model/navigation.h"
#include "model/player_lookup_seam.h"
#include "model/stored_games_seam.h"
#include "shell/open_game_fixture.h"

#include <string>

namespace tovlin::ui {
namespace {

class ProfileLookupView : public FrameFixture {};

// A result over the own tab scrolled to its end shows from the page's top: the back link, the
// not-found line and the region menu in view, never an empty area above them; back on the own
// profile the tab is there again.
TEST_F(ProfileLookupView, AResultOverAScrolledTabShowsFromItsTop) {
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    model::test::profileOf(*model).set(profile);
    std::vector<client::RecentGame> games;
    for (int i = 0; i < 10; ++i) games.push_back(shell::test::openGameRow(50 - i));
    model::test::StoredGamesSeam::games(model->storedGames()).set(std::move(games));
    model->navigation().showPage(view::Page::profile);
    model->navigation().showProfileTab(model::ProfileTab::overview);
    loaded.window->resize(1163, 360);
    update();
    QQuickItem* scroller = item("profileScroller");
    ASSERT_TRUE(scroller);
    const double end = scroller->property("contentHeight").toDouble() - scroller->height();
    ASSERT_GT(end, 100) << "the tab is longer than the window";
    // Scrolled to the end, then the window made wider.
    scroller->setProperty("contentY", end);
    update();
    resize(1400);

    model::test::PlayerLookupSeam::show(model->playerLookup(),
                                        model::Lookup{QStringLiteral("Senki#EUW1"), {}, false, QStringLiteral("EUW"), false});
    update();
    for (const char* name : {"lookupBack", "lookupNotFound", "otherRegion"}) {
        SCOPED_TRACE(name);
        QQuickItem* part = item(name);
        ASSERT_TRUE(shown(part));
        const QRectF at = part->mapRectToItem(scroller, QRectF(0, 0, part->width(), part->height()));
        EXPECT_GE(at.top(), 0.0);
        EXPECT_LE(at.bottom(), scroller->height());
    }

    model->playerLookup().clear();
    update();
    EXPECT_TRUE(shown(item("tabContent")));
    EXPECT_EQ(scroller->property("contentY").toDouble(), 0.0) << "the own profile back from its top";
}

// While a lookup runs the result's region menu waits; the page learns it from the search the
// shell carries for the bar.
TEST_F(ProfileLookupView, TheRegionMenuWaitsWhileALookupRuns) {
    model->navigation().showPage(view::Page::profile);
    resize(1200);
    model::test::PlayerLookupSeam::show(model->playerLookup(),
                                        model::Lookup{QStringLiteral("Senki#EUW1"), {}, false, QStringLiteral("EUW"), false});
    update();
    QQuickItem* other = item("otherRegion");
    ASSERT_TRUE(shown(other));
    EXPECT_TRUE(other->isEnabled());
    model::test::PlayerLookupSeam::lookingUp(model->playerLookup()).set(true);
    update();
    EXPECT_FALSE(other->isEnabled());
    model::test::PlayerLookupSeam::lookingUp(model->playerLookup()).set(false);
    update();
    EXPECT_TRUE(other->isEnabled());
}

// Without the rail the name field is narrow: the suggestion list takes its entries' width
// within the window, so a whole Riot ID with its region reads whole, never cut at the field.
TEST_F(ProfileLookupView, TheSuggestionsReadWholeBesideANarrowField) {
    model->navigation().showPage(view::Page::profile);
    resize(416);
    for (const char* riotId : {"Jatekos#EUNE", "WWWWWWWWWWWWWWWW#WWWWW"}) {
        SCOPED_TRACE(riotId);
        model::test::PlayerLookupSeam::recent(model->playerLookup())
            .set({model::Lookup::Suggestion{QString::fromLatin1(riotId), QStringLiteral("EUNE")}});
        QQuickItem* name = item("nameField");
        ASSERT_TRUE(name);
        name->setProperty("text", QString());
        click(name);
        for (const char c : std::string(riotId).substr(0, 3)) QTest::keyClick(loaded.window, c);
        update();
        QQuickItem* entry = findShownItem(loaded.window->contentItem(), QStringLiteral("suggestion"));
        ASSERT_TRUE(entry);
        auto* text = entry->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("text").toString(), QString::fromLatin1(riotId) + QStringLiteral(" · EUNE"));
        EXPECT_FALSE(text->property("truncated").toBool()) << "the region read whole";
        const QRectF at = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
        EXPECT_GE(at.left(), 0.0);
        EXPECT_LE(at.right(), 416.0) << "inside the window";
        QTest::keyClick(loaded.window, Qt::Key_Escape);
        update();
    }

    // An entry that changes while the list is open, its count kept, widens the list too.
    model::test::PlayerLookupSeam::recent(model->playerLookup())
        .set({model::Lookup::Suggestion{QStringLiteral("Jatekos#EUNE"), QStringLiteral("EUNE")}});
    QQuickItem* name = item("nameField");
    name->setProperty("text", QString());
    click(name);
    for (const char c : std::string("Jat")) QTest::keyClick(loaded.window, c);
    update();
    model::test::PlayerLookupSeam::recent(model->playerLookup())
        .set({model::Lookup::Suggestion{QStringLiteral("Jatekosnagyonhosszu#EUNE1"), QStringLiteral("EUNE")}});
    update();
    QQuickItem* entry = findShownItem(loaded.window->contentItem(), QStringLiteral("suggestion"));
    ASSERT_TRUE(entry);
    auto* text = entry->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Jatekosnagyonhosszu#EUNE1 · EUNE"));
    EXPECT_FALSE(text->property("truncated").toBool());
}

}  // namespace
}  // namespace tovlin::ui
