/*
 * Runs champion-select scouting against a fake tool server and a replaceable store read, then
 * checks what lands on the match. A seat's name and tag form the key, such as One#EUW, under which
 * profiles, sides and met counts meet in the match's known map; the cards in players are built
 * from there. Profiles arrive through an asynchronous task, so tests spin the event loop until it
 * stops before they look at results. Region, account and seats are set first, because scouting
 * reads them when it is called.
 */
#include "model_rig.h"
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/stored_games_seam.h"

#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Seat = scouting::players::Seat;
using MetMap = std::map<QString, scouting::players::Met>;
using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::q;

// A null name leaves both name and tag empty, which stands for a player whose Riot ID is not
// known. Named seats get the tag EUW, so their key is the name followed by #EUW.
Seat seat(const char* name, bool ours = false) {
    Seat s;
    if (name) {
        s.gameName = q(name);
        s.tagLine = q("EUW");
    }
    s.ours = ours;
    s.lane = q("top");
    return s;
}

// OP.GG answering profiles and recent games, failing the profile of "Bad".
struct Scouting {
    // Declared before m, because members are initialised in declaration order and m refers into
    // the rig.
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // The params of the tool calls in order of arrival. They are stored before the answer is
    // chosen, so a call answered with 500 counts too.
    std::vector<json::Json> calls;

    Scouting() {
        rig.mcp.onTool([this](const json::Json& message) {
            calls.push_back(message["params"]);
            const std::string tool = message["params"]["name"].get<std::string>();
            const std::string name = message["params"]["arguments"]["game_name"].get<std::string>();
            // Looks at the name before the tool, so any tool called for Bad fails.
            if (name == "Bad") return HttpAnswer::json("{}", 500);
            const QString file = tool == "lol_get_summoner_profile" ? q("opgg/profile.txt") : q("opgg/match_tiers.txt");
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), tovlin::test::fixture(file).toStdString());
        });
        // Scouting asks nothing without a region, so the fixture supplies one for the tests.
        test::regionOf(m).set(q("EUW"));
    }
    int callsOf(const char* tool) const {
        int n = 0;
        for (const json::Json& c : calls) n += c["name"] == tool ? 1 : 0;
        return n;
    }
};

TEST(ModelScouting, OwnAccountAsASuggestion) {
    test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    client::Profile p;
    p.gameName = q("Holmes");
    EXPECT_EQ(m.champSelect().lookupQuery(p), std::nullopt);  // no tag line
    p.tagLine = q("LOCK");
    // Until the test sets a region the suggestion carries EUNE; once EUW is set, the same account
    // gives EUW.
    EXPECT_EQ(m.champSelect().lookupQuery(p), (Lookup::Suggestion{q("Holmes#LOCK"), q("EUNE")}));
    test::regionOf(m).set(q("EUW"));
    EXPECT_EQ(m.champSelect().lookupQuery(p), (Lookup::Suggestion{q("Holmes#LOCK"), q("EUW")}));
    const Lookup::Suggestion eune{q("Holmes#LOCK"), q("EUNE")};
    // The region is part of both equality and id, so two suggestions for one account in different
    // regions stay distinct.
    EXPECT_NE(*m.champSelect().lookupQuery(p), eune);
    EXPECT_NE(m.champSelect().lookupQuery(p)->id(), eune.id());
}

