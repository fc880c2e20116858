// The Champions screen in the main window: the browser in its views at the widths where it
// changes its arrangement, and a champion's page with its tabs.
#include "scene_shots.h"

#include "../../ui/champion_fixture.h"
#include "../../model/recent_game.h"
#include "../../model/stored_games_seam.h"

#include "foundation/l10n.h"
#include "gamedata/described.h"
#include "gamedata/patch_changes.h"
#include "model/build_display.h"
#include "model/champion_page.h"
#include "model/champion_page_reads.h"
#include "model/champion_tabs.h"
#include "opgg/matchup.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace tovlin::app {
namespace {

using preview::Scene;

// The window for a page `width` wide: the rail (64) stands beside the page from 1100.
int windowFor(int width) { return width + 64 >= 1100 ? width + 64 : width; }

bool atHome(const model::TovlinModel& m) {
    return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
}

// Opens the Champions screen on `champion` (none: no page) with the browser edited by `edit`.
// The stand-in's own static data and profile are left to arrive first and its server
// stopped, so that nothing replaces the real champions afterwards.
std::function<void(model::TovlinModel&)> champions(test::FakeStaticData& server, std::int64_t champion,
                                                   std::function<void(model::ChampionPage&)> edit = {}) {
    return [&server, champion, edit](model::TovlinModel& m) {
        // The stand-in client's profile comes first too, so that the fixture's stays.
        (void)QTest::qWaitFor([&] { return m.gameflow().profile().has_value(); }, 3000);
        for (int i = 0; i < 20; ++i) QTest::qWait(10);
        server.stop();
        ASSERT_TRUE(test::giveRealChampions(m));
        if (champion <= 0) model::test::ChampionPageSeam::chosen(m.championPage()).set(std::nullopt);
        if (edit) edit(m.championPage());
    };
}

// The widths are the page's (the window's less the rail). The windows are 700
// high, so that the pointer the rig rests in the screen's corner (1280 × 720) is off them.

TEST_F(Scenes, ChampionsListAtItsWidths) {
    for (const int width : {699, 700, 1855, 1856, 2400}) {
        SCOPED_TRACE(width);
        const QSize size(windowFor(width), 700);
        check(QStringLiteral("champions-list-%1").arg(width), shoot(Scene::home, atHome, size, champions(staticData, 103)), size);
        TearDown();
    }
}

TEST_F(Scenes, ChampionsGridTableAndOwnPool) {
    const QSize size(windowFor(1856), 700);
    const auto mid = [](bool grid, bool table, bool mine) {
        return [=](model::ChampionPage& page) {
            model::test::ChampionPageSeam::browse(page).mutate([&](model::ChampionBrowse& b) {
                b.position = QStringLiteral("mid");
                b.grid = grid;
                b.table = table;
                b.mine = mine;
            });
        };
    };
    check(QStringLiteral("champions-grid-1856"), shoot(Scene::home, atHome, size, champions(staticData, 103, mid(true, false, false))), size);
    TearDown();
    check(QStringLiteral("champions-table-1856"), shoot(Scene::home, atHome, size, champions(staticData, 103, mid(false, true, false))), size);
    TearDown();
    check(QStringLiteral("champions-mine-1856"), shoot(Scene::home, atHome, size, champions(staticData, 103, mid(false, true, true))), size);
}

// The top bar's breadcrumb and the data sources beside it, as the screen first lays them out.
TEST_F(Scenes, TheBreadcrumbStandsBeforeItsSources) {
    for (const int width : {1400, 1856}) {
        SCOPED_TRACE(width);
        (void)shoot(Scene::home, atHome, QSize(windowFor(width), 700),
                    champions(staticData, 103, [](model::ChampionPage& page) {
                        model::test::ChampionPageSeam::browse(page).mutate([](model::ChampionBrowse& b) {
                            b.position = QStringLiteral("mid");
                            b.table = true;
                        });
                    }));
        QQuickItem* root = loaded.window->contentItem();
        QQuickItem* name = findNamed(root, QStringLiteral("crumbName"));
        QQuickItem* sources = findNamed(root, QStringLiteral("sources"));
        ASSERT_TRUE(name && sources);
        ASSERT_TRUE(name->isVisible() && sources->isVisible());
        const QRectF nameRect = name->mapRectToScene(name->boundingRect());
        const QRectF sourcesRect = sources->mapRectToScene(sources->boundingRect());
        EXPECT_LE(nameRect.right(), sourcesRect.left()) << "name ends at " << nameRect.right() << ", sources start at " << sourcesRect.left();
        TearDown();
    }
}

// The patch block beside the tabs with one, two and five changes (two chips and "+3"), ending
// with the "Patch notes" link (links open; the site's address is never asked for).
TEST_F(Scenes, ChampionPatchChanges) {
    const QSize size(1600, 600);
    for (const int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        const auto changes = [n](model::ChampionPage& page) {
            model::test::ChampionPageSeam::loaded(page).mutate([n](std::optional<model::ChampionPageData>& data) {
                const std::vector<gamedata::PatchChange> all{
                    {QStringLiteral("Q damage"), QStringLiteral("40"), QStringLiteral("45"), true},
                    {QStringLiteral("E cooldown"), QStringLiteral("12"), QStringLiteral("14"), false},
                    {QStringLiteral("Base armor"), QStringLiteral("21"), QStringLiteral("22"), true},
                    {QStringLiteral("R range"), QStringLiteral("450"), QStringLiteral("500"), std::nullopt},
                    {QStringLiteral("W mana"), QStringLiteral("30"), QStringLiteral("40"), false}};
                if (data) data->changes.assign(all.begin(), all.begin() + n);
            });
        };
        const auto arrange = [this, changes](model::TovlinModel& m) {
            m.functions.openLink = [](const QUrl&) {};
            champions(staticData, 103, changes)(m);
        };
        check(QStringLiteral("champion-changes-%1").arg(n), shoot(Scene::home, atHome, size, arrange), size);
        QQuickItem* link = findNamed(loaded.window->contentItem(), QStringLiteral("patchNotes"));
        ASSERT_TRUE(link && link->isVisible()) << "the link closes the block";
        TearDown();
    }
}

// Five changes: the pointer on the "+3" chip, its card listing every change in rows.
TEST_F(Scenes, ChampionPatchChangesWithTheOpenCard) {
    const QSize size(1600, 600);
    const auto arrange = [this](model::TovlinModel& m) {
        champions(staticData, 103, [](model::ChampionPage& page) {
            model::test::ChampionPageSeam::loaded(page).mutate([](std::optional<model::ChampionPageData>& data) {
                if (!data) return;
                data->changes = {{QStringLiteral("Q damage"), QStringLiteral("40"), QStringLiteral("45"), true},
                                 {QStringLiteral("E cooldown"), QStringLiteral("12"), QStringLiteral("14"), false},
                                 {QStringLiteral("Base armor"), QStringLiteral("21"), QStringLiteral("22"), true},
                                 {QStringLiteral("R range"), QStringLiteral("450"), QStringLiteral("500"), std::nullopt},
                                 {QStringLiteral("W mana"), QStringLiteral("30"), QStringLiteral("40"), false}};
                if (data->patch.isEmpty()) data->patch = QStringLiteral("26.16");
            });
        })(m);
    };
    (void)shoot(Scene::home, atHome, size, arrange);
    QQuickItem* root = loaded.window->contentItem();
    QQuickItem* overflow = findNamed(root, QStringLiteral("changesOverflow"));
    ASSERT_TRUE(overflow && overflow->isVisible());
    const QPoint centre = overflow->mapToScene({overflow->width() / 2, overflow->height() / 2}).toPoint();
    QTest::mouseMove(loaded.window, centre + QPoint(0, 300));
    QTest::mouseMove(loaded.window, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QObject* popup = overflow->findChild<QObject*>(QStringLiteral("hoverCardPopup"));
        return popup && popup->property("visible").toBool();
    })) << "the card lists every change";
    check(QStringLiteral("champion-changes-5-open"), still(), size);
}

