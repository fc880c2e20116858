/*
 * Checks how the followed window is found again over its life: each test opens windows on a
 * virtual X display, builds a WindowFollow with a first window id, and asks now() after each
 * change. The test program stands in for the game's process, and a window is tied to it through
 * setProcess. The starting id is only a beginning, as the answer may move to another window.
 */
#include "recording/window_follow.h"

#include "own_program.h"
#include "support/virtual_display.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::recording {
namespace {

TEST(WindowFollow, FollowsTheWindowThroughHidingMovingAndItsEnd) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    auto game = std::make_unique<test::TestWindow>(display.name(), QStringLiteral("League of Legends (TM) Client"),
                                                   QStringLiteral("league of legends.exe"), 0, 0, 640, 360);
    game->setProcess(test::ownPid());
    // The rectangle that now() gives is read afresh: the same id answers with 640x360 here and
    // with 800x450 after the resize below.
    WindowFollow follow(display.name(), test::ownProgram(), game->id());
    EXPECT_EQ(follow.now(), (CaptureWindow{game->id(), {0, 0, 640, 360}}));

    game->setMapped(false);
    EXPECT_FALSE(follow.now()) << "nothing to show while it is iconified";
    game->setMapped(true);
    game->resize(800, 450);
    EXPECT_EQ(follow.now(), (CaptureWindow{game->id(), {0, 0, 800, 450}}));

    // The window goes and the game opens another.
    game.reset();
    EXPECT_FALSE(follow.now());
    // This window has a new id, an unrelated title and no process set, so of the game's marks only
    // its class is left to find it by.
    test::TestWindow again(display.name(), QStringLiteral("x"), QStringLiteral("league of legends.exe"), 20, 10, 320, 240);
    const auto found = follow.now();
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (CaptureWindow{again.id(), {20, 10, 320, 240}}));
}

TEST(WindowFollow, ALookAlikeOfTheStartGivesWayToTheGameProcesssWindow) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    // At the start only the client's look-alike is there.
    const test::TestWindow client(display.name(), QStringLiteral("League of Legends (TM) Client"), QStringLiteral("Cef"), 0, 0,
                                  1280, 720);
    WindowFollow follow(display.name(), test::ownProgram(), client.id());
    EXPECT_EQ(follow.now()->id, client.id());
    test::TestWindow game(display.name(), QStringLiteral("League of Legends (TM) Client"),
                          QStringLiteral("league of legends.exe"), 0, 0, 640, 360);
    game.setProcess(test::ownPid());
    std::optional<CaptureWindow> seen;
    // The switch need not come with the first call, so up to eight are allowed, and the loop ends
    // as soon as the game's id is seen.
    for (int check = 0; check < 8 && (!seen || seen->id != game.id()); ++check) seen = follow.now();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->id, game.id()) << "the game's own window is taken within a few checks";
    // Eight more calls make sure the choice does not swing back to the look-alike, which is still
    // open and larger.
    for (int check = 0; check < 8; ++check) EXPECT_EQ(follow.now()->id, game.id()) << "and kept";
}

}  // namespace
}  // namespace tovlin::recording
