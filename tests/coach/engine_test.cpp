// The coach engine a platform gives: the default, what a stored choice works as, and which
// engine works on its own after a game.
#include "coach/apple_coach.h"
#include "coach/engine.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

// Two steps are checked for each row: which engine a stored choice works as, and whether that
// engine may start by itself. Only the on-device engine does.
TEST(EnginePlatform, ClaudeCodeStandsInForTheOnDeviceModelButNeverWorksAlone) {
    const EnginePlatform mac{.onDeviceModel = true};
    const EnginePlatform linux{.onDeviceModel = false};
    EXPECT_EQ(mac.byDefault(), Engine::apple);
    EXPECT_EQ(linux.byDefault(), Engine::claude);

    struct Case {
        const char* what;
        EnginePlatform platform;
        Engine stored;
        bool onDeviceAtHand;
        Engine inEffect;
        bool alone;
    };
    // `onDeviceAtHand` matters just where the platform has no model of its own. On linux a stored
    // apple choice works as claude without a writer, and then waits for the click; with one it
    // stays apple and works alone. The mac rows pass false and still keep apple. Off stays off in
    // each row.
    const Case cases[] = {
        {"mac, on-device", mac, Engine::apple, false, Engine::apple, true},
        {"mac, claude waits for the click", mac, Engine::claude, false, Engine::claude, false},
        {"mac, off", mac, Engine::off, false, Engine::off, false},
        {"linux, a stored on-device choice", linux, Engine::apple, false, Engine::claude, false},
        {"linux, an on-device writer put in place", linux, Engine::apple, true, Engine::apple, true},
        {"linux, claude waits for the click", linux, Engine::claude, false, Engine::claude, false},
        {"linux, claude beside an on-device writer", linux, Engine::claude, true, Engine::claude, false},
        {"linux, off", linux, Engine::off, false, Engine::off, false},
        {"linux, off beside an on-device writer", linux, Engine::off, true, Engine::off, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine engine = c.platform.inEffect(c.stored, c.onDeviceAtHand);
        EXPECT_EQ(engine, c.inEffect);
        // Asked about the engine in effect, not the stored one: a stored apple that works as
        // claude must not start alone.
        EXPECT_EQ(c.platform.worksAlone(engine), c.alone);
    }
}

// Asks the real platform the tests are built for, so it holds only where there is no on-device
// model.
TEST(EnginePlatform, ThisPlatformHasNoOnDeviceModel) {
    EXPECT_FALSE(enginePlatform().onDeviceModel);
    EXPECT_FALSE(apple::platformEngine().isAvailable());
    EXPECT_EQ(enginePlatform().byDefault(), Engine::claude);
}

}  // namespace
}  // namespace tovlin::coach
