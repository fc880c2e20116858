#include "recording/game_window.h"
#include "support/virtual_display.h"
#include "test_window.h"

#include "support/coro_test.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tovlin::recording {
namespace {

// The class text goes into two neighbouring fields, so these tables cannot tell a match on one of
// them from a match on the other. Without a process argument both process names are empty, and the
// title and class alone decide.
ScreenWindow window(std::uint32_t id, const char* title, const char* cls, ScreenRect frame, ProcessNames process = {}) {
    return {id, QString::fromUtf8(title), QString::fromUtf8(cls), QString::fromUtf8(cls), frame, std::move(process)};
}

TEST(GameWindow, WhichWindowsAreTheGames) {
    const ScreenRect r{0, 0, 100, 100};
    // The second name is the first cut to 15 characters, the length at which Linux cuts a
    // process's short name. One case below gives the short name without the full one and expects
    // no match, since other programs could share those 15 characters.
    const ProcessNames game{QStringLiteral("League of Legends.exe"), QStringLiteral("League of Legen")};
    const struct {
        const char* what;
        ScreenWindow window;
        bool game;
    } cases[] = {
        {"Wine: the client title and class", window(1, "League of Legends (TM) Client", "league of legends.exe", r), true},
        {"Wine: the class alone", window(1, "", "league of legends.exe", r), true},
        {"Wine: the title alone", window(1, "League of Legends (TM) Client", "", r), true},
        {"the title in other letter case", window(1, "LEAGUE OF LEGENDS (tm) client", "", r), true},
        {"the plain title, as the other desktop names it", window(1, "League Of Legends", "", r), true},
        {"a class naming the game with more around it", window(1, "", "xx League Of Legends yy", r), true},
        {"the game's process, whatever the title", window(1, "Wine desktop", "explorer.exe", r, game), true},
        {"the kernel's cut short name alone is not enough", window(1, "", "", r, {QString(), QStringLiteral("League of Legen")}), false},
        {"a browser tab about the game", window(1, "League of Legends - Wiki — Mozilla Firefox", "Navigator", r), false},
        {"the launcher", window(1, "Riot Client", "riotclientux.exe", r, {QStringLiteral("RiotClientUx.exe"), {}}), false},
        {"the League client, titled like the game", window(1, "League of Legends", "leagueclientux.exe", r), false},
        {"nothing of the game", window(1, "notes", "editor", r, {QStringLiteral("gedit"), QStringLiteral("gedit")}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isGameWindow(c.window), c.game);
    }
    EXPECT_TRUE(isGameWindow(window(1, "", "", r, {QStringLiteral("stand-in"), {}}), QStringLiteral("STAND-IN")));
}

// The kind of match ranks before the size: the process's window beats one known by its class, and
// that beats one known by its title alone. Area decides only within the surest kind present, so a
// 640 by 360 window of the game's process wins over a 2560 by 1440 window of its class. On equal
// areas, such as 100 by 200 and 200 by 100, the first listed stays.
TEST(GameWindow, TheLargestOfTheSurestGameWindows) {
    const ProcessNames game{QStringLiteral("League of Legends.exe"), QStringLiteral("League of Legen")};
    const struct {
        const char* what;
        std::vector<ScreenWindow> windows;
        std::optional<std::uint32_t> chosen;
    } cases[] = {
        {"the game over its smaller window of the same class",
         {window(1, "League of Legends", "launcher", {0, 0, 400, 300}),
          window(2, "League of Legends (TM) Client", "league of legends.exe", {0, 0, 1920, 1080})},
         2},
        {"equal areas: the first listed",
         {window(1, "League Of Legends", "a", {0, 0, 100, 200}), window(2, "League Of Legends", "b", {50, 50, 200, 100})},
         1},
        {"a larger window that is not the game's is passed over",
         {window(1, "League of Legends patch notes - Chromium", "chromium", {0, 0, 2560, 1440}),
          window(2, "League of Legends (TM) Client", "league of legends.exe", {0, 0, 1280, 720})},
         2},
        {"the client's larger look-alike loses to the game process's window",
         {window(1, "League of Legends (TM) Client", "Cef", {0, 0, 2560, 1440}),
          window(2, "League of Legends (TM) Client", "league of legends.exe", {0, 0, 1280, 720}, game)},
         2},
        {"a larger window of the game's class loses to the game process's window",
         {window(1, "x", "league of legends.exe", {0, 0, 2560, 1440}), window(2, "Wine", "explorer.exe", {0, 0, 640, 360}, game)},
         2},
        {"a window of the game's class before a larger one with the title alone",
         {window(1, "League of Legends (TM) Client", "Cef", {0, 0, 2560, 1440}),
          window(2, "", "league of legends.exe", {0, 0, 1280, 720})},
         2},
        {"the title alone when nothing surer is there",
         {window(1, "notes", "editor", {0, 0, 2560, 1440}), window(2, "League of Legends (TM) Client", "Cef", {0, 0, 1280, 720})},
         2},
        {"a window without width is chosen only alone",
         {window(1, "League Of Legends", "", {0, 0, 0, 500})},
         1},
        {"a window without width loses to any other",
         {window(1, "League Of Legends", "", {0, 0, 0, 500}), window(2, "League Of Legends", "", {0, 0, 1, 1})},
         2},
        {"nothing on screen", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chosen = largestGameWindow(c.windows);
        // Only the id is compared. No window found becomes nullopt, which is what the empty screen
        // expects.
        EXPECT_EQ(chosen ? std::optional(chosen->id) : std::nullopt, c.chosen);
    }
    // The game's windows are all those of the surest kind, in their order.
    const std::vector<ScreenWindow> mixed{window(1, "League of Legends", "", {0, 0, 10, 10}),
                                          window(2, "", "league of legends.exe", {0, 0, 10, 10}),
                                          window(3, "", "League of Legends", {0, 0, 10, 10})};
    // Window 1 matches by its title alone and drops out because windows 2 and 3 match by class.
    // All three measure 10 by 10, so size has no part in it.
    std::vector<std::uint32_t> ids;
    for (const ScreenWindow& w : gameWindows(mixed)) ids.push_back(w.id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3}));
}

// A process whose first argument is the game's program as Wine starts it.
class GameStandIn {
public:
    GameStandIn() {
        m_process.setProgram(QStringLiteral("/bin/bash"));
        // The shell's exec -a sets the first argument of the program that replaces it. The process
        // id stays the same across the exec, so pid() goes on naming the right process. The single
        // quotes keep bash from reading the backslashes of the Windows path as escapes.
        m_process.setArguments({QStringLiteral("-c"),
                                QStringLiteral("exec -a 'C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe' sleep 600")});
        m_process.start();
        m_process.waitForStarted();
    }
    // Waiting after the kill lets QProcess collect the child before the member is destroyed;
    // otherwise the sleep could still be running then.
    ~GameStandIn() {
        m_process.kill();
        m_process.waitForFinished();
    }
    // QProcess reports 0 while no process runs, so a failed start shows up as pid 0, which the X
    // server test rules out first.
    [[nodiscard]] std::uint32_t pid() const { return static_cast<std::uint32_t>(m_process.processId()); }

private:
    QProcess m_process;
};

TEST(GameWindow, FindsTheGameWindowOnTheXServerInEachForm) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    GameStandIn game;
    ASSERT_GT(game.pid(), 0u);
    // The exec replaces the shell; wait until the process carries the game's name.
    ASSERT_TRUE(test::spinUntil([&] { return namedAs(processNames(game.pid()), gameProcessName); }));

