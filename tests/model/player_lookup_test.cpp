// The player lookup on its own: a services bundle over an OP.GG stand-in and a read interface
// that answers from a few fields, without the model; and its reads through the model.
#include "model/feature_services.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/player_lookup.h"
#include "model/player_lookup_seam.h"
#include "model/stored_games_seam.h"

#include "model_rig.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fake_mcp_server.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovlin::model::test {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::q;
using tovlin::test::runTask;
using Suggestion = Lookup::Suggestion;
using Seam = PlayerLookupSeam;

// What the lookup reads of the rest of the model, held in plain fields.
class LookupReads final : public PlayerLookupReads {
public:
    // The three reads return the fields as they stand at the moment of the call, so a test can
    // change a field between two lookups and the lookup sees the new value.
    [[nodiscard]] std::optional<QString> clientRegion() const override { return region; }
    [[nodiscard]] std::optional<Suggestion> ownRiotId() const override { return own; }
    [[nodiscard]] std::optional<QString> currentAccount() const override { return account; }

    std::optional<QString> region;
    std::optional<Suggestion> own;
    std::optional<QString> account;
};

// The lookup over the bundle, with OP.GG answering every profile (or `profileText`) and every
// list of recent games.
// The stand-in OP.GG server, up before the bundle's client is made for it.
struct LookupServer {
    tovlin::test::FakeMcpServer mcp;
};

// LookupServer comes first among the bases because bases are built in the order they are listed:
// mcp must already exist when its url goes into the options of FeatureServices. Swapping the two
// would read the url of an unbuilt server.
struct LookupAlone : LookupServer, FeatureServices {
    LookupAlone() : FeatureServices(Options{.opgg = mcp.url()}), lookup(services(), reads) {
        // The handler captures this, so a LookupAlone has to stay where it was built. It keeps the
        // params of a call before answering, which lets the tests check both what was sent and in
        // which order.
        mcp.onTool([this](const json::Json& message) {
            calls.push_back(message["params"]);
            const bool profile = message["params"]["name"] == "lol_get_summoner_profile";
            // Any tool other than the profile one gets the list of recent games, so a call with a
            // wrong tool name is still answered here; the name is checked in the test itself.
            const std::string text = profile ? profileText : tovlin::test::fixture(q("opgg/match_tiers.txt")).toStdString();
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text);
        });
    }
    // A failed ASSERT leaves this helper and not the test that called it, so the test goes on to
    // its own checks.
    void lookUp(const char* text, std::optional<QString> region = std::nullopt) {
        ASSERT_TRUE(runTask(lookup.lookUp(q(text), std::move(region))));
    }

    // Declared before lookup, which is constructed with it and goes on reading it: members are
    // built in this order and destroyed in the reverse one.
    LookupReads reads;
    PlayerLookup lookup;
    std::vector<json::Json> calls;
    // Read at the time of a call, so a test may replace it after construction to change the next
    // answer.
    std::string profileText = tovlin::test::fixture(q("opgg/profile.txt")).toStdString();
};

