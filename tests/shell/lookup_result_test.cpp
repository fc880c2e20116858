/*
 * Turns lookup values built by hand into the page's result block and checks it against golden text
 * and single fields. Most tests start from one complete found player and damage or replace a part
 * of it, so the difference in the output can be traced to that part. The outcomes covered are a
 * found player, a card still loading, a player not found and a failed request, and they differ in
 * whether a band, champions or other regions are offered.
 */
#include "shell/builders/lookup_result.h"

#include "shell/builders/player_band.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using CardState = scouting::PlayerCard::State;

// Takes six integers of which five share a meaning by position only, so mixed-up arguments would
// still compile. The order is id, games, wins, kills, deaths, assists.
opgg::OPGGProfile::Champion seasonChampion(std::int64_t id, std::int64_t games, std::int64_t wins, std::int64_t kills,
                                           std::int64_t deaths, std::int64_t assists) {
    opgg::OPGGProfile::Champion c;
    c.id = id;
    c.games = games;
    c.wins = wins;
    c.kills = kills;
    c.deaths = deaths;
    c.assists = assists;
    return c;
}

// Returns a new value on each call, so a test may change its copy freely. Both the found flag and
// the card state are set, since a result counts as found only when the card is not hidden either.
model::Lookup foundPlayer() {
    model::Lookup lookup;
    lookup.riotId = QStringLiteral("Faker#KR1");
    lookup.region = QStringLiteral("KR");
    lookup.found = true;
    lookup.card.state = CardState::data;
    lookup.card.championId = 103;
    opgg::LeagueEntry rank;
    rank.tier = QStringLiteral("GOLD");
    rank.rank = QStringLiteral("I");
    rank.leaguePoints = 60;
    rank.wins = 20;
    rank.losses = 10;
    lookup.card.rank = rank;
    opgg::OPGGProfile profile;
    profile.level = 312;
    profile.recent = {10, 6};
    // Not in games order: the bars divide by the most games of the list.
    profile.champions = {seasonChampion(103, 10, 5, 50, 20, 70), seasonChampion(238, 40, 30, 200, 100, 200),
                         seasonChampion(999, 0, 0, 0, 0, 0)};
    lookup.card.profile = profile;
    return lookup;
}

class LookupResult : public ::testing::Test {
protected:
    test::ShellModel m;
};

TEST_F(LookupResult, FoundAndNotFoundGoldens) {
    EXPECT_EQ(json::encodeText(lookupResult(m.model(), foundPlayer())), test::golden(QStringLiteral("lookup_found.json")));
    // The found flag keeps its default here, and the named region differs from the tag in the Riot
    // ID, so the golden text shows which of the two is used.
    model::Lookup missing;
    missing.riotId = QStringLiteral("Name#EUW1");
    missing.region = QStringLiteral("EUNE");
    EXPECT_EQ(json::encodeText(lookupResult(m.model(), missing)), test::golden(QStringLiteral("lookup_not_found.json")));
}

TEST_F(LookupResult, AHiddenCardOrAnUnknownRegionIsNotFound) {
    model::Lookup hidden = foundPlayer();
    // Everything else about the player is still filled in, including rank and champions, yet none
    // of it may reach the page.
    hidden.card.state = CardState::hidden;
    const view::Lookup result = lookupResult(m.model(), hidden);
    EXPECT_FALSE(result.band);
    EXPECT_TRUE(result.champions.empty());
    EXPECT_EQ(result.notFound, "No such player: Faker#KR1 \u00b7 KR");
    // The region that was searched is left out of the offer: 14 remain for KR, against 15 below
    // where no region is set.
    EXPECT_EQ(result.otherRegions.size(), 14u);

    model::Lookup nowhere;
    nowhere.riotId = QStringLiteral("Name#TAG");
    EXPECT_EQ(lookupResult(m.model(), nowhere).otherRegions.size(), 15u);
}

// OP.GG not answering is a failure, not a player who does not exist.
TEST_F(LookupResult, AFailedLookupSaysItFailed) {
    model::Lookup failed;
    failed.riotId = QStringLiteral("Faker#KR1");
    failed.region = QStringLiteral("KR");
    failed.failed = true;
    const view::Lookup result = lookupResult(m.model(), failed);
    EXPECT_FALSE(result.band);
    EXPECT_EQ(result.notFound, "Couldn't load the OP.GG data.");
    EXPECT_FALSE(result.otherRegion) << "another region cannot help while OP.GG is down";
    EXPECT_TRUE(result.otherRegions.empty());
}

TEST_F(LookupResult, SeasonChampionsAreCutAndNeverOverfull) {
    model::Lookup lookup = foundPlayer();
    lookup.card.profile->champions.clear();
    // Makes champions 1 to 7 with 0, 10, 20, 30, 40, 50 and 60 games. The first five are kept in
    // their given order, so the busiest two are cut.
    for (std::int64_t i = 0; i < 7; ++i) lookup.card.profile->champions.push_back(seasonChampion(i + 1, 10 * i, 0, 0, 0, 0));
    const view::Lookup result = lookupResult(m.model(), lookup);
    ASSERT_EQ(result.champions.size(), 5u);
    EXPECT_EQ(result.champions[4].share, 1.0);  // 40 games, the most of the five shown
    // This is 10 games out of 40. Dividing by the 60 games of a champion that was cut would give a
    // smaller share, and the bar above would not be full.
    EXPECT_EQ(result.champions[1].share, 0.25);
    for (const view::Played& line : result.champions) EXPECT_LE(line.share, 1.0);

    // Only champions without games: every share is 0, none divides by zero.
    lookup.card.profile->champions = {seasonChampion(103, 0, 0, 0, 0, 0)};
    // Uses at() so that an empty list fails with an exception instead of reading past the end.
    EXPECT_EQ(lookupResult(m.model(), lookup).champions.at(0).share, 0.0);
    // A card still loading has no OP.GG profile yet.
    lookup.card.profile.reset();
    // The found flag is still set from the start of the test, which is why a band is expected even
    // without a profile.
    lookup.card.state = CardState::loading;
    const view::Lookup loading = lookupResult(m.model(), lookup);
    EXPECT_TRUE(loading.band);
    EXPECT_TRUE(loading.champions.empty());
    EXPECT_EQ(loading.band->subtitle, "KR \u00b7 found by Riot ID");
    EXPECT_FALSE(loading.band->ring);
}

TEST_F(LookupResult, LookupBandRingAndRank) {
    model::Lookup lookup = foundPlayer();
    // With no recent games there is nothing to divide by, so the ring is left out and not drawn at
    // zero.
    lookup.card.profile->recent = {0, 0};
    EXPECT_FALSE(lookupBand(m.model(), lookup).ring);
    lookup.card.profile->recent = {1, 1};
    EXPECT_EQ(lookupBand(m.model(), lookup).ring->share, 1.0);

    // A ranked entry without tier and division reads as an empty rank text; no entry is unranked.
    lookup.card.rank = opgg::LeagueEntry{};
    EXPECT_EQ(json::encodeText(lookupBand(m.model(), lookup).ranks),
              R"([{"lp":0,"lpText":"0 LP","rank":"","title":"Solo/Duo"}])");
    lookup.card.rank.reset();
    // Without a champion on the card the band has no art, while the rank text beside it is still
    // built.
    lookup.card.championId.reset();
    const view::Band band = lookupBand(m.model(), lookup);
    EXPECT_EQ(json::encodeText(band.ranks), R"([{"rank":"Unranked","title":"Solo/Duo"}])");
    EXPECT_FALSE(band.art);
}

}  // namespace
}  // namespace tovlin::shell
