// The panel's game step of the live-game preview at the widths of its layouts.
#include "scene_shots.h"

#include "model/champ_select_seam.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/live_game_seam.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "opgg/matchup.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "shell/builders/game_step.h"
#include "shell/builders/snapshot_assembly.h"
#include "ui/overlay_host.h"
#include "recording/test_window.h"
#include "support/fixtures.h"
#include "support/http_server.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

bool gameReady(const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("InProgress") && m.liveGame().active().has_value();
}

// The pick's build and the lane pairs come over loopback from the stand-ins after the champion
// is known: real time for their answers.
void awaitBuild(model::TovlinModel& m) {
    QDeadlineTimer deadline(15'000);
    const auto here = [&m] { return m.current().build->has_value() && !m.liveGame().liveLanePairs().empty(); };
    while (!here() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(here());
}

// One column at 700; at 1036 the window has no rail, so two; on a panel 1856 wide the build on
// its card beside the players in lane pairs.
TEST_F(Scenes, GameStepAtThreeWidths) {
    const std::vector<std::pair<int, QString>> cases{{700, QStringLiteral("columns1")},
                                                     {1036, QStringLiteral("columns2")},
                                                     {1920, QStringLiteral("wide")}};
    for (const auto& [width, content] : cases) {
        SCOPED_TRACE(width);
        serveCapturedChampions();
        const QSize size(width, 900);
        const QImage picture = shoot(Scene::game, gameReady, size, awaitBuild);
        QQuickItem* step = loaded.window ? findNamed(loaded.window->contentItem(), QStringLiteral("gameStep")) : nullptr;
        ASSERT_TRUE(step);
        EXPECT_EQ(step->property("content").toString(), content);
        // The narrow header drops the caption chip before any timer.
        QQuickItem* header = findNamed(step, QStringLiteral("gameHeader"));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->property("captionShown").toBool(), width != 700);
        EXPECT_EQ(header->property("shownTimers").toInt(), 3);
        check(QStringLiteral("game-%1").arg(width), picture, size);
        TearDown();
    }
}

// The skill lead of the running game: a point to spend shows the level-up line with its key;
// before the third point the starting items show above the core items.
TEST_F(Scenes, GameStepLeadStates) {
    struct Case {
        const char* name;
        std::int64_t level, q, w, e;
        const char* lead;
    };
    for (const Case& c : {Case{"game-level-up", 5, 2, 1, 1, "levelUp"}, Case{"game-start", 2, 1, 0, 0, "start"}}) {
        SCOPED_TRACE(c.name);
        serveCapturedChampions();
        const QSize size(1920, 900);
        const QImage picture = shoot(Scene::game, gameReady, size, [c](model::TovlinModel& m) {
            awaitBuild(m);
            // The stand-in's answers read again would put its own level back.
            model::test::LiveGameSeam::loop(m.liveGame()).cancel();
            records::ActivePlayer active = m.liveGame().active().value_or(records::ActivePlayer{});
            active.level = c.level;
            active.skills = {{QStringLiteral("Q"), c.q}, {QStringLiteral("W"), c.w}, {QStringLiteral("E"), c.e},
                             {QStringLiteral("R"), 0}};
            model::test::LiveGameSeam::active(m.liveGame()).set(active);
        });
        QQuickItem* step = loaded.window ? findNamed(loaded.window->contentItem(), QStringLiteral("gameStep")) : nullptr;
        ASSERT_TRUE(step);
        EXPECT_EQ(step->property("content").toString(), QStringLiteral("wide"));
        const view::Game game = shell::gameStep(*run.services.model);
        ASSERT_TRUE(game.skills);
        EXPECT_EQ(game.skills->lead, c.lead);
        check(QString::fromLatin1(c.name), picture, size);
        TearDown();
    }
}

// The notice bar's warning form over an old saved build, and the placeholders while the build
// loads.
TEST_F(Scenes, GameStepStaleAndLoadingBuild) {
    struct Case {
        const char* name;
        void (*edit)(model::Match&, model::TovlinModel&);
        const char* shown;
    };
    const std::vector<Case> cases{
        {"game-stale",
         [](model::Match& match, model::TovlinModel& m) {
             match.meta.mutate([&m](std::optional<league::Build>& meta) {
                 if (meta) meta->savedAt = Date{m.functions.now().sinceReference - 10800};
             });
         },
         "gameNoticeWarning"},
        {"game-loading",
         [](model::Match& match, model::TovlinModel&) {
             match.build.set(std::nullopt);
             match.loading.set(true);
         },
         "gameFetching"},
    };
    const ReducedMotion still;  // the placeholders stand still
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveCapturedChampions();
        const QSize size(1366, 768);
        const QImage picture = shoot(Scene::game, gameReady, size, [c](model::TovlinModel& m) {
            awaitBuild(m);
            c.edit(model::test::editMatch(m), m);
        });
        QQuickItem* step = loaded.window ? findNamed(loaded.window->contentItem(), QStringLiteral("gameStep")) : nullptr;
        ASSERT_TRUE(step);
        QQuickItem* shown = findNamed(step, QString::fromLatin1(c.shown));
        ASSERT_TRUE(shown && shown->isVisible()) << c.shown;
        check(QString::fromLatin1(c.name), picture, size);
        TearDown();
    }
}

