// The screens run with every outside root on loopback, and a lookup of an outside name is
// refused and fails the run.
#include "resolver_guard.h"

#include "gamedata/service_roots.h"
#include "opgg/mcp_session.h"

#include <QUrl>

#include <netdb.h>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

// Checks the two layers separately: the first case only compares the configured addresses, the
// second calls the resolver itself and reads back the list of names it refused.
TEST(OutsideRoots, EveryRootTheProgramKnowsIsOnLoopback) {
    const gamedata::ServiceRoots& roots = gamedata::ServiceRoots::standard();
    const struct {
        const char* what;
        QUrl root;
    } cases[] = {
        {"Data Dragon", roots.ddragon},
        {"Community Dragon", roots.cdragon},
        {"ability videos", roots.abilityVideo},
        {"the game's website", roots.patchNotes},
        {"OP.GG", opgg::McpSession::defaultEndpoint()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.root.host(), QStringLiteral("127.0.0.1")) << c.what;
}

TEST(OutsideRoots, AnOutsideNameIsRefusedAndRecordedALoopbackOneGoesThrough) {
    // The list outlives a single lookup, so it is emptied first for the exact comparison below.
    forgetOutsideLookups();
    addrinfo* found = nullptr;
    EXPECT_EQ(getaddrinfo("outside.invalid", "443", nullptr, &found), EAI_NONAME);
    EXPECT_EQ(outsideLookups(), std::vector<std::string>{"outside.invalid"});
    // Without this the deliberate refusal above would still be listed at the last check.
    forgetOutsideLookups();
    for (const char* name : {"127.0.0.1", "localhost", "::1"}) {
        // Cleared each round, so a failed lookup cannot leave the pointer freed in the round
        // before.
        found = nullptr;
        EXPECT_EQ(getaddrinfo(name, "80", nullptr, &found), 0) << name;
        if (found) freeaddrinfo(found);
    }
    EXPECT_TRUE(outsideLookups().empty());
}

}  // namespace
}  // namespace tovlin::app