TEST(PlayerLookupAlone, AFoundPlayerWithTheDefaultRegion) {
    LookupAlone l;
    // Something is typed beforehand so that the empty text expected at the end shows that the
    // lookup cleared it.
    l.lookup.setTyped(q("Fak"));
    // The spaces around the name, the # and the tag are dropped: " Faker # KR1 " is sent as
    // "Faker" and "KR1", and shown as "Faker#KR1".
    l.lookUp(" Faker # KR1 ");
    ASSERT_EQ(l.calls.size(), 2u);
    for (const json::Json& call : l.calls) {
        // Neither the call nor the client gives a region here, so the lookup falls back to EUNE.
        EXPECT_EQ(call["arguments"]["region"], "EUNE");
        EXPECT_EQ(call["arguments"]["game_name"], "Faker");
        EXPECT_EQ(call["arguments"]["tag_line"], "KR1");
        EXPECT_EQ(call["arguments"]["lang"], "en_US");
    }
    EXPECT_EQ(l.calls[1]["name"], "lol_list_summoner_matches");
    EXPECT_EQ(l.calls[1]["arguments"]["limit"], 20);
    EXPECT_EQ(l.calls[1]["arguments"]["desired_output_fields"].size(), 2u);

    const std::optional<Lookup>& found = l.lookup.result();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->riotId, q("Faker#KR1"));
    EXPECT_TRUE(found->found);
    EXPECT_EQ(found->region, q("EUNE"));
    EXPECT_EQ(found->card.state, scouting::PlayerCard::State::data);
    ASSERT_TRUE(found->card.profile);
    EXPECT_TRUE(found->card.profile->matchesTier);
    EXPECT_EQ(l.lookup.recent(), (std::vector<Suggestion>{{q("Faker#KR1"), q("EUNE")}}));
    EXPECT_EQ(l.lookup.typed(), QString());
    EXPECT_FALSE(l.lookup.lookingUp());
    // The counter stands at 1 although two calls were made, so it does not go up with each answer.
    EXPECT_EQ(Seam::writes(l.lookup), 1);

    // The client's region, once read, is the default.
    l.reads.region = q("EUW");
    EXPECT_EQ(l.lookup.region(), q("EUW"));
    l.lookUp("Caps#EUW");
    // The last call is the list of recent games of the second lookup, so the region is checked
    // past the profile call too.
    EXPECT_EQ(l.calls.back()["arguments"]["region"], "EUW");
    EXPECT_EQ(l.lookup.result()->region, q("EUW"));
}

TEST(PlayerLookupAlone, WhatIsNotLookedUp) {
    LookupAlone l;
    // Without a # there is no tag line to send, so the lookup ends before any call.
    l.lookUp("NoHashHere");
    l.lookUp("Faker#KR1", q("XX"));  // not a region of the list
    EXPECT_TRUE(l.calls.empty());
    EXPECT_FALSE(l.lookup.lookingUp());
    EXPECT_EQ(Seam::writes(l.lookup), 0);

    // A second lookup while one runs changes nothing and sends nothing.
    QCoro::Task<> first = l.lookup.lookUp(q("Faker#KR1"), q("KR"));
    // A QCoro task runs at once up to its first suspension, so the lookup already counts as
    // running here, before the event loop has turned.
    ASSERT_TRUE(l.lookup.lookingUp());
    l.lookUp("Other#EUW", q("EUW"));
    ASSERT_TRUE(runTask(std::move(first)));
    // Both calls belong to the first lookup, its profile and its recent games; a second lookup let
    // through would have brought the count above two.
    ASSERT_EQ(l.calls.size(), 2u);
    for (const json::Json& call : l.calls) EXPECT_EQ(call["arguments"]["game_name"], "Faker");
    EXPECT_EQ(l.lookup.result()->riotId, q("Faker#KR1"));
}

TEST(PlayerLookupAlone, AProfileThatDoesNotReadIsNotFound) {
    LookupAlone l;
    tovlin::test::LogCapture logs;
    // An entry is put in first so that the checks below catch both a failed lookup being added and
    // the list being emptied.
    Seam::recent(l.lookup).set({{q("Kept#EUW"), q("EUW")}});
    l.profileText = "Internal error";
    l.lookUp("Ghost#EUW", q("EUW"));
    ASSERT_EQ(l.calls.size(), 1u);  // no list of recent games
    ASSERT_TRUE(l.lookup.result());
    EXPECT_FALSE(l.lookup.result()->found);
    EXPECT_FALSE(l.lookup.result()->failed) << "OP.GG answered: no such player";
    EXPECT_FALSE(l.lookup.result()->card.profile);
    EXPECT_EQ(l.lookup.recent(), (std::vector<Suggestion>{{q("Kept#EUW"), q("EUW")}}));
    // An answer that holds no profile counts as an ordinary outcome and leaves no log line, unlike
    // the server error below.
    EXPECT_TRUE(logs.startingWith("player lookup").empty());

    // An OP.GG failure is not found either, but as a failure, and logged.
    l.mcp.onTool([](const json::Json&) { return HttpAnswer::json("{}", 500); });
    l.lookUp("Ghost2#EUW", q("EUW"));
    // The new Riot ID shows that this is the result of the second lookup and not the earlier
    // not-found one left standing.
    EXPECT_EQ(l.lookup.result()->riotId, q("Ghost2#EUW"));
    EXPECT_FALSE(l.lookup.result()->found);
    EXPECT_TRUE(l.lookup.result()->failed);
    EXPECT_EQ(l.lookup.recent().size(), 1u);
    EXPECT_EQ(logs.startingWith("player lookup of Ghost2#EUW in EUW failed: ").size(), 1u) << testing::PrintToString(logs.messages());
}