// A shown item under `under` whose text is `text`.
const QQuickItem* shownText(const QQuickItem* under, const QString& text) {
    for (const QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->property("text").toString() == text) return child;
        if (const QQuickItem* found = shownText(child, text)) return found;
    }
    return nullptr;
}

// The top bar's live-data indicator after failed reads of the running game: "updating" with an
// outline dot while fewer than five reads failed, its help counting them; "isn't responding"
// from the fifth; each with its help on hover, in English and Hungarian.
TEST_F(Scenes, TheLiveIndicatorAfterFailedReads) {
    struct Case {
        int fails;
        Lang lang;
        const char* text;
        const char* help;
        const char* name;
    };
    const std::vector<Case> cases{
        {2, Lang::en, "Live · updating…",
         "The last 2 reads failed; the numbers are the latest. After five, the page goes back to loading.",
         "game-live-updating"},
        {5, Lang::en, "The game isn't responding", "The game isn't responding", "game-live-lost"},
        {3, Lang::hu, "Élő · frissítés…",
         "Az utolsó 3 lekérés nem sikerült; a legutóbbi számokat látod. Öt után a lap visszaáll a betöltésre.",
         "game-live-updating-hu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveCapturedChampions();
        serveCapturedGameFiles();
        const QSize size(1366, 768);
        (void)shoot(Scene::game, gameReady, size, [c](model::TovlinModel& m) {
            awaitBuild(m);
            if (c.lang == Lang::hu) {
                m.settings().setLang(Lang::hu);
                awaitBuild(m);
            }
            // A read of the stand-in would count the fails back to none.
            model::test::LiveGameSeam::loop(m.liveGame()).cancel();
            model::test::LiveGameSeam::liveFails(m.liveGame()).set(c.fails);
        });
        ASSERT_TRUE(loaded.window);
        QQuickItem* indicator = findNamed(loaded.window->contentItem(), QStringLiteral("liveIndicator"));
        ASSERT_TRUE(indicator && indicator->isVisible());
        EXPECT_TRUE(shownText(indicator, QString::fromUtf8(c.text)));
        const QQuickItem* dot = findNamed(indicator, QStringLiteral("liveDot"));
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->property("color").value<QColor>().alpha(), 0) << "an outline dot";
        EXPECT_GT(dot->property("border").value<QObject*>()->property("width").toDouble(), 0);
        const QString help = QString::fromUtf8(c.help);
        const QPoint at = indicator->mapToScene(QPointF(indicator->width() / 2, indicator->height() / 2)).toPoint();
        QTest::mouseMove(loaded.window, at + QPoint(0, 60));
        QTest::mouseMove(loaded.window, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownText(loaded.window->contentItem(), help); }, 3000))
            << "the help on hover";
        check(QString::fromLatin1(c.name), still(), size);
        TearDown();
    }
}

// The build card beside the players in a frame lower than the card: the frame's scroll bar
// shows at rest, inside the frame, and scrolling to the end brings the card's foot into view.
TEST_F(Scenes, TheBuildCardsFrameShowsThatItScrolls) {
    serveCapturedChampions();
    const QSize size(1366, 700);
    const QImage picture = shoot(Scene::game, gameReady, size, awaitBuild);
    QQuickItem* step = loaded.window ? findNamed(loaded.window->contentItem(), QStringLiteral("gameStep")) : nullptr;
    ASSERT_TRUE(step);
    ASSERT_EQ(step->property("content").toString(), QStringLiteral("wide"));
    QQuickItem* frame = findNamed(step, QStringLiteral("gameBuildCard"));
    ASSERT_TRUE(frame);
    QQuickItem* bar = findNamed(frame, QStringLiteral("gameBuildCardScroll"));
    ASSERT_TRUE(bar);
    auto* thumb = bar->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(thumb);
    const double content = frame->property("contentHeight").toDouble();
    ASSERT_GT(content, frame->height() + 0.5) << "the card fits its frame";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(thumb->opacity(), 0) << "hidden at rest";
    const QRectF frameBox = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRectF barBox = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    EXPECT_TRUE(frameBox.adjusted(-0.5, -0.5, 0.5, 0.5).contains(barBox));
    EXPECT_LT(thumb->height(), bar->height());
    check(QStringLiteral("game-1366x700-scroll"), picture, size);
}