// Ahri's mid build with three lane opponents and the guide against the most played one in
// `state`: "loading", "failed", "loaded", or "build" (loaded with OP.GG's build for the matchup).
void guideIn(model::ChampionPage& page, const std::string& which) {
    page.chooseTab(model::championTabs::matchups);
    ASSERT_TRUE(test::holdMidBuild(page));
    const std::optional<QString> guide = page.championGuideKey();
    ASSERT_TRUE(guide);
    if (which == "failed") model::test::ChampionPageSeam::guide(page).set(model::ChampionPage::KeyedGuide{*guide, std::nullopt});
    if (which == "loaded" || which == "build") {
        opgg::Matchup m;
        m.advantage = opgg::Matchup::Side::me;
        m.soloKill = opgg::Matchup::Side::them;
        m.playStyle = QStringLiteral("poke");
        m.tip = QStringLiteral("Stay behind your minions until Zed has used his shadow, then answer with Charm.");
        std::optional<model::BuildDisplay> against;
        if (which == "build") {
            const auto named = [](const char* name) { return gamedata::Described{QString::fromUtf8(name), {}, {}, {}}; };
            against.emplace();
            against->keystone = named("Electrocute");
            against->primaryRunes = {named("Taste of Blood"), named("Eyeball Collection"), named("Ultimate Hunter")};
            against->secondaryRunes = {named("Manaflow Band"), named("Transcendence")};
            against->core = {named("Luden's Companion"), named("Shadowflame"), named("Rabadon's Deathcap")};
            against->boots = named("Sorcerer's Shoes");
            against->spells = {named("Flash"), named("Ignite")};
            against->skillMax = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
            against->games = 1234;
        }
        model::test::ChampionPageSeam::guide(page).set(model::ChampionPage::KeyedGuide{*guide, std::pair{m, against}});
    }
}

