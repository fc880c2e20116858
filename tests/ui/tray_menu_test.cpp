// The menu-bar item's rows from the rig model's shell part, and what each row does.
#include "ui/tray_menu.h"

#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "shell/builders/snapshot_assembly.h"
#include "ui/champion_art.h"
#include "ui/snapshot_host.h"

#include "model/client_connection_seam.h"
#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <memory>

namespace tovlin::ui {
namespace {

using Kind = TrayItem::Kind;

// Flattens the action rows to "key|title|shortcut" strings, so one list comparison checks which
// entries there are, their texts and their order. Other kinds of row are left out. A row without a
// shortcut ends in a bare bar, as in "open|Open Tovlin|".
QStringList actions(const std::vector<TrayItem>& items) {
    QStringList out;
    for (const TrayItem& item : items)
        if (item.kind == Kind::action) out << item.key + QLatin1Char('|') + item.title + QLatin1Char('|') + item.shortcut;
    return out;
}

// The result points into `items`, so read it before the rows change; null means no row has that
// key.
const TrayItem* find(const std::vector<TrayItem>& items, const QString& key) {
    for (const TrayItem& item : items)
        if (item.key == key) return &item;
    return nullptr;
}

// Each test gets a real model with a host and a menu over it. Nothing reaches the menu by itself:
// a test changes the model and calls rows(), or hands a shell record straight to follow().
class TrayMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        model::test::clientOf(*m) = rig.lcuClient();
        m->setNativeParts(true);
        rig.settings->setChangeHub(&m->changeHub());  // as the program's start does
        host = std::make_unique<SnapshotHost>(m);
        menu = std::make_unique<TrayMenu>(*host);
        // The menu only asks for the window or the quit by signal; the counters stand in for the
        // program that would act on it.
        QObject::connect(menu.get(), &TrayMenu::openWindowRequested, [this] { ++opens; });
        QObject::connect(menu.get(), &TrayMenu::quitRequested, [this] { ++quits; });
    }
    // The rows after a round of the window's feed.
    const std::vector<TrayItem>& rows() {
        // Queued work from a model change runs first, so the state read on the next line already
        // holds its outcome. The returned reference is to the menu's own list: copy it to keep
        // rows across another round.
        tovlin::test::drainEvents();
        host->apply(shell::viewState(*m));
        return menu->items();
    }

    model::test::ModelRig rig;
    model::TovlinModel* m = nullptr;
    // Members are destroyed in reverse order, so the menu goes before the host it was built on,
    // and both go before the rig that owns the model.
    std::unique_ptr<SnapshotHost> host;
    std::unique_ptr<TrayMenu> menu;
    int opens = 0;
    int quits = 0;
};

TEST_F(TrayMenuTest, TheEntriesFollowTheInGameModeWithTheRealShortcutTexts) {
    rig.settings->setInGameMode(settings::InGameMode::off);
    EXPECT_EQ(actions(rows()), (QStringList{QStringLiteral("open|Open Tovlin|"), QStringLiteral("champions|Champions|"),
                                            QStringLiteral("settings|Settings…|Ctrl+,"),
                                            QStringLiteral("quit|Quit Tovlin|Ctrl+Q")}));
    // Switching the in-game mode on adds just the card layout row, between Champions and Settings;
    // the other four keep their text and order.
    rig.settings->setInGameMode(settings::InGameMode::hold);
    EXPECT_EQ(actions(rows()),
              (QStringList{QStringLiteral("open|Open Tovlin|"), QStringLiteral("champions|Champions|"),
                           QStringLiteral("cardLayout|Arrange the cards · in game|Ctrl+Alt+L"), QStringLiteral("settings|Settings…|Ctrl+,"),
                           QStringLiteral("quit|Quit Tovlin|Ctrl+Q")}))
        << "each chord is a real binding: the in-game hot key and the window's settings key";
    // The same menu object must give its titles in the new language at the next round, without
    // being made again.
    rig.settings->setLang(Lang::hu);
    EXPECT_EQ(find(rows(), QStringLiteral("quit"))->title, QStringLiteral("Kilépés"));
    EXPECT_EQ(find(rows(), QStringLiteral("cardLayout"))->title.toStdString(), "Kártyák elrendezése · játékban");
}