// Every item drawn under `under` that lies outside `bound` (in the window), by its type.
void outside(QQuickItem* under, const QRectF& bound, QStringList& out) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0) continue;
        const QRectF r = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        const bool drawn = child->width() > 0 && child->height() > 0;
        if (drawn && !bound.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            out << QStringLiteral("%1 (%2,%3 %4x%5)")
                       .arg(QString::fromLatin1(child->metaObject()->className()))
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        outside(child, bound, out);
    }
}

// Beside the 450-wide build card the players' rows take their share of the card's height (96 at
// the least, so all five pairs stand in the window) and their cards hold everything they draw,
// from the narrowest three-column panel on: where a card is narrow its item slots go under a
// smaller K/D/A line (at 1100 both sides are about 200 wide).
TEST_F(Scenes, ThePlayersCardsHoldTheirContentsBesideTheBuildCard) {
    for (const QSize size : {QSize(1100, 800), QSize(1150, 800), QSize(1200, 800), QSize(1257, 800), QSize(1366, 800),
                             QSize(1366, 768)}) {
        const int width = size.width();
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(size.height()));
        serveCapturedChampions();
        const QImage picture = shoot(Scene::game, gameReady, size, awaitBuild);
        QQuickItem* step = loaded.window ? findNamed(loaded.window->contentItem(), QStringLiteral("gameStep")) : nullptr;
        ASSERT_TRUE(step);
        EXPECT_EQ(step->property("content").toString(), QStringLiteral("wide"));
        QQuickItem* players = findNamed(step, QStringLiteral("playersColumn"));
        ASSERT_TRUE(players);
        int sides = 0, rows = 0;
        bool stacked = false;
        for (QQuickItem* row : players->childItems()) {
            if (row->objectName() != QLatin1String("laneRow") || !row->isVisible()) continue;
            ++rows;
            // (card height − 34) / 5 − 10, at least 96: the least at 768 high.
            EXPECT_NEAR(row->height(), players->property("rowHeight").toDouble(), 1.0);
            EXPECT_GE(row->height(), 96);
            if (size.height() == 768) {
                EXPECT_LE(row->height(), 97);
            }
            EXPECT_LE(row->mapToScene(QPointF(0, row->height())).y(), size.height() + 0.5) << "row " << rows;
            for (const char* name : {"laneOurs", "laneTheirs"}) {
                QQuickItem* side = findNamed(row, QString::fromLatin1(name));
                ASSERT_TRUE(side);
                if (!side->property("present").toBool()) continue;
                ++sides;
                QStringList out;
                outside(side, side->mapRectToScene(QRectF(0, 0, side->width(), side->height())), out);
                EXPECT_TRUE(out.isEmpty()) << name << " of row at y " << row->y() << ": "
                                           << out.join(QStringLiteral("; ")).toStdString();
                QQuickItem* header = findNamed(side, QStringLiteral("laneHeader"));
                QQuickItem* footer = findNamed(side, QStringLiteral("laneFooter"));
                ASSERT_TRUE(header && footer);
                stacked = stacked || footer->property("fit").toMap().value(QStringLiteral("stacked")).toBool();
            }
        }
        EXPECT_EQ(rows, 5);
        EXPECT_GE(sides, 8);
        // The build card's frame shows its scroll bar, at rest too, whenever the card is taller.
        QQuickItem* frame = findNamed(step, QStringLiteral("gameBuildCard"));
        ASSERT_TRUE(frame);
        QQuickItem* bar = findNamed(frame, QStringLiteral("gameBuildCardScroll"));
        ASSERT_TRUE(bar);
        auto* thumb = bar->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(thumb);
        const bool taller = frame->property("contentHeight").toDouble() > frame->height() + 0.5;
        EXPECT_EQ(bar->isVisible() && thumb->opacity() > 0, taller);
        if (taller) {
            EXPECT_LE(bar->mapToScene(QPointF(bar->width(), 0)).x(),
                      frame->mapToScene(QPointF(frame->width(), 0)).x() + 0.5) << "inside the frame";
        }
        // The narrow form only where the one-row form does not fit.
        EXPECT_EQ(stacked, width < 1300);
        if (width == 1100) check(QStringLiteral("game-1100-players"), picture, size);
        TearDown();
    }
}

// Every present side of the players column: its name block and the tag chip of the side whose
// tag reads `tag`.
struct SideHeads {
    int sides = 0;
    QQuickItem* tagged = nullptr;      // the side's tag text
    QQuickItem* taggedName = nullptr;  // that side's name
};
SideHeads sideHeads(QQuickItem* step, const QString& tag) {
    SideHeads heads;
    QQuickItem* players = findNamed(step, QStringLiteral("playersColumn"));
    if (!players) return heads;
    for (QQuickItem* row : players->childItems()) {
        if (row->objectName() != QLatin1String("laneRow") || !row->isVisible()) continue;
        for (const char* name : {"laneOurs", "laneTheirs"}) {
            QQuickItem* side = findNamed(row, QString::fromLatin1(name));
            if (!side || !side->property("present").toBool()) continue;
            ++heads.sides;
            QQuickItem* title = findNamed(side, QStringLiteral("laneName"));
            QQuickItem* text = findNamed(side, QStringLiteral("laneTagText"));
            EXPECT_TRUE(title) << name;
            if (!title) continue;
            const QString champion = title->property("text").toString();
            // The name keeps at least its first letters and the ellipsis beside the chips.
            EXPECT_GE(title->width(), 20) << champion.toStdString();
            if (text && text->isVisible() && text->property("text").toString() == tag) {
                heads.tagged = text;
                heads.taggedName = title;
            }
        }
    }
    return heads;
}