// The guide loading, failed, loaded, and loaded with OP.GG's build for the matchup.
TEST_F(Scenes, ChampionMatchupsWithTheGuide) {
    const ReducedMotion still;
    const QSize size(1600, 700);
    for (const char* state : {"loading", "failed", "loaded", "build"}) {
        SCOPED_TRACE(state);
        const std::string which = state;
        check(QStringLiteral("champion-matchups-%1").arg(QString::fromLatin1(state)),
              shoot(Scene::home, atHome, size, champions(staticData, 103, [which](model::ChampionPage& page) { guideIn(page, which); })),
              size);
        TearDown();
    }
}

// The guide with its build where the room beside the table is short: at the wide page's edge
// (the table 372 in a tab of 344), beside a list column with too little room for the guide's
// rows, and in the wide grid's champion area, the guide below the table; with room, beside it.
TEST_F(Scenes, ChampionMatchupsGuideWhereRoomIsShort) {
    const ReducedMotion still;
    struct Shot {
        int width;
        bool grid;
    };
    for (const Shot shot : {Shot{700, false}, Shot{1100, false}, Shot{1300, false}, Shot{1856, true}}) {
        SCOPED_TRACE(shot.width);
        const QSize size(windowFor(shot.width), 900);
        const bool grid = shot.grid;
        const auto arrange = [grid](model::ChampionPage& page) {
            if (grid) model::test::ChampionPageSeam::browse(page).mutate([](model::ChampionBrowse& b) { b.grid = true; });
            guideIn(page, "build");
        };
        check(QStringLiteral("champion-matchups-build-%1%2").arg(QString::fromLatin1(grid ? "grid-" : "")).arg(shot.width),
              shoot(Scene::home, atHome, size, champions(staticData, 103, arrange)), size);
        TearDown();
    }
}

// The player's own record against the lane opponents: under the build tab's placeholder
// until the lane's build is there, then under the table, narrow and wide.
TEST_F(Scenes, ChampionMatchupsWithTheOwnRecord) {
    const ReducedMotion still;
    for (const int width : {699, 1600}) {
        for (const bool built : {false, true}) {
            SCOPED_TRACE(width);
            SCOPED_TRACE(built);
            const auto matchups = [built](model::ChampionPage& page) {
                page.chooseTab(model::championTabs::matchups);
                model::test::ChampionPageSeam::records(page).set(
                    model::ChampionPage::ChampionRecords{103, {{238, 9, 4, 2.1}, {3, 5, 3, 3.4}, {134, 2, 2, 5.0}}});
                if (!built) return;
                ASSERT_TRUE(test::holdMidBuild(page));
            };
            const QSize size(width, 900);
            check(QStringLiteral("champion-matchups-record-%1-%2").arg(QString::fromLatin1(built ? "built" : "pending")).arg(width),
                  shoot(Scene::home, atHome, size, champions(staticData, 103, matchups)), size);
            TearDown();
        }
    }
}