TEST_F(TrayMenuTest, TheHeaderStatusAndReadyCheckRows) {
    const std::vector<TrayItem>& idle = rows();
    ASSERT_FALSE(idle.empty());
    // Compares the whole row: a title alone, with no key, shortcut or icon, and not enabled.
    EXPECT_EQ(idle.front(), (TrayItem{Kind::text, {}, QStringLiteral("Tovlin"), {}, false, {}})) << "no patch yet";
    EXPECT_EQ(find(idle, QStringLiteral("accept")), nullptr);

    model::test::phaseOf(*m).set(model::phases::readyCheck);
    model::test::readyCheckOf(*m).set(model::ReadyCheckState::open);
    const TrayItem* accept = find(rows(), QStringLiteral("accept"));
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->title, QStringLiteral("Accept"));
    EXPECT_TRUE(accept->enabled);
    model::test::readyCheckOf(*m).set(model::ReadyCheckState::accepting);
    // Looked up again because the round may have replaced the rows that the earlier pointer led
    // into.
    accept = find(rows(), QStringLiteral("accept"));
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->title, QStringLiteral("Accepting…"));
    EXPECT_FALSE(accept->enabled);
    // Rows of text are there to be read, so none may be clickable, whatever the state of the ready
    // check.
    for (const TrayItem& item : rows()) {
        if (item.kind == Kind::text) {
            EXPECT_FALSE(item.enabled) << item.title.toStdString();
        }
    }
}

// Row icons travel as PNG bytes. Bytes that do not decode, an empty array among them, give a null
// image.
QImage imageOf(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

// The index of the row with this title, or -1.
int rowTitled(const std::vector<TrayItem>& items, const QString& title) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].title == title) return static_cast<int>(i);
    return -1;
}

// The ready check's queue stands on a line of its own under "Match found!", and the status row
// carries the connection dot: green while the client runs, faint when it does not.
TEST_F(TrayMenuTest, TheQueueHasItsOwnLineAndTheStatusRowItsConnectionDot) {
    model::test::phaseOf(*m).set(model::phases::readyCheck);
    model::test::readyCheckOf(*m).set(model::ReadyCheckState::open);
    // A copy, so the index found next stays matched to these rows while the menu is fed other
    // records below.
    std::vector<TrayItem> items = rows();
    const int found = rowTitled(items, QStringLiteral("Match found!"));
    ASSERT_GE(found, 0);
    const view::Shell* shell = host->shellRecord();
    ASSERT_TRUE(shell && shell->readyCheck);
    // The rig's model need not name a queue, so this part is checked only when it does. The record
    // made below sets a fixed name and covers the case every time.
    if (shell->readyCheck->queue) {
        EXPECT_EQ(items[static_cast<std::size_t>(found) + 1].title, QString::fromStdString(*shell->readyCheck->queue));
    }

    // Works on a copy of the host's record: follow() takes a shell directly, which lets the test
    // set fields without driving the model into that state.
    view::Shell made = *shell;
    ASSERT_TRUE(made.menu);
    made.readyCheck->queue = "Ranked Solo/Duo";
    made.clientOff.reset();
    menu->follow(made);
    items = menu->items();
    const int title = rowTitled(items, QStringLiteral("Match found!"));
    ASSERT_GE(title, 0);
    EXPECT_EQ(items[static_cast<std::size_t>(title) + 1].title, QStringLiteral("Ranked Solo/Duo"));
    // The status row has no fixed title; it is found by the head text of the same record.
    const int status = rowTitled(items, QString::fromStdString(made.menu->head));
    ASSERT_GE(status, 0);
    const QImage running = imageOf(items[static_cast<std::size_t>(status)].icon);
    ASSERT_FALSE(running.isNull());
    const QPoint centre(running.width() / 2, running.height() / 2);
    EXPECT_EQ(running.pixelColor(centre).rgb(), QColor(91, 208, 138).rgb());
    // The corner is transparent, so the icon is a round dot and not a filled square.
    EXPECT_EQ(running.pixelColor(1, 1).alpha(), 0);

    // Only this field differs from the record before, so the row index and the centre point found
    // for the running client are used again.
    made.clientOff = view::ClientOff{"off", "start it"};
    menu->follow(made);
    const QImage off = imageOf(menu->items()[static_cast<std::size_t>(status)].icon);
    EXPECT_EQ(off.pixelColor(centre).rgb(), QColor(111, 106, 128).rgb());
}

