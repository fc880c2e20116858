/*
 * Asks decoded champion select sessions what the rest of the client wants to know and compares the
 * answers as text. The main table runs its queries on unchanged fixtures. Later tests change a
 * session first, either in the decoded snapshot or in the JSON before decoding, to reach states
 * such as a locked pick, a traded seat or a clock near the integer limits. Two more tests need no
 * session: one passes hand-made action groups to pickInProgress, the other checks the words,
 * equality and hash of Swap.
 */
#include "client/champ_select_snapshot.h"
#include "client/swap.h"
#include "foundation/json_record.h"
#include "snapshot_text.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace tovlin::client {
namespace {

using test::text;

// Takes the bare fixture name, such as "draft"; the folder and the .json ending are added here.
ChampSelectSnapshot champSelectQueriesSession(const char* name) {
    return json::decodeBytes<ChampSelectSnapshot>(test::fixture(QStringLiteral("client/champ-select/") +
                                                                QLatin1String(name) + QStringLiteral(".json")));
}

// One question to one fixture. `query` is only a label for the failure message; `ask` does the
// work and renders the answer as text, so that answers of different types fit in one table.
struct QueryCase {
    const char* fixture;
    const char* query;
    std::function<std::string(const ChampSelectSnapshot&)> ask;
    std::string expected;
};

// The champions on offer in the subset rows: 45 is among them, 47 is not.
const std::vector<std::int64_t> offered{45, 46};

// Reduces members to their cell ids, in the order teammates() gives them, so that a row can show
// who was left out.
std::vector<std::int64_t> teammateCells(const ChampSelectSnapshot& session) {
    std::vector<std::int64_t> cells;
    for (const ChampSelectSnapshot::Member& member : session.teammates()) cells.push_back(member.cellId);
    return cells;
}

std::vector<QueryCase> cases() {
    using S = ChampSelectSnapshot;
    // An answer without a value is rendered as "none", which differs from an empty list "[]" or
    // map "{}". Some draft rows depend on each other: unavailableChampions is the union of
    // bannedOrEnemyChampions and allyTakenChampions, so adding 22 and 103 to the seven ids of the
    // first gives the nine expected. The teammates are cells 0, 1, 3 and 4 because cell 2 is the
    // local player's own. A changed fixture file therefore usually means several rows to update.
    return {
        // A draft in BAN_PICK with my ban in progress.
        {"draft", "myActionInProgress ban", [](const S& s) { return text(s.myActionInProgress(QStringLiteral("ban"))); }, "action 3"},
        {"draft", "myActionInProgress pick", [](const S& s) { return text(s.myActionInProgress(QStringLiteral("pick"))); }, "none"},
        {"draft", "upcomingPick", [](const S& s) { return text(s.upcomingPick()); }, "none"},
        {"draft", "hasMyPickAction", [](const S& s) { return text(s.hasMyPickAction()); }, "true"},
        {"draft", "hasMyCompletedBan", [](const S& s) { return text(s.hasMyCompletedBan()); }, "false"},
        {"draft", "pickOrder", [](const S& s) { return text(s.pickOrder()); }, "{0: 4, 1: 2, 2: 3, 3: 5, 5: 6, 6: 1}"},
        {"draft", "ourTeamPicksFirst", [](const S& s) { return text(s.ourTeamPicksFirst()); }, "false"},
        {"draft", "myChampionId", [](const S& s) { return text(s.myChampionId()); }, "99"},
        {"draft", "myLockedPick", [](const S& s) { return text(s.myLockedPick()); }, "none"},
        {"draft", "pickState", [](const S& s) { return text(s.pickState(200, QStringLiteral("top"))); }, "99 mid 4/14 open"},
        {"draft", "myBannedChampion", [](const S& s) { return text(s.myBannedChampion()); }, "none"},
        {"draft", "bansOfTeam mine", [](const S& s) { return text(s.bansOfTeam(true)); }, "[55, 11]"},
        {"draft", "bansOfTeam theirs", [](const S& s) { return text(s.bansOfTeam(false)); }, "[64, 14]"},
        {"draft", "bannedOrEnemyChampions", [](const S& s) { return text(s.bannedOrEnemyChampions()); },
         "[-3, 11, 14, 17, 55, 64, 238]"},
        {"draft", "allyTakenChampions", [](const S& s) { return text(s.allyTakenChampions()); }, "[22, 103]"},
        {"draft", "unavailableChampions", [](const S& s) { return text(s.unavailableChampions()); },
         "[-3, 11, 14, 17, 22, 55, 64, 103, 238]"},
        {"draft", "allyBanHovers", [](const S& s) { return text(s.allyBanHovers()); }, "[12]"},
        {"draft", "allyChampionIds", [](const S& s) { return text(s.allyChampionIds()); }, "[17]"},
        {"draft", "enemyChampionIds", [](const S& s) { return text(s.enemyChampionIds()); }, "[238]"},
        {"draft", "championsByCell", [](const S& s) { return text(s.championsByCell()); },
         "{0: 103 open, 1: 17 locked, 2: 99 open, 3: 22 open}"},
        {"draft", "phaseEnd", [](const S& s) { return text(s.phaseEndEpochMs()); }, "1700000025000"},
        {"draft", "swaps", [](const S& s) { return text(s.swaps()); }, "[]"},
        {"draft", "makePick", [](const S& s) { return text(s.makePick(5, false)); }, "5 mid 4/14 open"},
        {"draft", "teammates", [](const S& s) { return text(teammateCells(s)); }, "[0, 1, 3, 4]"},
        // Planning: nothing is in progress, the first open pick is upcoming.
        {"planning", "myActionInProgress pick", [](const S& s) { return text(s.myActionInProgress(QStringLiteral("pick"))); }, "none"},
        {"planning", "upcomingPick", [](const S& s) { return text(s.upcomingPick()); }, "action 21"},
        {"planning", "pickOrder", [](const S& s) { return text(s.pickOrder()); }, "{0: 3, 1: 1, 5: 2}"},
        {"planning", "ourTeamPicksFirst", [](const S& s) { return text(s.ourTeamPicksFirst()); }, "true"},
        {"planning", "myChampionId", [](const S& s) { return text(s.myChampionId()); }, "none"},
        {"planning", "pickState taken", [](const S& s) { return text(s.pickState(8, QStringLiteral("adc"))); }, "none"},
        {"planning", "pickState free", [](const S& s) { return text(s.pickState(50, QStringLiteral("mid"))); }, "50 mid 7/4 open"},
        {"planning", "pickState no lane", [](const S& s) { return text(s.pickState(50, std::nullopt)); }, "50 adc 7/4 open"},
        {"planning", "championsByCell", [](const S& s) { return text(s.championsByCell()); }, "{0: 8 open}"},
        {"planning", "phaseEnd", [](const S& s) { return text(s.phaseEndEpochMs()); }, "none"},
        {"planning", "teammates", [](const S& s) { return text(teammateCells(s)); }, "[0]"},
        // Subset picks in BAN_PICK.
        {"subset", "isSubsetBanPick", [](const S& s) { return text(s.isSubsetBanPick()); }, "true"},
        {"subset", "myActionInProgress pick", [](const S& s) { return text(s.myActionInProgress(QStringLiteral("pick"))); }, "none"},
        {"subset", "upcomingPick", [](const S& s) { return text(s.upcomingPick()); }, "none"},
        {"subset", "hasMyPickAction", [](const S& s) { return text(s.hasMyPickAction()); }, "false"},
        {"subset", "hasMyCompletedBan", [](const S& s) { return text(s.hasMyCompletedBan()); }, "true"},
        {"subset", "myLockedPick", [](const S& s) { return text(s.myLockedPick()); }, "none"},
        {"subset", "subsetPickActionId offered", [](const S& s) { return text(s.subsetPickActionId(45, offered)); }, "31"},
        {"subset", "subsetPickActionId not offered", [](const S& s) { return text(s.subsetPickActionId(47, offered)); }, "none"},
        {"subset", "isOnBench", [](const S& s) { return text(s.isOnBench(45)); }, "false"},
        {"subset", "myBannedChampion", [](const S& s) { return text(s.myBannedChampion()); }, "9"},
        {"subset", "pickState", [](const S& s) { return text(s.pickState(50, QStringLiteral("top"))); }, "none"},
        {"subset", "teammates alone", [](const S& s) { return text(teammateCells(s)); }, "[]"},
        // ARAM: no actions, a bench, simultaneous picks.
        {"aram", "myLockedPick", [](const S& s) { return text(s.myLockedPick()); }, "55 all 32/4 locked"},
        {"aram", "isOnBench 202", [](const S& s) { return text(s.isOnBench(202)); }, "true"},
        {"aram", "isOnBench 55", [](const S& s) { return text(s.isOnBench(55)); }, "false"},
        {"aram", "pickOrder", [](const S& s) { return text(s.pickOrder()); }, "{}"},
        {"aram", "ourTeamPicksFirst", [](const S& s) { return text(s.ourTeamPicksFirst()); }, "none"},
        {"aram", "championsByCell", [](const S& s) { return text(s.championsByCell()); }, "{3: 55 locked, 4: 17 locked}"},
        {"aram", "bansOfTeam", [](const S& s) { return text(s.bansOfTeam(true)); }, "[]"},
        {"aram", "subsetPickActionId", [](const S& s) { return text(s.subsetPickActionId(101, {101})); }, "none"},
        // Swap offers.
        {"swaps", "swaps", [](const S& s) { return text(s.swaps()); },
         "[position-swaps 1@3 SENT, position-swaps 3@4 WEIRD, pick-order-swaps 5@3 RECEIVED, champion-swaps 7@3 AVAILABLE]"},
    };
}

TEST(ChampSelectQueries, AnswerEachFixtureSession) {
    // Each fixture is decoded once and shared by its rows. That is sound because `ask` takes the
    // session as const, so no row can alter it for the next.
    std::map<std::string, ChampSelectSnapshot> sessions;
    for (const auto& c : cases()) {
        auto it = sessions.find(c.fixture);
        if (it == sessions.end()) it = sessions.emplace(c.fixture, champSelectQueriesSession(c.fixture)).first;
        // EXPECT lets the remaining rows run after a mismatch, and the message names the fixture
        // and the query.
        EXPECT_EQ(c.ask(it->second), c.expected) << c.fixture << ": " << c.query;
    }
}

TEST(ChampSelectQueries, OnceILockAPickEveryPickOrderOfferGoes) {
    auto s = champSelectQueriesSession("swaps");
    // Adds a group of its own with a completed pick of champion 9 by cell 2. Of the four offers in
    // the fixture only pick-order swap 5 then disappears; the position and champion swaps stay.
    s.actions.push_back({ChampSelectSnapshot::Action{2, QStringLiteral("pick"), 9, true, false, 40}});
    EXPECT_EQ(text(s.swaps()), "[position-swaps 1@3 SENT, position-swaps 3@4 WEIRD, champion-swaps 7@3 AVAILABLE]");
}

TEST(ChampSelectQueries, LockedPickFallsBackOnTheMemberOnlyWithoutPickActions) {
    auto s = champSelectQueriesSession("subset");
    // The seat keeps champion 55 until the team is cleared, so the answers in between depend on
    // the actions alone.
    s.myTeam[0].championId = 55;
    EXPECT_EQ(text(s.myLockedPick()), "none");  // an open pick action exists
    // Without any pick action the seat decides, and its champion counts as locked.
    s.actions.clear();
    EXPECT_EQ(text(s.myLockedPick()), "55 all 0/0 locked");
    // A completed pick action of champion 0 is still a pick action, so the seat's 55 is not used
    // and the answer is none.
    s.actions = {{ChampSelectSnapshot::Action{0, QStringLiteral("pick"), 0, true, false, 1}}};
    EXPECT_EQ(text(s.myLockedPick()), "none");  // locked with champion 0
    // With no member for the local player, makePick still answers, with lane "all" and both spells
    // 0.
    s.myTeam.clear();
    EXPECT_EQ(text(s.makePick(3, false)), "3 all 0/0 open");
}

// Real recorded sessions, as the client changes them after a bench swap or a trade: the seat
// changes, the completed pick action keeps the champion it was locked with.
json::Json capturedSession(const char* name) {
    const QByteArray bytes = test::sharedData(QStringLiteral("captures/lcu-champselect/") + QLatin1String(name));
    json::Json j = json::Json::parse(bytes.toStdString());
    // A capture may hold the session under "data" or be the session itself; either way the caller
    // gets the session.
    return j.contains("data") ? j["data"] : j;
}

// Returns a reference into `session`, so assigning through it edits the session in place.
json::Json& memberOfCell(json::Json& session, std::int64_t cell) {
    for (json::Json& member : session["myTeam"])
        if (member["cellId"] == cell) return member;
    // Records the failure without stopping the test. The first member is returned below only
    // because a reference has to refer to something.
    ADD_FAILURE() << "no member in cell " << cell;
    return session["myTeam"][0];
}

TEST(ChampSelectQueries, TheSeatHoldsTheChampionTheGameStartsWith) {
    const char* const bench = "lcu_champselect_session_custom3120_bench_finalization_2026_anonymized.json";
    const char* const draft = "lcu_wamp_event_champselect_session_draft_finalization_2026.json";
    // `change` edits the JSON before it is decoded, so a case can also remove a field, which then
    // has to pass through the decoder as a missing one.
    struct Case {
        const char* what;
        const char* capture;
        std::function<void(json::Json&)> change;
        std::string pick;
    };
    // The seat wins while it holds a champion: after the bench swap the action still says 236, but
    // the pick is 12, and after the trade it is 523 instead of 78. With 0 or nothing in the seat,
    // the action's 78 is used again. Lane and spells stay the same in all cases of one capture.
    const std::vector<Case> cases{
        {"ARAM: seat and action agree on Lucian", bench, [](json::Json&) {}, "236 top 6/7 locked"},
        {"ARAM: Alistar swapped in from the bench, the action keeps Lucian", bench,
         [](json::Json& s) {
             // Changes both sides as a bench swap does: 12 takes the seat, and 236 becomes the
             // only champion on the bench. The action is left alone on purpose, since the
             // disagreement is what the case is about.
             s["myTeam"][0]["championId"] = 12;
             s["benchChampions"] = json::Json::array({json::Json{{"championId", 236}, {"isPriority", false}}});
         },
         "12 top 6/7 locked"},
        {"draft: seat and action agree on Poppy", draft, [](json::Json&) {}, "78 top 12/4 locked"},
        {"draft: Poppy traded for Aphelios at finalization", draft,
         [](json::Json& s) {
             // A trade changes two seats. The expected pick follows cell 3, the local player's;
             // cell 4 receives the 78 given away.
             memberOfCell(s, 3)["championId"] = 523;
             memberOfCell(s, 4)["championId"] = 78;
         },
         "523 top 12/4 locked"},
        {"draft: an empty seat keeps the action's champion", draft,
         [](json::Json& s) { memberOfCell(s, 3)["championId"] = 0; }, "78 top 12/4 locked"},
        {"draft: a seat without a champion field keeps it too", draft,
         [](json::Json& s) { memberOfCell(s, 3).erase("championId"); }, "78 top 12/4 locked"},
    };
    for (const Case& c : cases) {
        // Loaded again for each case, so that one case's edits do not reach the next.
        json::Json j = capturedSession(c.capture);
        c.change(j);
        const auto s = json::decode<ChampSelectSnapshot>(j);
        EXPECT_EQ(text(s.myLockedPick()), c.pick) << c.what;
        // Asks with another champion and lane, 200 and mid. Once a pick is locked, both are
        // ignored and the locked pick comes back.
        EXPECT_EQ(text(s.pickState(200, QStringLiteral("mid"))), c.pick) << c.what << ": the pick whose build loads";
    }
}

TEST(ChampSelectQueries, NoIdOnMyOpenPickGivesNoSubsetAction) {
    auto s = champSelectQueriesSession("subset");
    // The second action of the first group is my open pick, the one that gives 31 for champion 45
    // in the table above. Without its id there is nothing to return, even though 45 is offered.
    s.actions[0][1].id.reset();
    EXPECT_EQ(text(s.subsetPickActionId(45, offered)), "none");
    // A new copy brings the id back, so the next none can only come from the phase.
    s = champSelectQueriesSession("subset");
    // Subset picks apply in BAN_PICK only. The same change turns isOnBench(45) from false, as in
    // the table, to true.
    s.timer->phase = QStringLiteral("PLANNING");
    EXPECT_EQ(text(s.subsetPickActionId(45, offered)), "none");
    EXPECT_TRUE(s.isOnBench(45));  // outside BAN_PICK the bench counts
}

TEST(ChampSelectQueries, APhaseEndPastTheIntegerRangeIsNoEnd) {
    // Both ends of the range matter, since the time left can be negative as well as positive.
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t now;
        std::int64_t left;
        std::string end;
    };
    // The end is now plus the time left. Signed overflow is undefined in C++, so a sum that does
    // not fit must be recognised before it is added. The first four rows go one or more past a
    // limit, with the large value on either side. The fifth lands exactly on the maximum, which
    // still counts as an end: (top - 5) + 5 = top. In the last, 1700000000000 - 30000 =
    // 1699999970000, so a negative time left is not refused by itself.
    const std::vector<Case> cases{
        {top, 1, "none"},
        {1, top, "none"},
        {bottom, -1, "none"},
        {-1, bottom, "none"},
        {top - 5, 5, std::to_string(top)},
        {1'700'000'000'000, -30'000, "1699999970000"},  // a client clock running behind
    };
    auto s = champSelectQueriesSession("draft");
    for (const Case& c : cases) {
        // Both timer fields are overwritten in every round, so the shared session carries nothing
        // from one case to the next.
        s.timer->internalNowInEpochMs = c.now;
        s.timer->adjustedTimeLeftInPhase = c.left;
        EXPECT_EQ(text(s.phaseEndEpochMs()), c.end) << c.now << " + " << c.left;
    }
}

// A member picks now while one "pick" action of theirs is in progress and not completed; which
// group holds it does not matter.
TEST(ChampSelectQueries, PickInProgressNeedsARunningUncompletedPickOfThatCell) {
    using Action = ChampSelectSnapshot::Action;
    // Builds an action from the four fields the rule is about. The two flags are optional so that
    // a case can leave one out, which is not the same as setting it to false.
    const auto action = [](std::int64_t cell, const char* type, std::optional<bool> running, std::optional<bool> done) {
        Action a;
        a.actorCellId = cell;
        a.type = QString::fromLatin1(type);
        a.isInProgress = running;
        a.completed = done;
        return a;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<Action>> actions;
        bool expected;
    };
    // The outer braces hold groups, the inner ones the actions of a group. A missing flag is read
    // differently for each: without "completed" the pick still counts as open, but without "in
    // progress" it is not running. The case with an empty first group and a completed ban in the
    // second makes sure that the search goes on to the third.
    const std::vector<Case> cases{
        {"running, not completed", {{action(7, "pick", true, false)}}, true},
        {"completed absent passes", {{action(7, "pick", true, std::nullopt)}}, true},
        {"in progress absent is not running", {{action(7, "pick", std::nullopt, false)}}, false},
        {"completed", {{action(7, "pick", true, true)}}, false},
        {"another cell", {{action(8, "pick", true, false)}}, false},
        {"a ban", {{action(7, "ban", true, false)}}, false},
        {"the type's case counts", {{action(7, "Pick", true, false)}}, false},
        {"a later group, after an empty one", {{}, {action(7, "ban", false, true)}, {action(7, "pick", true, false)}}, true},
        {"no actions", {}, false},
    };
    // pickInProgress is static and needs only the groups and a cell, here 7 for every case.
    for (const Case& c : cases) EXPECT_EQ(ChampSelectSnapshot::pickInProgress(c.actions, 7), c.expected) << c.what;
}

TEST(SwapWords, ConvertBothWaysExactly) {
    // The words are the path segments of the client's swap endpoints and must match exactly. The
    // session's own key "pickOrderSwaps" is not one of them, and neither is "Accept" with a
    // capital.
    EXPECT_EQ(Swap::kindFromWord(QStringLiteral("pick-order-swaps")), Swap::Kind::pickOrder);
    EXPECT_EQ(Swap::kindFromWord(QStringLiteral("pickOrderSwaps")), std::nullopt);
    EXPECT_EQ(Swap::kindFromWord(QStringLiteral("trades")), std::nullopt);
    EXPECT_EQ(Swap::verbFromWord(QStringLiteral("accept")), Swap::Verb::accept);
    EXPECT_EQ(Swap::verbFromWord(QStringLiteral("Accept")), std::nullopt);
    EXPECT_EQ(Swap::word(Swap::Kind::champion), QStringLiteral("champion-swaps"));
    // The two swaps differ in state alone, so both checks below fail if state is left out.
    const Swap a{Swap::Kind::position, 1, 3, QStringLiteral("SENT")};
    Swap b = a;
    b.state = QStringLiteral("RECEIVED");
    EXPECT_NE(a, b);
    // The standard allows unequal values to share a hash. This asks for more: for this pair, a
    // change of state must change the hash too.
    EXPECT_NE(std::hash<Swap>{}(a), std::hash<Swap>{}(b));
}

}  // namespace
}  // namespace tovlin::client