// In Hungarian at 1100 a long tag ("Győzelmi sorozat") leaves the name its first letters and
// is cut at its end, its help reading it whole; at 1920 both stand whole again, and again cut
// after the way back, with no layout loop on the way.
TEST_F(Scenes, ALongTagLeavesTheLaneSideItsName) {
    serveCapturedChampions();
    serveCapturedGameFiles();  // the Hungarian files too
    (void)shoot(Scene::game, gameReady, {1100, 720}, [](model::TovlinModel& m) {
        awaitBuild(m);
        m.settings().setLang(Lang::hu);
        awaitBuild(m);
    });
    ASSERT_TRUE(loaded.window);
    const QString tag = QStringLiteral("Győzelmi sorozat");
    for (const QSize size : {QSize(1100, 720), QSize(1920, 1080), QSize(1100, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        loaded.window->resize(size);
        ASSERT_TRUE(fedUntil([this, size] { return loaded.window->contentItem()->size() == QSizeF(size); }));
        (void)still();
        QQuickItem* step = findNamed(loaded.window->contentItem(), QStringLiteral("gameStep"));
        ASSERT_TRUE(step);
        ASSERT_EQ(step->property("content").toString(), QStringLiteral("wide"));
        const SideHeads heads = sideHeads(step, tag);
        EXPECT_GE(heads.sides, 8);
        ASSERT_TRUE(heads.tagged && heads.taggedName);
        const bool narrow = size.width() == 1100;
        EXPECT_EQ(heads.tagged->property("truncated").toBool(), narrow);
        EXPECT_EQ(heads.taggedName->property("truncated").toBool(), narrow);
        // The cut tag stays in its chip, and its help holds the whole text.
        QQuickItem* chip = heads.tagged->parentItem();
        EXPECT_LE(heads.tagged->width(), chip->width() - 16 + 0.5);
        bool helped = false;
        for (QQuickItem* child : chip->childItems())
            if (child->property("shown").isValid() && child->property("text").toString() == tag) helped = true;
        EXPECT_TRUE(helped);
        if (size.width() == 1920) {
            EXPECT_GE(chip->width(), heads.tagged->implicitWidth() + 16 - 0.5);
        }
    }
}

}  // namespace
}  // namespace tovlin::app

