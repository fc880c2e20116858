/*
 * Checks which parts profilePage() puts on the page for the chosen tab, the known profile, the
 * champion data and a running lookup, and what playerSearch() offers beside it. The tests set the
 * model's state through navigation and the seams, build the page and look at its fields or its
 * encoded JSON. Both builders return a snapshot of the model, so each change needs a new call. The
 * fixture's model has its clock and day zone fixed.
 */
#include "shell/builders/profile_page.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/player_lookup_seam.h"
#include "model/static_data_seam.h"
#include "profile_games.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tovlin::shell {
namespace {

using PageTab = model::ProfileTab;

// Encodes the page and reads back its top-level keys. A part that isn't set is left out of the
// JSON, so the keys tell which parts were built, and a part that appears unasked fails the
// comparison too.
std::set<std::string> profileKeysOf(const view::ProfilePage& page) {
    std::set<std::string> keys;
    const json::Json parsed = json::parse(json::encodeText(page)).value();
    for (const auto& [key, value] : parsed.items()) keys.insert(key);
    return keys;
}

// Has a rank but no games, so the page has a band while its tabs have little to show.
client::Profile knownPlayer() {
    client::Profile p;
    p.name = QStringLiteral("Me#EUW");
    p.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 10, 8};
    return p;
}

class ProfilePage : public ::testing::Test {
protected:
    model::Lookup shownLookup() {
        model::Lookup lookup;
        lookup.riotId = QStringLiteral("Other#EUW");
        lookup.region = QStringLiteral("EUW");
        return lookup;
    }
    test::ProfileModel m;
};

TEST_F(ProfilePage, WithoutAProfileGolden) {
    EXPECT_EQ(json::encodeText(profilePage(m.model())), test::golden(QStringLiteral("profile_without_profile.json")));
    // The same model is used again, so the status must follow the language at the next build.
    m.settings().setLang(Lang::hu);
    const view::ProfilePage hu = profilePage(m.model());
    EXPECT_EQ(hu.status, "A LoL-kliens nem fut");
    EXPECT_EQ(playerSearch(m.model()).title, "Játékos keresése");
}

TEST_F(ProfilePage, OnlyTheChosenTabIsBuilt) {
    model::test::profileOf(m.model()).set(knownPlayer());
    const std::set<std::string> common{"band", "tab", "tabs"};
    struct Case {
        PageTab tab;
        std::string key;
    };
    // All five tabs go through one model, so each round also checks that the section of the
    // previous tab is gone.
    for (const Case& c : {Case{PageTab::overview, "overview"}, Case{PageTab::matches, "matches"},
                          Case{PageTab::progress, "progress"}, Case{PageTab::season, "season"}, Case{PageTab::pool, "pool"}}) {
        SCOPED_TRACE(c.key);
        m.model().navigation().showProfileTab(c.tab);
        const view::ProfilePage page = profilePage(m.model());
        EXPECT_EQ(page.tab, c.key);
        std::set<std::string> expected = common;
        expected.insert(c.key);
        EXPECT_EQ(profileKeysOf(page), expected);
        ASSERT_EQ(page.tabs.size(), 5u);
        EXPECT_EQ(json::encodeText(page.tabs[1]), R"({"enabled":true,"key":"matches","title":"Matches"})");
        EXPECT_EQ(page.tabs[4].title, "Champion pool");
        // A ring may be missing, as this player has no games; if there is one, it must open. The
        // test for nullopt comes first and guards the access after it.
        EXPECT_TRUE(page.band->ring == std::nullopt || page.band->ring->opens);
    }
}

// The tabs name champions and items from the champion data: without it the page says why.
TEST_F(ProfilePage, WithoutTheChampionDataTheStatusSaysWhy) {
    model::test::profileOf(m.model()).set(knownPlayer());
    // The profile stays set, so the status can only come from the failed champion data.
    model::test::StaticDataSeam::gameFailed(m.model().staticData()).set(true);
    const view::ProfilePage page = profilePage(m.model());
    EXPECT_EQ(page.status, "Couldn't load the champion data. Tovlin tries again every 30 seconds.");
    EXPECT_TRUE(page.band && page.overview) << "what there is still shows";
    model::test::StaticDataSeam::gameFailed(m.model().staticData()).set(false);
    // Clearing the failure is enough to remove the status, with no other reset.
    EXPECT_FALSE(profilePage(m.model()).status);
}

TEST_F(ProfilePage, ALookupTakesThePlaceOfTheSections) {
    // The tab is chosen before the lookup starts. It must still be the page's tab while the lookup
    // hides its section.
    m.model().navigation().showProfileTab(PageTab::matches);
    model::test::PlayerLookupSeam::show(m.model().playerLookup(), shownLookup());
    // Without a profile: no band, no tabs, no status.
    EXPECT_EQ(profileKeysOf(profilePage(m.model())), (std::set<std::string>{"lookup", "tab", "tabs"}));
    model::test::profileOf(m.model()).set(knownPlayer());
    const view::ProfilePage page = profilePage(m.model());
    EXPECT_EQ(profileKeysOf(page), (std::set<std::string>{"band", "lookup", "tab", "tabs"}));
    EXPECT_EQ(page.tab, "matches");
    EXPECT_EQ(page.lookup->query, "Other#EUW");
}

TEST_F(ProfilePage, SearchRegionAndSuggestions) {
    // Held by reference so that each round sets the model's own region and not a copy.
    auto& region = model::test::regionOf(m.model());
    struct Case {
        std::optional<QString> client;
        std::string shown;
    };
    // Only an exact match with an offered region is taken over. No region, "PBE" and the
    // lower-case "euw" all fall back to "EUNE".
    for (const Case& c : {Case{std::nullopt, "EUNE"}, Case{QStringLiteral("EUW"), "EUW"},
                          Case{QStringLiteral("PBE"), "EUNE"}, Case{QStringLiteral("euw"), "EUNE"}}) {
        region.set(c.client);
        EXPECT_EQ(playerSearch(m.model()).region, c.shown) << c.client.value_or(QStringLiteral("(none)")).toStdString();
    }
    EXPECT_EQ(playerSearch(m.model()).regions.size(), 15u);

    model::test::PlayerLookupSeam::recent(m.model().playerLookup())
        .set({{QStringLiteral("Faker#KR1"), QStringLiteral("KR")}, {QStringLiteral("Fiora#EUW"), QStringLiteral("EUW")}});
    // Both recent players begin with F, so "fa" leaves only Faker#KR1. The match ignores case.
    m.model().playerLookup().setTyped(QStringLiteral("fa"));
    view::Search search = playerSearch(m.model());
    EXPECT_EQ(search.typed, "fa");
    ASSERT_EQ(search.suggestions.size(), 1u);
    EXPECT_EQ(json::encodeText(search.suggestions[0]), R"({"region":"KR","riotId":"Faker#KR1"})");

    // While a lookup runs the suggestions stay empty, written as an empty array.
    model::test::PlayerLookupSeam::lookingUp(m.model().playerLookup()).set(true);
    // The typed text is unchanged and matched a moment ago, so the empty list comes from the
    // running lookup alone.
    search = playerSearch(m.model());
    EXPECT_TRUE(search.busy);
    EXPECT_NE(json::encodeText(search).find(R"("suggestions":[])"), std::string::npos);
}

}  // namespace
}  // namespace tovlin::shell