    // The browser is the largest of the five windows and has the game's name in its title, so it
    // would win by size if a partial title were enough. Each of the other four matches in a way of
    // its own: the plain title, the class, the title set afterwards, and the owning process.
    const test::TestWindow browser(display.name(), QStringLiteral("League of Legends - Wiki"), QStringLiteral("Navigator"), 0, 0, 1200, 700);
    const test::TestWindow launcher(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("launcher"), 5, 5, 200, 100);
    const test::TestWindow wine(display.name(), QStringLiteral("x"), QStringLiteral("league of legends.exe"), 100, 50, 640, 360);
    // Created with the title "x", which names nothing. This window can match only through the
    // title that setNetTitle gives it.
    test::TestWindow titled(display.name(), QStringLiteral("x"), QStringLiteral("wine"), 0, 400, 300, 200);
    titled.setNetTitle(QStringLiteral("League of Legends (TM) Client"));
    // Neither title nor class names the game here, so the process id set on the next line is all
    // that ties this window to it.
    test::TestWindow owned(display.name(), QStringLiteral("Wine"), QStringLiteral("explorer.exe"), 700, 0, 400, 300);
    owned.setProcess(game.pid());
    ASSERT_TRUE(browser.shown() && launcher.shown() && wine.shown() && titled.shown() && owned.shown());

    const XScreen screen(display.name());
    ASSERT_TRUE(screen.connected());
    std::vector<std::uint32_t> games;
    for (const ScreenWindow& w : screen.windows())
        if (isGameWindow(w)) games.push_back(w.id);
    // Both id lists are sorted because the order in which the screen lists its windows is not what
    // is checked here.
    std::sort(games.begin(), games.end());
    std::vector<std::uint32_t> expected{launcher.id(), wine.id(), titled.id(), owned.id()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(games, expected) << "the browser is not the game";

    // The window of the game's process comes first, though the one of its class is larger.
    const auto found = largestGameWindow(screen.windows());
    ASSERT_TRUE(found);
    // The owned window covers 120,000 pixels and the one matched by class 230,400, so choosing by
    // area first would give the wrong id.
    EXPECT_EQ(found->id, owned.id());
    EXPECT_EQ(found->frame, (ScreenRect{700, 0, 400, 300}));
    EXPECT_EQ(found->instance, QStringLiteral("explorer.exe"));
    const auto unowned = screen.window(wine.id());
    ASSERT_TRUE(unowned);
    EXPECT_EQ(unowned->instance, QStringLiteral("league of legends.exe"));
    EXPECT_TRUE(unowned->mapped);
    ASSERT_EQ(screen.displays().size(), 1u);
    EXPECT_EQ(screen.displays()[0].frame, (ScreenRect{0, 0, 1280, 720}));

    const QByteArray before = qgetenv("DISPLAY");
    // gameWindowBounds takes no display name, so the environment has to lead it to the virtual
    // display.
    qputenv("DISPLAY", display.name().toLocal8Bit());
    EXPECT_EQ(gameWindowBounds(), (ScreenRect{700, 0, 400, 300}));
    // qgetenv gives an empty array for an unset variable as well as for an empty one; both end up
    // unset here.
    if (before.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", before);
}

// A missing display is an ordinary state: the screen is not connected, its window list is empty
// and there are no bounds. A name that leads to no server gives the same unconnected screen.
TEST(GameWindow, NothingWithoutADisplay) {
    const QByteArray before = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    EXPECT_FALSE(XScreen().connected());
    EXPECT_TRUE(XScreen().windows().empty());
    EXPECT_FALSE(gameWindowBounds());
    EXPECT_FALSE(XScreen(QStringLiteral(":65000")).connected());  // no server there
    if (!before.isEmpty()) qputenv("DISPLAY", before);
}

}  // namespace
}  // namespace tovlin::recording