// PNG is lossless, so the fill colour can be compared exactly after the round trip. The side of
// 120 differs from the 72 expected in the menu, so the icon must have been scaled.
QByteArray squarePng(QColor colour) {
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// With a hero champion the status row shows its icon once loaded (the dot until then); an
// icon that fails to load leaves the dot.
TEST_F(TrayMenuTest, TheStatusRowShowsTheHerosIconOnceLoaded) {
    tovlin::test::TempDir dir;
    int asked = 0;
    gamedata::Fetch fetch = [&asked](QUrl url) -> QCoro::Task<http::Reply> {
        ++asked;
        http::Reply reply;
        reply.status = url.path().endsWith(QLatin1String("Ahri.png")) ? 200 : 404;
        if (reply.status == 200) reply.body = squarePng(Qt::red);
        co_return reply;
    };
    // The icon cache lies in the test's temporary directory, so an icon kept by another run cannot
    // answer in place of the fetch and upset the count.
    const auto art = std::make_shared<ChampionArt>(fetch, DiskCache(dir.file(QStringLiteral("Icons"))));
    // Replaces the fixture's menu with one that has art. The open and quit counters are not
    // connected to this one.
    menu = std::make_unique<TrayMenu>(*host, nullptr, art);
    (void)rows();
    view::Shell made = *host->shellRecord();
    ASSERT_TRUE(made.menu);
    made.menu->hero = "https://ddragon.test/cdn/img/champion/Ahri.png";
    menu->follow(made);
    const int status = rowTitled(menu->items(), QString::fromStdString(made.menu->head));
    ASSERT_GE(status, 0);
    // Decodes the row's icon anew at each call, as follow() may have changed it. The size tells
    // the two apart: 36 by 36 is the dot, 72 by 72 the hero's icon.
    const auto icon = [&] { return imageOf(menu->items()[static_cast<std::size_t>(status)].icon); };
    EXPECT_EQ(icon().size(), QSize(36, 36)) << "the dot while the icon loads";
    // The host may hand the menu its own record (without the hero) meanwhile: the test's stays.
    ASSERT_TRUE(tovlin::test::spinUntil([&] {
        menu->follow(made);
        return icon().size() == QSize(72, 72);
    }));
    EXPECT_EQ(icon().pixelColor(36, 36).rgb(), QColor(Qt::red).rgb());
    menu->follow(made);
    EXPECT_EQ(asked, 1) << "a loaded icon is not asked again";

    made.menu->hero = "https://ddragon.test/cdn/img/champion/Missing.png";
    menu->follow(made);
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return asked == 2; }));
    // The count rises as the fetch starts, before its 404 has been dealt with. Draining lets that
    // reply arrive, so the check below sees the state after the failure.
    tovlin::test::drainEvents();
    EXPECT_EQ(icon().size(), QSize(36, 36)) << "no icon: the dot stays";
}

TEST_F(TrayMenuTest, EntriesActThroughTheDispatch) {
    rig.settings->setInGameMode(settings::InGameMode::hold);
    // trigger() gives nothing when the entry acted and a line of text when it could not.
    EXPECT_EQ(menu->trigger(QStringLiteral("cardLayout")), std::nullopt);
    EXPECT_TRUE(m->navigation().cardLayout());
    EXPECT_EQ(opens, 0) << "arranging the cards neither opens nor raises the window";

    EXPECT_EQ(menu->trigger(QStringLiteral("settings")), std::nullopt);
    EXPECT_EQ(m->navigation().page(), view::Page::settings);
    EXPECT_EQ(opens, 1);
    // Opening raises the window on the page it was left at: the count goes from 1 to 2 and the
    // page stays on settings.
    EXPECT_EQ(menu->trigger(QStringLiteral("open")), std::nullopt);
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(m->navigation().page(), view::Page::settings);

    // Refused because no ready check was set in this test; a refusal must not bring up the window
    // either.
    EXPECT_EQ(menu->trigger(QStringLiteral("accept")), QStringLiteral("accept: no ready check to accept"));
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(menu->trigger(QStringLiteral("quit")), std::nullopt);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(menu->trigger(QStringLiteral("nothing")), QStringLiteral("menu: no entry nothing"));
}

