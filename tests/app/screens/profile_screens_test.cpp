// The profile screen, its opened games, the player lookup and the settings groups in the main window.
#include "scene_shots.h"
#include "shown_items.h"

#include "client/recent_games.h"
#include "foundation/l10n.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/match_filters.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/stored_games_seam.h"
#include "model/tovlin_model.h"
#include "records/match_detail.h"
#include "settings/app_settings.h"
#include "ui/settings_group_choice.h"

#include "support/coro_test.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <set>

namespace tovlin::app {
namespace {

using preview::Scene;

bool homeReady(const model::TovlinModel& m) {
    return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
}


class ProfileScenes : public Scenes {
protected:
    // The home scene on `page` once the player's profile is read.
    // With `native`, the rows of the recorder, the overlay and Discord show too (their
    // controls off, as in every preview).
    QImage shootPage(view::Page page, QSize size, bool native = false) {
        (void)shoot(Scene::home, homeReady, size, [page, native](model::TovlinModel& m) {
            m.navigation().showPage(page);
            m.setNativeParts(native);
        });
        model::TovlinModel& m = *run.services.model;
        // The profile's reads take real time on a loaded machine, not only ticks of the clock.
        QElapsedTimer waited;
        waited.start();
        while (!m.gameflow().profile().has_value() && waited.elapsed() < 15000) {
            clock.advance(std::chrono::milliseconds(200));
            (void)test::runTask(m.connection().tick());
            test::drainEvents();
            QTest::qWait(10);
        }
        EXPECT_TRUE(m.gameflow().profile().has_value());
        return still();
    }
};

// The band in its three arrangements and the tab strip small and regular, with the rail
// (64) beside the page: the page is 699, 700, 1100 and 1856 wide.
TEST_F(ProfileScenes, ProfileAtFourWidths) {
    for (const int page : {699, 700, 1100, 1856}) {
        SCOPED_TRACE(page);
        const QSize size(page + 64, 820);
        check(QStringLiteral("profile-%1").arg(page), shootPage(view::Page::profile, size), size);
        TearDown();
    }
}

TEST_F(ProfileScenes, ProfilePoolTab) {
    const QSize size(1300, 900);
    (void)shootPage(view::Page::profile, size);
    ASSERT_EQ(host->command(QStringLiteral("profileTab"), {{QStringLiteral("value"), QStringLiteral("pool")}}), QString());
    check(QStringLiteral("profile-pool"), still(), size);
}

// A player the OP.GG stand-in knows, at 1099 (band over the champions) and 1300 (side by
// side); one it does not know, with the other regions offered.
TEST_F(ProfileScenes, LookupFoundAndNotFound) {
    struct Case {
        const char* name;
        const char* riotId;
        int width;
        bool found;
    };
    for (const Case& c : {Case{"lookup-found-1099", "Keresett#MINTA", 1099 + 64, true},
                          Case{"lookup-found-1300", "Keresett#MINTA", 1300 + 64, true},
                          Case{"lookup-not-found", "Senki#EUW1", 1200, false}}) {
        SCOPED_TRACE(c.name);
        const QSize size(c.width, 900);
        (void)shootPage(view::Page::profile, size);
        model::TovlinModel& m = *run.services.model;
        ASSERT_EQ(host->command(QStringLiteral("lookUp"), {{QStringLiteral("value"), QLatin1String(c.riotId)},
                                                          {QStringLiteral("region"), QStringLiteral("EUW")}}),
                  QString());
        for (int i = 0; i < 200 && !m.playerLookup().result(); ++i) {
            test::drainEvents();
            clock.advance(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(m.playerLookup().result());
        EXPECT_EQ(m.playerLookup().result()->found, c.found);
        const QImage shown = still();
        if (!c.found) {
            // Not known, which is not a failure: the not-found line with the other regions.
            EXPECT_FALSE(m.playerLookup().result()->failed);
            QQuickItem* menu = findNamed(loaded.window->contentItem(), QStringLiteral("otherRegion"));
            ASSERT_TRUE(menu);
            EXPECT_TRUE(menu->isVisible());
        }
        check(QLatin1String(c.name), shown, size);
        TearDown();
    }
}

// The texts of the visible table line marked as the player's ("You"/"Te" for its name).
QString ownLineTexts(QQuickItem* under) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == QStringLiteral("teamLine")) {
            const QString texts = shownTexts(child);
            const QStringList lines = texts.split(QLatin1Char('\n'));
            if (lines.contains(QStringLiteral("Te")) || lines.contains(QStringLiteral("You"))) return texts;
            continue;
        }
        if (QString found = ownLineTexts(child); !found.isEmpty()) return found;
    }
    return {};
}

// Two rows of the matches open their own games, one stored and one the client answers: the
// detail's own line has the row's champion, result and numbers, and the detail its tabs.
TEST_F(ProfileScenes, EachMatchRowOpensItsOwnGame) {
    const QSize size(1366, 900);
    (void)shootPage(view::Page::profile, size);
    model::TovlinModel& m = *run.services.model;
    ASSERT_EQ(host->command(QStringLiteral("profileTab"), {{QStringLiteral("value"), QStringLiteral("matches")}}), QString());
    ASSERT_TRUE(fedUntil([&] { return m.matchesPage().filteredGames().size() >= 4; }));
    std::set<QString> shownLines;
    for (const std::int64_t id : {std::int64_t{7003}, std::int64_t{7002}}) {
        SCOPED_TRACE(id);
        const std::optional<client::RecentGame> row = model::gameWithId(m.matchesPage().filteredGames(), id);
        ASSERT_TRUE(row);
        ASSERT_EQ(host->command(QStringLiteral("openMatch"), {{QStringLiteral("game"), QVariant::fromValue(id)}}), QString());
        ASSERT_TRUE(fedUntil(
            [&] {
                const auto& view = m.matchesPage().view();
                return view.open == id && (view.detail || view.failed);
            },
            60000));
        const std::optional<records::MatchDetail>& detail = m.matchesPage().view().detail;
        ASSERT_TRUE(detail);
        const records::MatchDetail::Line* me = detail->myLine();
        ASSERT_TRUE(me);
        EXPECT_EQ(me->championId, row->championId);
        EXPECT_EQ(me->win, row->win);
        EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(me->kills).arg(me->deaths).arg(me->assists), row->kda);
        EXPECT_EQ(me->cs, row->cs);

        (void)still();
        const QString own = ownLineTexts(loaded.window->contentItem());
        const QStringList kda = row->kda.split(QLatin1Char('/'));
        ASSERT_EQ(kda.size(), 3);
        EXPECT_TRUE(QString(own).remove(QLatin1Char('\n')).contains(kda.join(QStringLiteral(" / ")))) << own.toStdString();
        EXPECT_TRUE(own.contains(QStringLiteral("%1 CS").arg(row->cs))) << own.toStdString();
        for (const char* tab : {"detailTab_overview", "detailTab_rating", "detailTab_damage"})
            EXPECT_TRUE(shownItem(loaded.window->contentItem(), QLatin1String(tab))) << tab;
        shownLines.insert(own);
    }
    EXPECT_EQ(shownLines.size(), 2u);
}