namespace tovlin::app {
namespace {

// The window manager's part for the test: names the window the active one.
void activate(xcb_connection_t* c, xcb_window_t window) {
    const char name[] = "_NET_ACTIVE_WINDOW";
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    ASSERT_TRUE(reply);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, reply->atom, XCB_ATOM_WINDOW, 32, 1, &window);
    std::free(reply);
    xcb_flush(c);
}

// Presses or releases a key through XTEST, as a player would.
void key(xcb_connection_t* c, std::uint32_t keysym, bool down) {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    ASSERT_TRUE(codes);
    xcb_test_fake_input(c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, codes[0], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(codes);
    xcb_key_symbols_free(symbols);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // a round trip
}

void settle(int ms = 150) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The overlay window as a screen without a compositing manager shows it: its pixels over black
// (a grab keeps the transparency, which a picture file's viewer drops).
QImage shownOnScreen(const QImage& grab) {
    QImage shown(grab.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(grab.devicePixelRatio());
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.drawImage(QPoint(0, 0), grab);
    return shown;
}

class OverlayScenes : public Scenes {
protected:
    void TearDown() override {
        if (compositor.state() != QProcess::NotRunning) {
            compositor.terminate();
            if (!compositor.waitForFinished(3000)) {
                compositor.kill();
                compositor.waitForFinished(3000);
            }
            // The next scenes start on a display without it.
            ui::X11GameWindow x11(ui::X11GameWindow::programConnection());
            QDeadlineTimer gone(5000);
            while (x11.compositing() && !gone.hasExpired()) settle(50);
            settle(300);
        }
        Scenes::TearDown();
    }
    // Over a stand-in game window: "always" shows the cards over it, letting clicks through and
    // sized to them (cut to them without a compositing manager); "hold" only while Tab is down
    // (not with Alt); Ctrl+Alt+L opens the layout mode over the whole screen, taking the mouse.
    void followTheGame(bool composited);
    QProcess compositor;
};

TEST_F(OverlayScenes, TheOverlayFollowsTheGameWindowAndTheKeys) { followTheGame(false); }

TEST_F(OverlayScenes, TheOverlayUnderACompositingManager) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (program.isEmpty()) GTEST_SKIP() << "xcompmgr is not installed (scripts/setup.sh installs it)";
    compositor.start(program, {});
    ASSERT_TRUE(compositor.waitForStarted(3000));
    followTheGame(true);
}

void OverlayScenes::followTheGame(bool composited) {
    // The item data too: the next item's outline and glow and its line under the items.
    serveCapturedGameFiles();
    (void)shoot(Scene::game, gameReady, {1200, 760}, awaitBuild);
    ASSERT_TRUE(loaded.engine);
    model::TovlinModel& model = *run.services.model;
    model.setPreview(false);
    model.settings().setChangeHub(&model.changeHub());  // as the windowed program does
    model.settings().setInGameMode(settings::InGameMode::always);

    QWindow game;
    game.setTitle(QStringLiteral("League Of Legends"));
    game.setGeometry(40, 40, 1024, 700);
    game.show();
    settle();
    xcb_connection_t* c = ui::X11GameWindow::programConnection();
    ASSERT_TRUE(c);
    activate(c, static_cast<xcb_window_t>(game.winId()));

    auto x11 = std::make_unique<ui::X11GameWindow>(c);
    QDeadlineTimer started(5000);
    while (x11->compositing() != composited && !started.hasExpired()) settle(50);
    ASSERT_EQ(x11->compositing(), composited);
    ui::OverlayHost overlay(model, *host, *loaded.engine, clock, std::move(x11));
    overlay.controller().refresh();
    settle(400);
    ASSERT_TRUE(overlay.window());
    EXPECT_TRUE(overlay.window()->isVisible());
    EXPECT_TRUE(overlay.window()->flags().testFlag(Qt::WindowTransparentForInput));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LT(overlay.window()->width(), screen.width());  // only the cards and their margin
    EXPECT_GT(overlay.window()->height(), 24);
    EXPECT_EQ(overlay.window()->mask().isEmpty(), composited);
    if (!composited) {
        const QImage cards = shownOnScreen(overlay.window()->grabWindow());
        check(QStringLiteral("overlay-cards"), cards, cards.size());
    }
    QQuickItem* nextLine = findNamed(overlay.window()->contentItem(), QStringLiteral("overlayNextItem"));
    ASSERT_TRUE(nextLine && nextLine->isVisible()) << "the next item's line under the items";

    // Dead: the respawn countdown under the header.
    {
        const std::optional<records::LiveClient::Player> alive = model.liveGame().me();
        ASSERT_TRUE(alive);
        records::LiveClient::Player dead = *alive;
        dead.isDead = true;
        dead.respawnTimer = 11.2;
        model::test::LiveGameSeam::me(model.liveGame()).set(dead);
        host->apply(shell::viewState(model));
        settle(400);
        QQuickItem* respawn = findNamed(overlay.window()->contentItem(), QStringLiteral("overlayRespawn"));
        ASSERT_TRUE(respawn && respawn->isVisible());
        EXPECT_EQ(respawn->property("text").toString(), QStringLiteral("Respawn in 12 s"));
        if (!composited) {
            const QImage cards = shownOnScreen(overlay.window()->grabWindow());
            check(QStringLiteral("overlay-cards-respawn"), cards, cards.size());
        }
        model::test::LiveGameSeam::me(model.liveGame()).set(alive);
        host->apply(shell::viewState(model));
        settle(400);
    }

    // With the lane opponent's matchup fetched: the rule, the title and the lane advantage
    // in the opponent's colour under the build card's items.
    {
        model::Match& match = model::test::editMatch(model);
        opgg::Matchup matchup;
        matchup.advantage = opgg::Matchup::Side::them;
        match.counterTarget.set(QStringLiteral("Syndra"));
        match.matchup.set(matchup);
        host->apply(shell::viewState(model));
        settle(400);
        QQuickItem* title = findNamed(overlay.window()->contentItem(), QStringLiteral("overlayMatchup"));
        ASSERT_TRUE(title && title->isVisible());
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("MATCHUP VS SYNDRA"));
        QQuickItem* advantage = findNamed(overlay.window()->contentItem(), QStringLiteral("overlayAdvantage"));
        ASSERT_TRUE(advantage && advantage->isVisible());
        EXPECT_EQ(advantage->property("value").toString(), QStringLiteral("Syndra"));
        if (!composited) {
            const QImage cards = shownOnScreen(overlay.window()->grabWindow());
            check(QStringLiteral("overlay-cards-matchup"), cards, cards.size());
        }
        match.counterTarget.set(std::nullopt);
        match.matchup.set(std::nullopt);
        host->apply(shell::viewState(model));
        settle(400);
    }

    // Another window in front hides it.
    activate(c, 0);
    settle();
    EXPECT_FALSE(overlay.window()->isVisible());
    activate(c, static_cast<xcb_window_t>(game.winId()));
    settle();
    EXPECT_TRUE(overlay.window()->isVisible());

    // Hold: Tab down shows, up hides; Alt+Tab never shows.
    model.settings().setInGameMode(settings::InGameMode::hold);
    settle();
    EXPECT_FALSE(overlay.window()->isVisible());
    const auto poll = [this] {
        clock.advance(ui::OverlayController::pollEvery);
        settle(60);
    };
    key(c, 0xff09, true);
    poll();
    EXPECT_TRUE(overlay.window()->isVisible());
    key(c, 0xff09, false);
    poll();
    EXPECT_FALSE(overlay.window()->isVisible());
    key(c, 0xffe9, true);
    key(c, 0xff09, true);
    poll();
    EXPECT_FALSE(overlay.window()->isVisible());
    key(c, 0xff09, false);
    key(c, 0xffe9, false);
    poll();

    // Ctrl+Alt+L opens the layout mode: the whole screen, taking the mouse.
    ASSERT_TRUE(overlay.controller().hotKeyWanted());
    EXPECT_FALSE(overlay.hotKeyRefused());
    key(c, 0xffe3, true);
    key(c, 0xffe9, true);
    key(c, 0x006c, true);
    key(c, 0x006c, false);
    key(c, 0xffe9, false);
    key(c, 0xffe3, false);
    settle(400);
    EXPECT_TRUE(model.navigation().cardLayout());
    EXPECT_TRUE(overlay.window()->isVisible());
    EXPECT_FALSE(overlay.window()->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_EQ(overlay.window()->geometry(), screen);
    EXPECT_EQ(overlay.window()->mask().isEmpty(), composited) << "cut to the cards and the panel without one";
    if (!composited) {
        const QImage arranging = shownOnScreen(overlay.window()->grabWindow());
        check(QStringLiteral("overlay-layout"), arranging, arranging.size());
    }

    // The card switches reach the sample card live: items off takes its item rows, matchup
    // off its matchup; the skills stay.
    QQuickItem* under = overlay.window()->contentItem();
    const auto showing = [under](const char* name) {
        QQuickItem* found = findNamed(under, QString::fromLatin1(name));
        return found && found->isVisible();
    };
    EXPECT_TRUE(showing("overlayCoreItems"));
    EXPECT_TRUE(showing("overlayMatchup"));
    model.settings().setCardItems(false);
    model.settings().setCardMatchup(false);
    settle();
    EXPECT_EQ(overlay.buildParts().value(QStringLiteral("items")), QVariant(false));
    EXPECT_FALSE(showing("overlayCoreItems"));
    EXPECT_FALSE(showing("overlayMatchup"));
    EXPECT_TRUE(showing("overlayLead"));
    EXPECT_TRUE(showing("overlayCard.build"));
    model.settings().setCardItems(true);
    model.settings().setCardMatchup(true);
    settle();
    EXPECT_TRUE(showing("overlayCoreItems"));

    // The Size slider at 1.3: every card 390 wide; the build, enemies and augments cards clear
    // of each other. On this 1280×800 screen no spot beside, above or below the others is free
    // for the timers card, so it stays at its clamped place over them, as the placement says.
    QQuickItem* view = findNamed(under, QStringLiteral("overlayView"));
    ASSERT_TRUE(view);
    QObject* cards = view->property("cards").value<QObject*>();
    ASSERT_TRUE(cards);
    ASSERT_TRUE(QMetaObject::invokeMethod(cards, "changeScale", Q_ARG(double, 1.3)));
    settle(400);
    std::vector<QRectF> boxes;
    for (const char* name : {"overlayCard.build", "overlayCard.enemies", "overlayCard.augments", "overlayCard.timers"}) {
        QQuickItem* card = findNamed(under, QString::fromLatin1(name));
        ASSERT_TRUE(card) << name;
        QQuickItem* content = card->childItems().isEmpty() ? nullptr : card->childItems().first();
        ASSERT_TRUE(content);
        const QRectF box = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
        EXPECT_NEAR(box.width(), 390, 1) << name;
        if (std::string_view(name) != "overlayCard.timers") {
            for (const QRectF& other : boxes) EXPECT_FALSE(box.adjusted(1, 1, -1, -1).intersects(other)) << name;
        }
        boxes.push_back(box);
    }
    if (!composited) {
        const QImage scaled = shownOnScreen(overlay.window()->grabWindow());
        check(QStringLiteral("overlay-layout-scaled"), scaled, scaled.size());
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(cards, "changeScale", Q_ARG(double, 1.0)));
    model.navigation().setCardLayout(false);
    settle();
}

}  // namespace
}  // namespace tovlin::app

