// The overlay window's controller through scripted scenarios over a recording platform.
#include "ui/overlay_controller.h"

#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace std::chrono_literals;

namespace tovlin::ui {
namespace {

using overlay::Rect;
using settings::InGameMode;

// Stands in for the real window system. Tests set `front`, `pressedKeys`, `refuseGrab` and `game`,
// which the controller sees only when it next asks; the other fields record what it did. Nothing
// is pushed to the controller, so a changed field needs a refresh, an update or a poll before it
// shows.
class ScriptedPlatform final : public OverlayPlatform {
public:
    bool front = true;
    OverlayKeys pressedKeys;
    bool refuseGrab = false;
    bool grabbed = false;
    int grabCalls = 0;
    bool visible = false;
    bool interactive = false;
    int shows = 0;
    overlay::WindowFrames lastFrames;
    std::optional<Rect> game;
    QStringList lines;

    bool gameInFront() override { return front; }
    OverlayKeys keys() override { return pressedKeys; }
    // Counts every call, refused or not, so a test can tell "never asked" from "asked and
    // refused". A refusal leaves `grabbed` as it was, and letting go is never refused.
    bool setHotKey(bool on) override {
        ++grabCalls;
        if (on && refuseGrab) return false;
        grabbed = on;
        return true;
    }
    // Two screens side by side, each as its full bounds and then its usable area. The first loses
    // 30 at the top and the second loses nothing, so a result shows which of the two rectangles
    // was used.
    std::vector<overlay::Screen> screens() override {
        return {{Rect{0, 0, 1920, 1080}, Rect{0, 30, 1920, 1050}}, {Rect{1920, 0, 2560, 1440}, Rect{1920, 0, 2560, 1440}}};
    }
    int primaryScreen() override { return 0; }
    std::optional<Rect> gameWindow() override { return game; }
    bool shown() override { return visible; }
    void show(const overlay::WindowFrames& frames, bool takesInput) override {
        visible = true;
        interactive = takesInput;
        lastFrames = frames;
        ++shows;
    }
    // Leaves `shows` and `interactive` alone, so moving a window that is already up can be told
    // from showing it again.
    void place(const overlay::WindowFrames& frames) override { lastFrames = frames; }
    void hide() override { visible = false; }
    void log(const QString& line) override { lines.append(line); }
};

class OverlayControllerTest : public ::testing::Test {
protected:
    // The controller is built from the clock and the platform, so both must be declared before it
    // and outlive it.
    test::FakeClock clock;
    ScriptedPlatform platform;
    OverlayController controller{platform, clock};
    OverlaySituation situation{.inGame = true, .hasBuild = true, .layout = false, .mode = InGameMode::always, .previewing = false, .unspent = std::nullopt};