TEST(ModelScouting, SeatsAreAskedOneAfterTheOtherAndAFailureIsCountedOnce) {
    Scouting s;
    // Must exist before scouting starts, or the summary line could be missed.
    tovlin::test::LogCapture logs;
    const std::shared_ptr<Match> match = test::heldMatch(s.m);
    // Four of the five seats have a name, so four profiles are requested. Bad fails, which leaves
    // three match lists. Two is our own seat and is scouted like the others.
    match->seats = {seat("One"), seat("Bad"), seat(nullptr), seat("Two", true), seat("Three")};
    s.m.champSelect().scoutProfiles(match);
    ASSERT_TRUE(match->profilesTask.task().isRunning());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !match->profilesTask.task().isRunning(); }));

    EXPECT_EQ(s.callsOf("lol_get_summoner_profile"), 4);
    EXPECT_EQ(s.callsOf("lol_list_summoner_matches"), 3);
    EXPECT_EQ(logs.count("OP.GG player profiles: 1 did not come"), 1) << ::testing::PrintToString(logs.messages());
    EXPECT_TRUE(match->known.at(q("Bad#EUW")).profileFailed);
    EXPECT_FALSE(match->known.at(q("Bad#EUW")).profile);
    for (const char* key : {"One#EUW", "Two#EUW", "Three#EUW"}) {
        const scouting::players::Known& k = match->known.at(q(key));
        EXPECT_FALSE(k.profileFailed) << key;
        ASSERT_TRUE(k.profile) << key;
        EXPECT_TRUE(k.profile->matchesTier) << key;
        EXPECT_EQ(k.sides.at(q("g1")), q("BLUE")) << key;
    }
    // Relies on the order of calls: One's profile is call 0 and its match list follows as call 1,
    // before the next seat's profile.
    const json::Json& matches = s.calls.at(1)["arguments"];
    EXPECT_EQ(matches["limit"], 20);
    EXPECT_EQ(matches["region"], "EUW");
    EXPECT_EQ(matches["desired_output_fields"].size(), 4u);
    // One card per seat, the nameless and the failed one included.
    EXPECT_EQ(match->players.get().size(), 5u);

    // Nothing left to ask: no new task; a failed player is not asked again in this match.
    s.m.champSelect().scoutProfiles(match);
    EXPECT_FALSE(match->profilesTask.task().isRunning());
    EXPECT_EQ(s.callsOf("lol_get_summoner_profile"), 4);
}

TEST(ModelScouting, AMatchesFailureKeepsTheProfileWithoutTier) {
    Scouting s;
    // Takes the place of the fixture's handler. This one records nothing, so s.calls and callsOf
    // are of no use in this test.
    s.rig.mcp.onTool([&](const json::Json& message) {
        if (message["params"]["name"] == "lol_list_summoner_matches") return HttpAnswer::json("{}", 500);
        return FakeMcpServer::toolText(message["id"].get<std::int64_t>(),
                                       tovlin::test::fixture(q("opgg/profile.txt")).toStdString());
    });
    tovlin::test::LogCapture logs;
    const std::shared_ptr<Match> match = test::heldMatch(s.m);
    match->seats = {seat("One")};
    s.m.champSelect().scoutProfiles(match);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !match->profilesTask.task().isRunning(); }));
    const scouting::players::Known& k = match->known.at(q("One#EUW"));
    ASSERT_TRUE(k.profile);
    EXPECT_FALSE(k.profile->matchesTier);
    // Sides come from the match list, so they are missing together with the tier, while the
    // profile itself stays usable.
    EXPECT_TRUE(k.sides.empty());
    // The summary counts missing profiles; a lost match list does not add to it.
    EXPECT_EQ(logs.count("OP.GG player profiles: 1 did not come"), 0);
}

TEST(ModelScouting, NothingStartsWithoutRiotIdsOrRegion) {
    Scouting s;
    int reads = 0;
    s.m.functions.readMet = [&](std::optional<records::MatchStore>, std::set<QString>,
                                QString) -> QCoro::Task<std::optional<MetMap>> {
        ++reads;
        co_return MetMap{};
    };
    // With an account set, the missing Riot IDs are the one reason left for not reading the met
    // counts.
    test::StoredGamesSeam::account(s.m.storedGames()).set(q("account"));
    const std::shared_ptr<Match> match = test::heldMatch(s.m);
    match->seats = {seat(nullptr), seat(nullptr)};
    s.m.champSelect().scoutProfiles(match);
    s.m.champSelect().scoutMet(match);
    // isEmpty is stricter than not running: it shows that no task was ever stored, not that one
    // has already ended.
    EXPECT_TRUE(match->profilesTask.task().isEmpty());
    EXPECT_EQ(reads, 0);

    test::regionOf(s.m).set(std::nullopt);
    // A named seat this time, so that the cleared region alone keeps the scouting from starting.
    match->seats = {seat("One")};
    s.m.champSelect().scoutProfiles(match);
    EXPECT_TRUE(match->profilesTask.task().isEmpty());
    // Gives a request that was sent by mistake the chance to arrive before the list of calls is
    // checked.
    tovlin::test::drainEvents();
    EXPECT_TRUE(s.calls.empty());
}

