#include "recording/game_window.h"
#include "support/virtual_display.h"
#include "test_window.h"

#include <gtest/gtest.h>

namespace tovlin::recording {
namespace {

ScreenWindow window(std::uint32_t id, const char* title, const char* cls, ScreenRect frame) {
    return {id, QString::fromUtf8(title), QString::fromUtf8(cls), QString::fromUtf8(cls), frame};
}

TEST(GameWindow, TheLargestWindowThatNamesTheGame) {
    const struct {
        const char* what;
        std::vector<ScreenWindow> windows;
        std::optional<std::uint32_t> chosen;
    } cases[] = {
        {"the game over its smaller launcher",
         {window(1, "League Of Legends", "launcher", {0, 0, 400, 300}), window(2, "League Of Legends", "game", {0, 0, 1920, 1080})},
         2},
        {"equal areas: the first listed",
         {window(1, "League Of Legends", "a", {0, 0, 100, 200}), window(2, "League Of Legends", "b", {50, 50, 200, 100})},
         1},
        {"the text inside a longer title, or in the class",
         {window(1, "xx League Of Legends (TM) Client", "", {0, 0, 10, 10}), window(2, "other", "League Of Legends", {0, 0, 20, 20})},
         2},
        {"other letter case does not match",
         {window(1, "league of legends", "LEAGUE OF LEGENDS", {0, 0, 100, 100})},
         std::nullopt},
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
        const auto chosen = largestNaming(c.windows, gameWindowText);
        EXPECT_EQ(chosen ? std::optional(chosen->id) : std::nullopt, c.chosen);
    }
}

TEST(GameWindow, FindsTheGameWindowOnTheXServer) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    const test::TestWindow launcher(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("launcher"), 5, 5, 200, 100);
    const test::TestWindow game(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 100, 50, 640, 360);
    const test::TestWindow other(display.name(), QStringLiteral("league of legends"), QStringLiteral("editor"), 0, 0, 1000, 700);
    ASSERT_TRUE(launcher.shown() && game.shown() && other.shown());

    const XScreen screen(display.name());
    ASSERT_TRUE(screen.connected());
    const auto found = largestNaming(screen.windows(), gameWindowText);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, game.id());
    EXPECT_EQ(found->frame, (ScreenRect{100, 50, 640, 360}));
    EXPECT_EQ(found->instance, QStringLiteral("game"));
    ASSERT_EQ(screen.displays().size(), 1u);
    EXPECT_EQ(screen.displays()[0].frame, (ScreenRect{0, 0, 1280, 720}));

    const QByteArray before = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.name().toLocal8Bit());
    EXPECT_EQ(gameWindowBounds(), (ScreenRect{100, 50, 640, 360}));
    EXPECT_FALSE(gameWindowBounds(QStringLiteral("Some Other Game")));
    if (before.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", before);
}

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