    // Remembers what it passed, because with() starts from the last situation run and not from the
    // initial one.
    void run(const OverlaySituation& s) {
        situation = s;
        controller.update(s);
    }
    // Sets all three keys at once and moves the clock by one poll interval, so the controller
    // reads them once. It has an effect only while the controller is polling.
    void tab(bool down, bool alt = false, bool super = false) {
        platform.pressedKeys = {down, alt, super};
        clock.advance(OverlayController::pollEvery);
    }
    OverlaySituation with(InGameMode mode) {
        OverlaySituation s = situation;
        s.mode = mode;
        return s;
    }
};

TEST_F(OverlayControllerTest, AlwaysShowsOverTheGameInFrontAndLetsClicksThrough) {
    run(situation);
    EXPECT_TRUE(platform.visible);
    EXPECT_FALSE(platform.interactive);
    // Tab plays no part in this mode, so nothing polls, and the change of front window below is
    // noticed only through refresh().
    EXPECT_FALSE(controller.polling());
    EXPECT_TRUE(platform.grabbed);
    platform.front = false;  // another window came to the front
    controller.refresh();
    EXPECT_FALSE(platform.visible);
    platform.front = true;
    controller.refresh();
    EXPECT_TRUE(platform.visible);
    // Without a build for the pick it stays hidden.
    OverlaySituation noBuild = situation;
    noBuild.hasBuild = false;
    run(noBuild);
    EXPECT_FALSE(platform.visible);
}

TEST_F(OverlayControllerTest, HoldShowsOnlyWhileTabIsDownWithoutAltOrSuper) {
    run(with(InGameMode::hold));
    EXPECT_TRUE(controller.polling());
    EXPECT_FALSE(platform.visible);
    tab(true);
    EXPECT_TRUE(platform.visible);
    tab(false);
    EXPECT_FALSE(platform.visible);
    tab(true, true);  // Alt+Tab
    EXPECT_FALSE(platform.visible);
    // Tab goes up while Alt is still down, so that the Super+Tab below is a fresh press.
    tab(false, true);
    tab(true, false, true);  // Super+Tab
    EXPECT_FALSE(platform.visible);
    tab(false);
    // Alt pressed while Tab is held does not count as a change of Tab.
    tab(true);
    platform.pressedKeys.alt = true;
    clock.advance(OverlayController::pollEvery);
    EXPECT_TRUE(platform.visible);
}

TEST_F(OverlayControllerTest, ToggleFlipsOnEachPressAndForgetsWhenTheGameLosesFocusOrTheModeChanges) {
    run(with(InGameMode::toggle));
    tab(true);
    EXPECT_TRUE(platform.visible);
    tab(false);
    EXPECT_TRUE(platform.visible);
    tab(true);
    EXPECT_FALSE(platform.visible);
    tab(false);
    // The toggle is off here, so a flip by mistake would show the window. Tab is then released
    // again, since only a new press can flip.
    tab(true, true);  // Alt+Tab never flips
    EXPECT_FALSE(platform.visible);
    tab(false);
    tab(true);
    tab(false);
    EXPECT_TRUE(controller.toggled());
    platform.front = false;
    controller.refresh();
    EXPECT_FALSE(controller.polling());
    EXPECT_FALSE(controller.toggled());
    platform.front = true;
    controller.refresh();
    // Coming back to the front does not restore the toggle: it takes another press.
    EXPECT_FALSE(platform.visible);
    tab(true);
    tab(false);
    EXPECT_TRUE(controller.toggled());
    run(with(InGameMode::hold));
    EXPECT_FALSE(controller.toggled());
    EXPECT_TRUE(controller.polling());  // a new poll for the new mode
}

// Hold mode with Tab up throughout, so only a peek can make the window visible.
TEST_F(OverlayControllerTest, ANewSkillPointPeeksForFiveSecondsAndASecondRestartsThem) {
    OverlaySituation s = with(InGameMode::hold);
    s.unspent = 1;  // the first live reading with a point to spend counts
    run(s);
    EXPECT_TRUE(platform.visible);
    clock.advance(4s);
    s.unspent = 2;
    run(s);
    // Now 8 seconds after the first peek began, past its five, but only 4 after the second; one
    // more second ends that one too.
    clock.advance(4s);
    EXPECT_TRUE(platform.visible);  // restarted
    clock.advance(1s);
    EXPECT_FALSE(platform.visible);
    EXPECT_FALSE(controller.peeking());
    // The same number again, or fewer, does not peek; and "always" never peeks.
    run(s);
    s.unspent = 1;
    run(s);
    EXPECT_FALSE(platform.visible);
    OverlaySituation always = s;
    always.mode = InGameMode::always;
    // A rise from 1 to 3, which would start a peek in hold mode.
    always.unspent = 3;
    run(always);
    EXPECT_FALSE(controller.peeking());
}

TEST_F(OverlayControllerTest, OffNeverShowsButLayoutModeDoesInAnyPhase) {
    run(with(InGameMode::off));
    EXPECT_FALSE(platform.visible);
    EXPECT_FALSE(platform.grabbed);
    EXPECT_EQ(platform.grabCalls, 0);
    OverlaySituation layout = with(InGameMode::off);
    layout.layout = true;
    layout.inGame = false;
    // No game, none in front and the mode off: each would hide the overlay by itself, and layout
    // mode overrides them all.
    platform.front = false;
    run(layout);
    EXPECT_TRUE(platform.visible);
    EXPECT_TRUE(platform.interactive);
    // The whole usable screen in layout mode, even with cards reported.
    controller.cardsChanged(Rect{100, 100, 300, 200});
    EXPECT_EQ(platform.lastFrames.window, (Rect{0, 30, 1920, 1050}));
    layout.layout = false;
    run(layout);
    EXPECT_FALSE(platform.visible);
}

TEST_F(OverlayControllerTest, LeavingLayoutModeShowsTheCardsClickThroughAndSizedToThem) {
    const OverlaySituation game = situation;
    OverlaySituation layout = game;
    layout.layout = true;
    run(layout);
    controller.cardsChanged(Rect{100, 100, 300, 200});
    // The window has to be shown a second time, not just placed, because only show() carries
    // whether it takes input.
    run(game);
    EXPECT_TRUE(platform.visible);
    EXPECT_FALSE(platform.interactive);
    EXPECT_EQ(platform.shows, 2);
    // The cards' rectangle is relative to the usable area at (0, 30) and gets a margin of 12 on
    // each side: x 0 + 100 - 12 = 88, y 30 + 100 - 12 = 118, width 300 + 24, height 200 + 24.
    EXPECT_EQ(platform.lastFrames.window, (Rect{88, 118, 324, 224}));
    // With no cards to size to, the window goes back to the whole usable area.
    controller.cardsChanged(std::nullopt);
    EXPECT_EQ(platform.lastFrames.window, (Rect{0, 30, 1920, 1050}));
    // A game window on the second screen, full screen there.
    platform.game = Rect{1920, 0, 2560, 1440};
    controller.cardsChanged(Rect{0, 0, 10, 10});
    // The margin is cut at the screen's left and top edges, so only the right and bottom ones
    // remain: 10 + 12 = 22 each way.
    EXPECT_EQ(platform.lastFrames.window, (Rect{1920, 0, 22, 22}));
}

TEST_F(OverlayControllerTest, TheHotKeyFollowsTheGameAndARefusalIsLoggedOnce) {
    platform.refuseGrab = true;
    const OverlaySituation inGame = situation;
    run(inGame);
    EXPECT_TRUE(controller.hotKeyWanted());
    ASSERT_EQ(platform.lines.size(), 1);
    EXPECT_EQ(platform.lines.front(), QStringLiteral("Ctrl+Alt+L is held by another app"));
    EXPECT_TRUE(platform.visible);  // the overlay works without the key
    run(situation);
    run(with(InGameMode::toggle));
    EXPECT_EQ(platform.lines.size(), 1);  // not retried while the wanted state stays
    OverlaySituation after = situation;
    after.inGame = false;
    // Leaving the game ends the wish for the key, which is what lets the next game ask for it
    // again.
    run(after);
    EXPECT_FALSE(controller.hotKeyWanted());
    platform.refuseGrab = false;
    run(inGame);
    EXPECT_TRUE(platform.grabbed);
    int toggles = 0;
    controller.toggleLayout = [&] { ++toggles; };
    controller.hotKeyPressed();
    EXPECT_EQ(toggles, 1);
    after.unspent = std::nullopt;
    run(after);
    EXPECT_FALSE(platform.grabbed);
}

// The game is taken as in front throughout a normal run; here the overlay shows while it is not,
// and hides once it is.
TEST_F(OverlayControllerTest, APreviewNeverGrabsTheKeyAndInvertsTheFrontTest) {
    OverlaySituation preview = situation;
    preview.previewing = true;
    platform.front = false;
    run(preview);
    EXPECT_TRUE(platform.visible);
    EXPECT_EQ(platform.grabCalls, 0);
    platform.front = true;
    controller.refresh();
    EXPECT_FALSE(platform.visible);
}

}  // namespace
}  // namespace tovlin::ui