TEST(TrayImage, TheLogoWithTheDotOfThePresence) {
    const QImage none = trayImage(std::nullopt);
    EXPECT_EQ(none.size(), QSize(36, 36)) << "the 18-point logo alone at scale 2";
    const QPoint diamond(18, 18);  // the logo's diamond, filled in the light colour
    EXPECT_EQ(QColor(none.pixel(diamond)), QColor(243, 239, 250));
    EXPECT_EQ(qAlpha(none.pixel(QPoint(18, 0))), 0) << "clear above the ring";

    // The dot widens the image from 36 to 50 pixels. 50 - 7 = 43 is the middle of the added 14; 36
    // - 8 = 28 leaves the radius of 6 and a gap of 2 below it.
    const QPoint dotCentre(50 - 7, 36 - 8);  // the 6-point dot 7 points right of the logo, 1 above the bottom
    const QImage turn = trayImage(std::string("yourTurn"));
    EXPECT_EQ(turn.size(), QSize(50, 36));
    EXPECT_EQ(QColor(turn.pixel(dotCentre)), QColor(255, 148, 102));
    // Row 8 mirrors the dot's row: 36 - 28 = 8. An image drawn upside down would have the dot
    // here.
    EXPECT_EQ(qAlpha(turn.pixel(QPoint(dotCentre.x(), 8))), 0) << "the image is not flipped: the dot is at the bottom";
    EXPECT_EQ(QColor(turn.pixel(diamond)), QColor(243, 239, 250)) << "the logo stays beside the dot";
    const QImage lobby = trayImage(std::string("lobby"));
    EXPECT_EQ(qAlpha(lobby.pixel(dotCentre)), 0) << "a ring: the centre stays clear";
    // Five pixels below the centre lies on the ring's line, just inside the outer radius of 6.
    EXPECT_GT(qAlpha(lobby.pixel(dotCentre + QPoint(0, 5))), 0);
    // Copies of one QImage share a cache key while separately drawn images do not, so equal keys
    // prove that the second call reused the first image.
    EXPECT_EQ(trayImage(std::string("lobby")).cacheKey(), lobby.cacheKey()) << "made once";
    EXPECT_NE(trayImage(std::string()).cacheKey(), none.cacheKey()) << "an empty presence is not none";
}

// In the window the menu takes the shell part of the feed's rounds: a model change shows in the
// menu with the next round, and no frame is built for it in between.
TEST(TrayMenuInWindow, FollowsTheFeedsRoundsNotEachModelChange) {
    model::test::ModelRig rig;
    model::TovlinModel& m = rig.model();
    rig.settings->setChangeHub(&m.changeHub());
    SnapshotHost host(&m);
    TrayMenu menu(host);
    EXPECT_TRUE(menu.items().empty()) << "no rows before the first round";
    host.apply(shell::viewState(m));
    const auto accept = [&] { return find(menu.items(), QStringLiteral("accept")) != nullptr; };
    EXPECT_FALSE(accept());

    model::test::phaseOf(m).set(model::phases::readyCheck);
    model::test::readyCheckOf(m).set(model::ReadyCheckState::open);
    // Runs whatever the model change queued, so the missing row below is not just a matter of
    // waiting longer.
    tovlin::test::drainEvents();
    EXPECT_FALSE(accept()) << "nothing until the round";
    host.apply(shell::viewState(m));
    EXPECT_TRUE(accept());
    // The phase stays at ready check; clearing the check's own state is enough to take the accept
    // row away at the next round.
    model::test::readyCheckOf(m).set(std::nullopt);
    tovlin::test::drainEvents();
    EXPECT_TRUE(accept());
    host.apply(shell::viewState(m));
    EXPECT_FALSE(accept());
}

}  // namespace
}  // namespace tovlin::ui