TEST_F(ProfileScenes, SettingsGroups) {
    const QSize size(1200, 900);
    (void)shootPage(view::Page::settings, size, true);
    auto* choice = qobject_cast<ui::SettingsGroupChoice*>(host->settingsGroup());
    ASSERT_TRUE(choice);
    for (const char* group : {"general", "champSelect", "game", "recording", "data"}) {
        SCOPED_TRACE(group);
        choice->setGroup(QLatin1String(group));
        check(QStringLiteral("settings-%1").arg(QLatin1String(group)), still(), size);
    }
    // A preview erases nothing: the stored data's row, button and hint are dimmed alike.
    ASSERT_TRUE(run.services.model->preview());
    for (const char* part : {"storedRow", "deleteButton", "eraseHint"}) {
        SCOPED_TRACE(part);
        QQuickItem* shown = findNamed(loaded.window->contentItem(), QLatin1String(part));
        ASSERT_TRUE(shown && shown->isVisible());
        EXPECT_DOUBLE_EQ(shown->opacity(), 0.5);
    }
}

// The recording folder's notice after the recorder fell back to the default folder, and the
// stored data's line after an erase that failed.
TEST_F(ProfileScenes, SettingsNotices) {
    const QSize size(1200, 900);
    (void)shootPage(view::Page::settings, size, true);
    model::TovlinModel& m = *run.services.model;
    auto* choice = qobject_cast<ui::SettingsGroupChoice*>(host->settingsGroup());
    ASSERT_TRUE(choice);
    m.settings().setRecordFellBack(true);
    choice->setGroup(QStringLiteral("recording"));
    check(QStringLiteral("settings-recording-fell-back"), still(), size);
    model::test::StoredGamesSeam::eraseFailed(m.storedGames()).set(true);
    choice->setGroup(QStringLiteral("data"));
    const QImage shown = still();
    QQuickItem* notice = findNamed(loaded.window->contentItem(), QStringLiteral("eraseNotice"));
    ASSERT_TRUE(notice && notice->isVisible());
    EXPECT_EQ(notice->property("text").toString(), L10n::text(L10n::Key::dataDeleteFailed, Lang::en));
    check(QStringLiteral("settings-data-erase-failed"), shown, size);
}

}  // namespace
}  // namespace tovlin::app