namespace tovlin::app {
namespace {

// Moves the pointer to `at` on the screen and presses or releases the left button, through
// XTEST, as a player would.
void pointer(xcb_connection_t* c, QPoint at) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(at.x()), std::int16_t(at.y()), 0);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
void button(xcb_connection_t* c, bool down) {
    xcb_test_fake_input(c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
void layoutKey(xcb_connection_t* c) {
    for (const std::uint32_t sym : {0xffe3u, 0xffe9u, 0x006cu}) key(c, sym, true);
    for (const std::uint32_t sym : {0x006cu, 0xffe9u, 0xffe3u}) key(c, sym, false);
}

// The colour the screen shows at `at` (what the X server composes, windows and all).
QColor screenPixel(xcb_connection_t* c, QPoint at) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(at.x()), std::int16_t(at.y()), 1, 1, ~0u), nullptr);
    if (!image) return {};
    const std::uint8_t* bytes = xcb_get_image_data(image);
    const QColor colour = xcb_get_image_data_length(image) >= 3 ? QColor(bytes[2], bytes[1], bytes[0]) : QColor();
    std::free(image);
    return colour;
}

// Where a card of the overlay stands on the screen.
QRectF onScreen(QQuickWindow* window, const char* card) {
    QQuickItem* item = findNamed(window->contentItem(), QString::fromLatin1(card));
    if (!item) return {};
    return QRectF(item->mapToGlobal(QPointF(0, 0)), item->size() * item->scale());
}

