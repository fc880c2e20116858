/*
 * Checks the two yes-or-no questions about a draft's grouped actions: whether a ban is running
 * now, and whether the draft holds a ban at all. Each test walks a table of action lists through
 * one query, so a new case is one more row.
 */
#include "model/draft_queries.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Action = client::ChampSelectSnapshot::Action;

// `completed` defaults to false, not to unknown; `std::nullopt` for `inProgress` stands for a
// session that doesn't say.
Action action(const char* type, std::optional<bool> inProgress, std::optional<bool> completed = false) {
    Action a;
    a.type = QString::fromLatin1(type);
    a.isInProgress = inProgress;
    a.completed = completed;
    return a;
}

// An unknown progress counts as not running, and groups after the first are searched too.
// "ten_bans_reveal" contains "ban", so matching by substring would fail the last row.
TEST(BanInProgress, AnyRunningBanOfTheSession) {
    struct Case {
        const char* what;
        std::vector<std::vector<Action>> actions;
        bool expected;
    };
    const Case cases[] = {
        {"no actions", {}, false},
        {"empty groups", {{}, {}}, false},
        {"a ban done", {{action("ban", false, true)}}, false},
        {"a pick running", {{action("pick", true)}}, false},
        {"in progress unknown", {{action("ban", std::nullopt)}}, false},
        {"a ban running in a later group",
         {{action("ban", false, true)}, {action("pick", false), action("ban", true)}},
         true},
        {"another word", {{action("ten_bans_reveal", true)}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(banInProgress(c.actions), c.expected) << c.what;
}

// The finished ban is true here and false for `banInProgress`; that difference is why both queries
// exist.
TEST(HasBanActions, AnyBanWhateverItsProgress) {
    struct Case {
        const char* what;
        std::vector<std::vector<Action>> actions;
        bool expected;
    };
    const Case cases[] = {
        {"no actions", {}, false},
        {"only picks", {{action("pick", true)}, {action("pick", false, true)}}, false},
        {"a ban done and no longer running", {{action("ban", false, true)}}, true},
        {"a ban in a later group", {{action("pick", true)}, {action("ban", std::nullopt)}}, true},
        {"another word", {{action("ten_bans_reveal", true)}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(hasBanActions(c.actions), c.expected) << c.what;
}

}  // namespace
}  // namespace tovlin::model
