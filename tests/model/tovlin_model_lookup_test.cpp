/*
 * Looks up players by Riot ID against a fake OP.GG server, and checks what the model sends, stores
 * and suggests. A lookup asks for the profile and, if that reads, for the recent games; then it
 * stores a result and puts the player at the front of the recent lookups. The tests interrupt a
 * running lookup with a second one, an erasure, another result or the end of the model.
 * Suggestions are built from the player's own profile, the recent lookups and players kept from
 * stored games.
 */
#include "model_rig.h"

#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::runTask;
using Suggestion = Lookup::Suggestion;
using tovlin::test::q;

// OP.GG answering every profile (or `profileText`) and every list of recent games.
struct LookupLookups {
    test::ModelRig rig;
    // Bound to the rig's model while the members are built, so rig has to be declared before it.
    // The reference is dead once dropModel() has run.
    TovlinModel& m = rig.model();
    std::vector<json::Json> calls;
    std::string profileText = tovlin::test::fixture(q("opgg/profile.txt")).toStdString();

    LookupLookups() {
        // The handler captures this and reads profileText on each call, so a test can change the
        // text after construction, but the struct must stay where it is.
        rig.mcp.onTool([this](const json::Json& message) {
            calls.push_back(message["params"]);
            const bool profile = message["params"]["name"] == "lol_get_summoner_profile";
            const std::string text = profile ? profileText : tovlin::test::fixture(q("opgg/match_tiers.txt")).toStdString();
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text);
        });
    }
    void lookUp(const char* text, std::optional<QString> region = std::nullopt) {
        // A failed ASSERT leaves this method only, and the calling test goes on.
        ASSERT_TRUE(runTask(m.lookUpSummoner(q(text), std::move(region))));
    }
};

TEST(ModelLookup, AFoundPlayerWithTheDefaultRegion) {
    LookupLookups l;
    l.m.lookupTyped.set(q("Fak"));
    // The spaces around the name and the tag are dropped: the request and the stored Riot ID both
    // have Faker and KR1.
    l.lookUp(" Faker # KR1 ");
    ASSERT_EQ(l.calls.size(), 2u);
    for (const json::Json& call : l.calls) {
        EXPECT_EQ(call["arguments"]["region"], "EUNE");
        EXPECT_EQ(call["arguments"]["game_name"], "Faker");
        EXPECT_EQ(call["arguments"]["tag_line"], "KR1");
        EXPECT_EQ(call["arguments"]["lang"], "en_US");
    }
    EXPECT_EQ(l.calls[1]["name"], "lol_list_summoner_matches");
    EXPECT_EQ(l.calls[1]["arguments"]["limit"], 20);
    EXPECT_EQ(l.calls[1]["arguments"]["desired_output_fields"].size(), 2u);

    const std::optional<Lookup>& found = l.m.lookup.get();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->riotId, q("Faker#KR1"));
    EXPECT_TRUE(found->found);
    EXPECT_EQ(found->region, q("EUNE"));
    EXPECT_EQ(found->card.state, scouting::PlayerCard::State::data);
    ASSERT_TRUE(found->card.profile);
    EXPECT_TRUE(found->card.profile->matchesTier);
    EXPECT_EQ(l.m.lookupRecent.get(), (std::vector<Suggestion>{{q("Faker#KR1"), q("EUNE")}}));
    // The text being typed is cleared once the player was found.
    EXPECT_EQ(l.m.lookupTyped.get(), QString());
    EXPECT_FALSE(l.m.lookingUp.get());
    EXPECT_EQ(l.m.lookupWrites, 1);
}

// A text without a # and a region outside the list are turned down before a request is sent or the
// busy flag is left set.
TEST(ModelLookup, WhatIsNotLookedUp) {
    LookupLookups l;
    l.lookUp("NoHashHere");
    l.lookUp("Faker#KR1", q("XX"));  // not a region of the list
    EXPECT_TRUE(l.calls.empty());
    EXPECT_FALSE(l.m.lookingUp.get());
    EXPECT_EQ(l.m.lookupWrites, 0);

    // A second lookup while one runs changes nothing and sends nothing.
    QCoro::Task<> first = l.m.lookUpSummoner(q("Faker#KR1"), q("KR"));
    ASSERT_TRUE(l.m.lookingUp.get());
    l.lookUp("Other#EUW", q("EUW"));
    ASSERT_TRUE(runTask(std::move(first)));
    ASSERT_EQ(l.calls.size(), 2u);
    for (const json::Json& call : l.calls) EXPECT_EQ(call["arguments"]["game_name"], "Faker");
    EXPECT_EQ(l.m.lookup.get()->riotId, q("Faker#KR1"));
}

// A player who was not found is still a result: the lookup is stored with found false and without
// a profile, but the recent lookups do not gain an entry.
TEST(ModelLookup, AProfileThatDoesNotReadIsNotFound) {
    LookupLookups l;
    l.m.lookupRecent.set({{q("Kept#EUW"), q("EUW")}});
    l.profileText = "Internal error";
    l.lookUp("Ghost#EUW", q("EUW"));
    ASSERT_EQ(l.calls.size(), 1u);  // no list of recent games
    ASSERT_TRUE(l.m.lookup.get());
    EXPECT_FALSE(l.m.lookup.get()->found);
    EXPECT_FALSE(l.m.lookup.get()->card.profile);
    EXPECT_EQ(l.m.lookupRecent.get(), (std::vector<Suggestion>{{q("Kept#EUW"), q("EUW")}}));

    // An OP.GG failure ends the same way.
    l.rig.mcp.onTool([](const json::Json&) { return HttpAnswer::json("{}", 500); });
    l.lookUp("Ghost2#EUW", q("EUW"));
    EXPECT_EQ(l.m.lookup.get()->riotId, q("Ghost2#EUW"));
    EXPECT_FALSE(l.m.lookup.get()->found);
    EXPECT_EQ(l.m.lookupRecent.get().size(), 1u);
}