// Over a window standing in for the game as it runs under Wine (its title and class): the cards
// stand at their places on the game's screen; Ctrl+Alt+L opens the layout mode, where a card
// dragged with the pointer lands where it was dropped and its place is stored; Ctrl+Alt+L
// closes it. The stored place reads back into new settings, and a new overlay puts the card
// there again.
TEST_F(OverlayScenes, TheCardsStandOverTheGameAndKeepTheirDraggedPlace) {
    if (!ui::X11GameWindow::programConnection()) GTEST_SKIP() << "needs the X display (Xvfb)";
    serveCapturedChampions();
    (void)shoot(Scene::game, gameReady, {1200, 760}, awaitBuild);
    ASSERT_TRUE(loaded.engine);
    model::TovlinModel& model = *run.services.model;
    model.setPreview(false);
    model.settings().setChangeHub(&model.changeHub());
    model.settings().setInGameMode(settings::InGameMode::always);

    test::TestWindow game(qEnvironmentVariable("DISPLAY"), QStringLiteral("League of Legends (TM) Client"),
                          QStringLiteral("league of legends.exe"), 60, 30, 1100, 680);
    ASSERT_TRUE(game.shown());
    game.mark(20, 20, 40, 40);  // at (80, 50) on the screen, far from every card and the panel
    game.paint();
    xcb_connection_t* c = ui::X11GameWindow::programConnection();
    ASSERT_TRUE(c);
    activate(c, game.id());
    settle();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto open = [&](std::unique_ptr<ui::OverlayHost>& overlay) {
        overlay = std::make_unique<ui::OverlayHost>(model, *host, *loaded.engine, clock,
                                                    std::make_unique<ui::X11GameWindow>(c));
        overlay->controller().refresh();
        settle(400);
    };
    std::unique_ptr<ui::OverlayHost> overlay;
    open(overlay);
    const std::optional<ui::overlay::Rect> found = overlay->gameWindow();
    ASSERT_TRUE(found) << "the Wine title and class name the game's window";
    EXPECT_EQ(QRect(int(found->x), int(found->y), int(found->width), int(found->height)), QRect(60, 30, 1100, 680));
    ASSERT_TRUE(overlay->window());
    ASSERT_TRUE(overlay->window()->isVisible());

    // In place: the build card at its default place, against the right edge of the screen 12
    // in, centred in height, where the view's frame puts it, though the window is only as large
    // as the cards.
    const QRectF frame = overlay->cards().frame(QStringLiteral("build"));
    ASSERT_GT(frame.width(), 0);
    EXPECT_NEAR(frame.right(), screen.width() - 12, 1);
    EXPECT_NEAR(frame.center().y(), screen.height() / 2.0, 1);
    EXPECT_LT(overlay->window()->width(), screen.width());
    const QRectF standing = onScreen(overlay->window(), "overlayCard.build");
    EXPECT_NEAR(standing.x(), screen.x() + frame.x(), 1);
    EXPECT_NEAR(standing.y(), screen.y() + frame.y(), 1);

    // Ctrl+Alt+L: the layout mode over the whole screen, taking the pointer.
    layoutKey(c);
    settle(400);
    ASSERT_TRUE(model.navigation().cardLayout());
    ASSERT_EQ(overlay->window()->geometry(), screen);
    // Without a compositing manager the window is cut to the cards and the panel: the game
    // stays in sight around them, undimmed.
    game.paint();
    settle(100);
    EXPECT_EQ(screenPixel(c, {100, 70}), QColor(Qt::white));
    QQuickItem* panel = findNamed(overlay->window()->contentItem(), QStringLiteral("overlayLayoutPanel"));
    ASSERT_TRUE(panel && panel->isVisible());
    const QRect panelRect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).toAlignedRect();
    EXPECT_EQ(overlay->window()->mask().intersected(panelRect), QRegion(panelRect)) << "the panel stands whole";
    // No card lies over the panel's sliders and Done.
    const QRectF panelOnScreen(panel->mapToGlobal(QPointF(0, 0)), panel->size());
    for (const char* card : {"overlayCard.build", "overlayCard.enemies", "overlayCard.augments", "overlayCard.timers"}) {
        QQuickItem* placed = findNamed(overlay->window()->contentItem(), QString::fromLatin1(card));
        if (!placed || !placed->isVisible() || placed->width() <= 0) continue;
        EXPECT_FALSE(panelOnScreen.intersects(onScreen(overlay->window(), card))) << card;
    }
    const QRectF before = overlay->cards().frame(QStringLiteral("build"));
    const QPoint grip = (QPointF(screen.topLeft()) + before.topLeft() + QPointF(before.width() / 2, 20)).toPoint();
    const QPoint moved(-420, -130);
    pointer(c, grip);
    settle(60);
    button(c, true);
    settle(60);
    for (int step = 1; step <= 10; ++step) {
        pointer(c, grip + moved * step / 10);
        settle(30);
    }
    button(c, false);
    settle(300);
    const QRectF dropped = overlay->cards().frame(QStringLiteral("build"));
    EXPECT_NEAR(dropped.x(), before.x() + moved.x(), 1);
    EXPECT_NEAR(dropped.y(), before.y() + moved.y(), 1);
    const ui::overlay::Rect bounds{12, 12, double(screen.width()) - 24, double(screen.height()) - 24};
    const ui::overlay::Place place =
        ui::overlay::placeOf(ui::overlay::Rect{dropped.x(), dropped.y(), dropped.width(), dropped.height()}, bounds);
    const settings::CardPlaces stored = model.settings().cardPlaces();
    ASSERT_TRUE(stored.count(QStringLiteral("build")));
    EXPECT_NEAR(stored.at(QStringLiteral("build"))[0], place[0], 1e-9);
    EXPECT_NEAR(stored.at(QStringLiteral("build"))[1], place[1], 1e-9);
    EXPECT_NE(stored.at(QStringLiteral("build")), settings::defaultCardPlaces().at(QStringLiteral("build")));

    // Ctrl+Alt+L again closes it: the window shrinks to the cards; the same cards show, so they
    // keep the frames of the layout mode.
    layoutKey(c);
    settle(400);
    EXPECT_FALSE(model.navigation().cardLayout());
    ASSERT_TRUE(overlay->window()->isVisible());
    EXPECT_TRUE(overlay->window()->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_LT(overlay->window()->width(), screen.width());
    const QRectF live = overlay->cards().frame(QStringLiteral("build"));
    EXPECT_NEAR(live.x(), dropped.x(), 1);
    EXPECT_NEAR(live.y(), dropped.y(), 1);
    const QRectF after = onScreen(overlay->window(), "overlayCard.build");
    EXPECT_NEAR(after.x(), screen.x() + live.x(), 1);
    EXPECT_NEAR(after.y(), screen.y() + live.y(), 1);

    // A restart: the places as written to a settings file read back from it, and a new overlay
    // lays the card out from its stored place.
    const QString folder = dir.file(QStringLiteral("Settings"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        settings::AppSettings disk(settings::DefaultsStore::open(QStringLiteral("tovlin.overlay"), folder),
                                   QStringLiteral("tovlin.overlay"), std::nullopt);
        disk.setCardPlaces(stored);
    }
    settings::AppSettings reread(settings::DefaultsStore::open(QStringLiteral("tovlin.overlay"), folder),
                                 QStringLiteral("tovlin.overlay"), std::nullopt);
    EXPECT_EQ(reread.cardPlaces(), stored);
    overlay.reset();
    model.settings().setCardPlaces(settings::defaultCardPlaces());
    settle(100);
    model.settings().setCardPlaces(reread.cardPlaces());
    open(overlay);
    ASSERT_TRUE(overlay->window() && overlay->window()->isVisible());
    const QRectF again = overlay->cards().frame(QStringLiteral("build"));
    const ui::overlay::Rect expected = ui::overlay::frameAt(&place, {again.width(), again.height()}, bounds);
    EXPECT_NEAR(again.x(), expected.x, 1);
    EXPECT_NEAR(again.y(), expected.y, 1);
    EXPECT_LT(again.x(), screen.width() / 2.0) << "no longer against the right edge";
}

}  // namespace
}  // namespace tovlin::app