TEST(PlayerLookupAlone, RecentLookupsNewestFirstOncePerRiotId) {
    LookupAlone l;
    // The seeded faker#kr1 differs from the next lookup in case and region. Riot IDs are compared
    // without regard to case, so the old entry is replaced rather than joined: the new spelling
    // and EUW move to the front, and other#EUW slides to second place.
    Seam::recent(l.lookup).set({{q("other#EUW"), q("EUW")}, {q("faker#kr1"), q("KR")}});
    l.lookUp("Faker#KR1", q("EUW"));
    EXPECT_EQ(l.lookup.recent(), (std::vector<Suggestion>{{q("Faker#KR1"), q("EUW")}, {q("other#EUW"), q("EUW")}}));

    // Eleven lookups, P0 to P10, go on top of the two entries already there. The list holds ten,
    // so P10 to P1 remain, and P0 drops out along with Faker#KR1 and other#EUW.
    for (int i = 0; i < 11; ++i) l.lookUp(qPrintable(QStringLiteral("P%1#EUW").arg(i)), q("EUW"));
    const std::vector<Suggestion>& recent = l.lookup.recent();
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent.front().riotId, q("P10#EUW"));
    EXPECT_EQ(recent.back().riotId, q("P1#EUW"));
}

TEST(PlayerLookupAlone, AResultClearedOrErasedMeanwhileWins) {
    for (const bool erase : {false, true}) {
        LookupAlone l;
        // The task is left suspended on its first call, so the clear or the erase below falls
        // between the question and its answer.
        QCoro::Task<> running = l.lookup.lookUp(q("Faker#KR1"), q("KR"));
        if (erase)
            l.lookup.forgetErased();
        else
            l.lookup.clear();
        ASSERT_TRUE(runTask(std::move(running)));
        // The late answer must bring back neither the result nor a recent entry, or erased data
        // would return on its own; the running flag still has to end, or no further lookup could
        // start.
        EXPECT_EQ(l.lookup.result(), std::nullopt) << erase;
        EXPECT_TRUE(l.lookup.recent().empty()) << erase;
        EXPECT_FALSE(l.lookup.lookingUp()) << erase;
    }
}

TEST(PlayerLookupAlone, ErasingForgetsThePlayersSeen) {
    LookupAlone l;
    l.lookUp("Faker#KR1", q("KR"));
    // The kept list is filled by hand, since the bundle alone loads none, to show that erasing
    // empties it as well as the recent one.
    Seam::kept(l.lookup).set({{q("Someone#EUW"), q("EUW")}});
    l.lookup.setTyped(q("So"));
    l.lookup.forgetErased();
    EXPECT_TRUE(l.lookup.recent().empty());
    EXPECT_TRUE(l.lookup.kept().empty());
    EXPECT_EQ(l.lookup.typed(), QString());
    EXPECT_TRUE(l.lookup.result()) << "the result shown stays until it is left";
}