TEST(ModelLookup, RecentLookupsNewestFirstOncePerRiotId) {
    LookupLookups l;
    // The kept "faker#kr1" differs in case alone, so the new lookup takes its place at the front
    // with the new spelling and region.
    l.m.lookupRecent.set({{q("other#EUW"), q("EUW")}, {q("faker#kr1"), q("KR")}});
    l.lookUp("Faker#KR1", q("EUW"));
    EXPECT_EQ(l.m.lookupRecent.get(), (std::vector<Suggestion>{{q("Faker#KR1"), q("EUW")}, {q("other#EUW"), q("EUW")}}));

    // Eleven lookups, P0 to P10, join the two entries already there. The list holds ten, so P10 to
    // P1 remain, and P0 drops out with the two older entries.
    for (int i = 0; i < 11; ++i) l.lookUp(qPrintable(QStringLiteral("P%1#EUW").arg(i)), q("EUW"));
    const std::vector<Suggestion>& recent = l.m.lookupRecent.get();
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent.front().riotId, q("P10#EUW"));
    EXPECT_EQ(recent.back().riotId, q("P1#EUW"));
}

// Two things can overtake a running lookup: a raised erasures counter and another stored result.
// In both cases its answer is dropped, also from the recent lookups, and the busy flag is cleared
// all the same.
TEST(ModelLookup, AResultStoredOrErasedMeanwhileWins) {
    for (const bool erase : {false, true}) {
        LookupLookups l;
        QCoro::Task<> running = l.m.lookUpSummoner(q("Faker#KR1"), q("KR"));
        if (erase)
            ++l.m.erasures;
        else
            l.m.storeLookup(std::nullopt);
        ASSERT_TRUE(runTask(std::move(running)));
        EXPECT_EQ(l.m.lookup.get(), std::nullopt) << erase;
        EXPECT_TRUE(l.m.lookupRecent.get().empty()) << erase;
        EXPECT_FALSE(l.m.lookingUp.get()) << erase;
    }
}

TEST(ModelLookup, AModelGoneDuringALookupIsNotTouched) {
    LookupLookups l;
    QCoro::Task<> running = l.m.lookUpSummoner(q("Faker#KR1"), q("KR"));
    // From here on l.m must not be used, so the test asks the rig instead.
    l.rig.dropModel();
    ASSERT_TRUE(runTask(std::move(running)));
    EXPECT_FALSE(l.rig.hasModel());
}

// The typed text is trimmed and matched with the start of the name, without regard to case or
// accents: "aR" finds Árpi but not Karl#AR. ARNOLD#X is already there from the recent lookups,
// whose region wins. The list ends at six, which leaves out Arya#5.
TEST(ModelLookup, SuggestionsOwnFirstThenRecentThenKept) {
    test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    client::Profile own;
    own.gameName = q("Árpi");
    own.tagLine = q("HU");
    m.profile.set(own);
    m.lookupRecent.set({{q("arnold#X"), q("EUW")}, {q("Karl#AR"), q("EUW")}});
    m.lookupKept.set({{q("ARNOLD#X"), q("EUNE")},
                      {q("Ármin#1"), q("EUNE")},
                      {q("Aranka#2"), q("EUNE")},
                      {q("Arwen#3"), q("EUNE")},
                      {q("Arthur#4"), q("EUNE")},
                      {q("Arya#5"), q("EUNE")}});
    const std::vector<Suggestion> got = m.lookupSuggestions(q("  aR "));
    EXPECT_EQ(got, (std::vector<Suggestion>{{q("Árpi#HU"), q("EUNE")},
                                            {q("arnold#X"), q("EUW")},
                                            {q("Ármin#1"), q("EUNE")},
                                            {q("Aranka#2"), q("EUNE")},
                                            {q("Arwen#3"), q("EUNE")},
                                            {q("Arthur#4"), q("EUNE")}}));
    EXPECT_TRUE(m.lookupSuggestions(q("  ")).empty());
}

// Stores one captured game and expects its other players as suggestions: nine remain once the
// account's own entry is left out.
TEST(ModelLookup, KeptPlayersFromTheStore) {
    test::ModelRig rig;
    ASSERT_TRUE(rig.store->saveDetails(7, tovlin::test::fixture(q("client/game-detail.json")), QByteArray()));
    TovlinModel& m = rig.model();
    ASSERT_TRUE(runTask(m.loadLookupKept()));
    EXPECT_TRUE(m.lookupKept.get().empty());  // no account yet: unchanged

    m.storedAccount.set(q("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11"));
    m.region.set(q("EUW"));
    ASSERT_TRUE(runTask(m.loadLookupKept()));
    const std::vector<Suggestion>& kept = m.lookupKept.get();
    ASSERT_EQ(kept.size(), 9u);
    EXPECT_EQ(kept.front(), (Suggestion{q("P1#EUW"), q("EUW")}));
    for (const Suggestion& s : kept) EXPECT_NE(s.riotId, q("P3#EUW"));  // the account itself
}

}  // namespace
}  // namespace tovlin::model