// The page narrow and wide, in ARAM on the augments tab (also with the patch's item changes),
// the skins gallery and viewer, and the narrow screen's search results.
TEST_F(Scenes, ChampionPageTabs) {
    const ReducedMotion still;
    const auto tab = [](int t, bool aram = false, std::optional<std::int64_t> skin = std::nullopt) {
        return [=](model::ChampionPage& page) {
            if (aram) page.chooseAram(true);
            page.chooseTab(t);
            if (skin) model::test::ChampionPageSeam::skinShown(page).set(skin);
        };
    };
    // Ahri's mid build with its runes, spells, skill order and items on the build tab.
    const auto heroBuild = [tab](model::ChampionPage& page) {
        tab(model::championTabs::build)(page);
        ASSERT_TRUE(test::holdMidBuild(page));
        auto held = model::test::ChampionPageSeam::built(page).get();
        ASSERT_TRUE(held && held->value);
        league::Build& build = held->value->first;
        build.primaryStyleId = 8100;
        build.subStyleId = 8300;
        build.perkIds = {8112, 8139, 8138, 8135, 8345, 8347, 5008, 5008, 5002};
        build.spellIds = {4, 14};
        build.starterItemIds = {1056, 2003};
        build.coreItemIds = {6655, 3020, 4645};
        build.skillOrder.clear();
        for (const char key : std::string_view("QWEQQRQWQWRWWEEREE")) build.skillOrder.push_back(QString(QLatin1Char(key)));
        build.skillMasteries = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
        held->value->second = model::BuildDisplay::compose(build, 103, *model::test::ChampionPageSeam::reads(page).gameData(),
                                                           client::FlashKey::d, Lang::en, {});
        model::test::ChampionPageSeam::built(page).set(*held);
    };
    struct Shot {
        const char* name;
        int width;
        std::function<void(model::ChampionPage&)> edit;
    };
    const std::vector<Shot> shots{
        {"champion-build-699", 699, tab(model::championTabs::build)},
        // The build drawn large at its width classes: one column, three (twice), four.
        {"champion-build-hero-699", 699, heroBuild},
        {"champion-build-hero-1300", 1300, heroBuild},
        {"champion-build-hero-2100", 2100, heroBuild},
        {"champion-build-hero-2560", 2560, heroBuild},
        {"champion-synergies-1600", 1600, tab(model::championTabs::synergies)},
        {"champion-aram-augments-1600", 1600, tab(model::championTabs::augments, true)},
        {"champion-aram-augments-699", 699, tab(model::championTabs::augments, true)},
        {"champion-aram-item-changes-1600", 1600,
         [tab](model::ChampionPage& page) {
             tab(model::championTabs::augments, true)(page);
             model::ChampionPage::ItemChanges changes{QStringLiteral("26.16"), {}};
             changes.changes.push_back(gamedata::ItemChange{3089, QStringLiteral("Rabadon's Deathcap"),
                                                            {QStringLiteral("+130 Ability Power (was +140)")}, {3600, 3500}});
             changes.changes.push_back(gamedata::ItemChange{6655, QStringLiteral("Luden's Companion"),
                                                            {QStringLiteral("+100 Ability Power (was +95)")}, {}});
             model::test::ChampionPageSeam::itemChanges(page).set(std::optional<model::ChampionPage::ItemChanges>{changes});
         }},
        {"champion-skins-1600", 1600, tab(model::championTabs::skins)},
        {"champion-skin-viewer-1600", 1600, tab(model::championTabs::skins, false, 1)},
        {"champions-search-699", 699, [](model::ChampionPage& page) { page.setSearch(QStringLiteral("an")); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        const QSize size(shot.width, 700);
        check(QString::fromLatin1(shot.name), shoot(Scene::home, atHome, size, champions(staticData, 103, shot.edit)), size);
        TearDown();
    }
}

// The page's header art and the splash behind the page drawn from real-sized pictures.
TEST_F(Scenes, ChampionHeaderArtOnRealSizedPictures) {
    pictures = paintedPictures();
    const QSize size(1600, 700);
    (void)shoot(Scene::home, atHome, size, champions(staticData, 103));
    QQuickItem* root = loaded.window->contentItem();
    QQuickItem* header = findNamed(root, QStringLiteral("headerArt"));
    QQuickItem* splash = findNamed(root, QStringLiteral("splashHeader"));
    ASSERT_TRUE(header && splash);
    QQuickItem* art = findNamed(header, QStringLiteral("art"));
    ASSERT_TRUE(art);
    // The art loaded (status Ready).
    ASSERT_TRUE(QTest::qWaitFor([&] { return header->isVisible() && splash->isVisible() && art->property("status").toInt() == 1; }, 10000))
        << "the art arrives and is drawn";
    check(QStringLiteral("champion-header-art-1600"), still(), size);
}

// States the preview scenes do not reach: a champion's data still loading or failed (with
// Retry), no champion to show (static data without champions: the prompt to pick one), a search
// that matches nothing (the empty state), the ARAM item changes while offline, and an own pool
// of several champions with their games and the suggestions that suit them.
TEST_F(Scenes, ChampionsScreenStatesOfNoScene) {
    const ReducedMotion still;  // the loading placeholders stand still
    const QSize size(windowFor(1400), 700);
    // No champion chosen: the page of the first champion, whose data the stopped stand-in never
    // sends, so its loading line.
    check(QStringLiteral("champions-page-loading-1400"), shoot(Scene::home, atHome, size, champions(staticData, 0)), size);
    TearDown();
    // Ahri's page asked and answered without its data: the failure with Retry, in both languages.
    for (const Lang lang : {Lang::en, Lang::hu}) {
        const auto failed = [this, lang](model::TovlinModel& m) {
            m.settings().setLang(lang);
            champions(staticData, 103)(m);
            model::ChampionPage& page = m.championPage();
            const QString key = QStringLiteral("103@") + (lang == Lang::hu ? QStringLiteral("hu") : QStringLiteral("en"));
            model::test::ChampionPageSeam::loaded(page).set(std::nullopt);
            model::test::ChampionPageSeam::ask(page) = std::make_shared<model::ChampionPage::PageAsk>(
                model::ChampionPage::PageAsk{key, m.clock->now(), true});
            model::test::ChampionPageSeam::failedAsk(page).set(key);
        };
        const QImage picture = shoot(Scene::home, atHome, size, failed);
        QQuickItem* line = findNamed(loaded.window->contentItem(), QStringLiteral("pending"));
        ASSERT_TRUE(line && line->isVisible());
        EXPECT_EQ(line->property("text").toString(), L10n::text(L10n::Key::champPageFailed, lang));
        QQuickItem* retry = findNamed(loaded.window->contentItem(), QStringLiteral("pageRetry"));
        EXPECT_TRUE(retry && retry->isVisible());
        check(lang == Lang::hu ? QStringLiteral("champions-page-failed-hu-1400") : QStringLiteral("champions-page-failed-1400"), picture,
              size);
        TearDown();
    }
    const auto noChampions = [this](model::TovlinModel& m) {
        champions(staticData, 0)(m);
        auto game = std::make_shared<gamedata::GameData>(m.staticData().gameData());
        game->champions.clear();
        game->byName.clear();
        model::test::StaticDataSeam::game(m.staticData()).set(std::move(game));
    };
    const QImage pick = shoot(Scene::home, atHome, size, noChampions);
    QQuickItem* prompt = findNamed(loaded.window->contentItem(), QStringLiteral("pending"));
    ASSERT_TRUE(prompt && prompt->isVisible());
    EXPECT_EQ(prompt->property("text").toString(), L10n::text(L10n::Key::champPick, Lang::en));
    check(QStringLiteral("champions-pick-1400"), pick, size);
    TearDown();
    check(QStringLiteral("champions-empty-1400"),
          shoot(Scene::home, atHome, size, champions(staticData, 103, [](model::ChampionPage& page) { page.setSearch(QStringLiteral("qxqx")); })),
          size);
    TearDown();
    const QSize wide(1600, 700);
    // The item changes could not be loaded and the game data came from the cache (offline).
    const auto offline = [this](model::TovlinModel& m) {
        champions(staticData, 103, [](model::ChampionPage& page) {
            page.chooseAram(true);
            page.chooseTab(model::championTabs::augments);
        })(m);
        auto game = std::make_shared<gamedata::GameData>(m.staticData().gameData());
        game->online = false;
        model::test::StaticDataSeam::game(m.staticData()).set(std::move(game));
        model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::optional<model::ChampionPage::ItemChanges>{});
    };
    check(QStringLiteral("champion-aram-item-changes-offline-1600"), shoot(Scene::home, atHome, wide, offline), wide);
    TearDown();
    // Mid games on four champions: three with five games or more, one with two.
    const auto pool = [this](model::TovlinModel& m) {
        champions(staticData, 103, [](model::ChampionPage& page) {
            model::test::ChampionPageSeam::browse(page).mutate([](model::ChampionBrowse& b) {
                b.position = QStringLiteral("mid");
                b.table = true;
                b.mine = true;
            });
        })(m);
        std::vector<client::RecentGame> kept;
        std::int64_t id = 9000;
        const auto play = [&](std::int64_t champion, int games, int wins, const char* kda, std::int64_t cs) {
            for (int i = 0; i < games; ++i) {
                client::RecentGame g = model::test::recentGame(id++, 420, champion, i < wins, "mid");
                g.kda = QString::fromLatin1(kda);
                g.duration = 1800;
                g.cs = cs;
                kept.push_back(g);
            }
        };
        play(103, 8, 6, "8/2/7", 240);
        play(134, 6, 3, "6/5/6", 220);
        play(61, 5, 4, "4/1/11", 250);
        play(1, 2, 1, "3/4/8", 160);
        model::test::StoredGamesSeam::games(m.storedGames()).set(kept);
    };
    const QSize poolSize(windowFor(1856), 700);
    check(QStringLiteral("champions-mine-pool-1856"), shoot(Scene::home, atHome, poolSize, pool), poolSize);
}

}  // namespace
}  // namespace tovlin::app