TEST(PlayerLookupAlone, SuggestionsOwnFirstThenRecentThenKept) {
    LookupAlone l;
    // The own ID matches "ar" despite its accent, so accents are folded for the comparison while
    // the suggestion keeps its spelling.
    l.reads.own = Suggestion{q("Árpi#HU"), q("EUNE")};
    // Karl#AR holds "ar" inside the name and as its tag but does not start with it, so it is not
    // suggested: what counts is the beginning of the Riot ID.
    Seam::recent(l.lookup).set({{q("arnold#X"), q("EUW")}, {q("Karl#AR"), q("EUW")}});
    // ARNOLD#X repeats the recent arnold#X in another case and is left out, so the recent entry
    // and its region EUW win. Arya#5 matches too but would be the seventh suggestion, and the list
    // ends at six.
    Seam::kept(l.lookup).set({{q("ARNOLD#X"), q("EUNE")},
                              {q("Ármin#1"), q("EUNE")},
                              {q("Aranka#2"), q("EUNE")},
                              {q("Arwen#3"), q("EUNE")},
                              {q("Arthur#4"), q("EUNE")},
                              {q("Arya#5"), q("EUNE")}});
    // The typed text is trimmed and its case ignored, so "  aR " searches for "ar".
    const std::vector<Suggestion> got = l.lookup.suggestions(q("  aR "));
    EXPECT_EQ(got, (std::vector<Suggestion>{{q("Árpi#HU"), q("EUNE")},
                                            {q("arnold#X"), q("EUW")},
                                            {q("Ármin#1"), q("EUNE")},
                                            {q("Aranka#2"), q("EUNE")},
                                            {q("Arwen#3"), q("EUNE")},
                                            {q("Arthur#4"), q("EUNE")}}));
    // Blank text matches nothing, rather than being an empty beginning that fits every name.
    EXPECT_TRUE(l.lookup.suggestions(q("  ")).empty());
}

TEST(PlayerLookupAlone, KeptPlayersNeedAStore) {
    LookupAlone l;
    // The account is set so that a missing one cannot be the reason for the empty list; the load
    // still has to finish without a store.
    l.reads.account = q("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11");
    ASSERT_TRUE(runTask(l.lookup.loadKept()));
    EXPECT_TRUE(l.lookup.kept().empty());
}

TEST(ModelLookup, AModelGoneDuringALookupIsNotTouched) {
    ModelRig rig;
    QCoro::Task<> running = rig.model().playerLookup().lookUp(q("Faker#KR1"), q("KR"));
    // The model, and the lookup inside it, is destroyed while the task waits for its answer. The
    // task must still run to its end, and must do so without reaching into the lookup it was
    // started on.
    rig.dropModel();
    ASSERT_TRUE(runTask(std::move(running)));
    EXPECT_FALSE(rig.hasModel());
}

// The model answers the lookup's reads: the own profile, the region and the stored account.
TEST(ModelLookup, ReadsThroughTheModel) {
    ModelRig rig;
    ASSERT_TRUE(rig.store->saveDetails(7, tovlin::test::fixture(q("client/game-detail.json")), QByteArray()));
    TovlinModel& m = rig.model();
    PlayerLookup& lookup = m.playerLookup();
    ASSERT_TRUE(runTask(lookup.loadKept()));
    EXPECT_TRUE(lookup.kept().empty());  // no account yet: unchanged

    StoredGamesSeam::account(m.storedGames()).set(q("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11"));
    regionOf(m).set(q("EUW"));
    ASSERT_TRUE(runTask(lookup.loadKept()));
    const std::vector<Suggestion>& kept = lookup.kept();
    // The nine are the players of the saved game without P3#EUW, whose account was set above.
    ASSERT_EQ(kept.size(), 9u);
    EXPECT_EQ(kept.front(), (Suggestion{q("P1#EUW"), q("EUW")}));
    for (const Suggestion& s : kept) EXPECT_NE(s.riotId, q("P3#EUW"));  // the account itself

    // The own profile is made the same as the first kept player, so that the two sources offer the
    // same Riot ID and the duplicate has to be dropped.
    client::Profile own;
    own.gameName = q("P1");
    own.tagLine = q("EUW");
    test::profileOf(m).set(own);
    const std::vector<Suggestion> got = lookup.suggestions(q("p1"));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), (Suggestion{q("P1#EUW"), q("EUW")}));
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const Suggestion& s) { return s.riotId == q("P1#EUW"); }), 1)
        << "the own Riot ID first, the kept one not again";
}

}  // namespace
}  // namespace tovlin::model::test