TEST(ModelScouting, AReplacedMatchGetsNothingFromItsScouting) {
    Scouting s;
    // The shared pointer keeps the replaced match alive, so its task and its fields can still be
    // checked after the reset.
    const std::shared_ptr<Match> old = test::heldMatch(s.m);
    old->seats = {seat("One"), seat("Two")};
    s.m.champSelect().scoutProfiles(old);
    s.m.resetMatch();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !old->profilesTask.task().isRunning(); }));
    tovlin::test::drainEvents();
    EXPECT_TRUE(old->known.empty());
    EXPECT_TRUE(old->players.get().empty());
    // The first request may already be on its way when the match is replaced, so zero or one is
    // right. The second seat must not be asked.
    EXPECT_LE(s.callsOf("lol_get_summoner_profile"), 1);
    EXPECT_EQ(s.callsOf("lol_list_summoner_matches"), 0);
}

TEST(ModelScouting, MetCountsOfTheSeats) {
    Scouting s;
    test::StoredGamesSeam::account(s.m.storedGames()).set(q("account"));
    const std::shared_ptr<Match> match = test::heldMatch(s.m);
    match->seats = {seat("One"), seat("Two"), seat(nullptr)};

    // The store's own read: nothing kept yet, so an empty answer; the keys count as asked and
    // the cards are not rebuilt.
    s.m.champSelect().scoutMet(match);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !match->metTask.task().isRunning(); }));
    // The nameless seat has no key and so is not among the asked ones.
    EXPECT_EQ(match->metAsked, (std::set<QString>{q("One#EUW"), q("Two#EUW")}));
    EXPECT_TRUE(match->players.get().empty());

    // Captured by reference below, so assigning to it later changes what the next read returns.
    std::optional<MetMap> answer;  // the store could not be read
    std::vector<std::set<QString>> asked;
    s.m.functions.readMet = [&](std::optional<records::MatchStore>, std::set<QString> keys,
                                QString account) -> QCoro::Task<std::optional<MetMap>> {
        EXPECT_EQ(account, q("account"));
        asked.push_back(keys);
        co_return answer;
    };
    match->seats.push_back(seat("Three"));
    s.m.champSelect().scoutMet(match);
    // One and Two were marked as asked by the first read, so the new seat's key goes out alone.
    // The fake read never suspends, so its effects can be checked right after the call.
    EXPECT_EQ(asked, (std::vector<std::set<QString>>{{q("Three#EUW")}}));
    // A failed read must not leave its key marked as asked, or the counts would not be requested
    // again in this match.
    EXPECT_FALSE(match->metAsked.contains(q("Three#EUW")));

    answer = MetMap{{q("Three#EUW"), scouting::players::Met{2, 1, 1, 0}}};
    s.m.champSelect().scoutMet(match);  // asked again after the failed read
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(match->metAsked.contains(q("Three#EUW")));
    EXPECT_EQ(match->known.at(q("Three#EUW")).met, (scouting::players::Met{2, 1, 1, 0}));
    // Met counts that did arrive rebuild the cards: three earlier seats plus Three make four.
    EXPECT_EQ(match->players.get().size(), 4u);

    // No account: nothing is asked.
    test::StoredGamesSeam::account(s.m.storedGames()).set(std::nullopt);
    // A new key, which would be due for a read if there were an account. The two earlier reads
    // therefore stay the total.
    match->seats.push_back(seat("Four"));
    s.m.champSelect().scoutMet(match);
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace tovlin::model
