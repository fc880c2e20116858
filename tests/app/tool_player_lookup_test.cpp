/*
 * Checks the player lookup from the typed name to the printed lines. A scripted rig plays the
 * profile and match list answers, and the tests compare the messages in order: raw profile, parsed
 * summary, average rank. A failing step ends the run with its own line, and the call log shows
 * that later requests were not sent. The splitting of names and the two line formatters are also
 * tested directly.
 */
#include "app/tool_player_lookup.h"

#include "tool_rig.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using test::ToolRig;
using tovlin::test::runTask;

ToolRig::Script profileAndMatches(std::optional<std::string> profile, std::optional<std::string> matches) {
    // The lambda keeps its own copies of both texts, since the rig calls it long after this
    // function has returned. An empty optional becomes an error result with the text "no such
    // answer".
    return [profile, matches](const std::string& tool, const json::Json&) -> std::optional<std::string> {
        if (tool == "lol_get_summoner_profile") return profile;
        if (tool == "lol_list_summoner_matches") return matches;
        return std::nullopt;
    };
}

QStringList toolPlayerLookupRun(ToolRig& rig, const QString& player, const QString& region) {
    (void)runTask(playerLookup(PlayerLookupArguments{player, region}, rig.services(), rig.print()));
    return rig.printed;
}

TEST(PlayerLookup, SplitsAtTheFirstHash) {
    struct Case {
        const char* text;
        std::optional<std::pair<const char*, const char*>> parts;
    };
    // Only the first hash separates, so a#b#c gives a and b#c. An empty part on either side means
    // no id at all.
    const std::vector<Case> cases = {
        {"Name#TAG", std::pair{"Name", "TAG"}},
        {"Two Words#EUW1", std::pair{"Two Words", "EUW1"}},
        {"a#b#c", std::pair{"a", "b#c"}},
        {"a##b", std::pair{"a", "#b"}},
        {"#TAG", std::nullopt},
        {"Name#", std::nullopt},
        {"Name", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parts = splitRiotId(QString::fromUtf8(c.text));
        // ASSERT ends the test on a mismatch, so below the skip both optionals are known to hold a
        // value.
        ASSERT_EQ(parts.has_value(), c.parts.has_value()) << c.text;
        if (!parts) continue;
        EXPECT_EQ(parts->gameName, QString::fromUtf8(c.parts->first));
        EXPECT_EQ(parts->tagLine, QString::fromUtf8(c.parts->second));
    }
}

TEST(PlayerLookup, PrintsTheRawTextTheParsedLineAndTheAverageRank) {
    const std::string profile = test::appFixture("profile.txt");
    ToolRig rig(profileAndMatches(profile, test::appFixture("matches_tier.txt")));
    const QStringList printed = toolPlayerLookupRun(rig, QStringLiteral("Name#TAG"), QStringLiteral("euw"));
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[0], QString::fromStdString(profile));  // unchanged, several lines
    // The wins and losses, 60 and 52, add up to the 112 ranked games, but the line takes them from
    // separate fields.
    EXPECT_EQ(printed[1], QStringLiteral("parsed: GOLD II 47 LP, 60-52 · 112 ranked games · 3 champions · pro: -"));
    EXPECT_EQ(printed[2], QStringLiteral("recent ranked solo/duo games' average rank: GOLD I"));

    const auto profiles = rig.calls("lol_get_summoner_profile");
    ASSERT_EQ(profiles.size(), 1u);
    // The whole argument object is compared, so an extra or missing argument fails the test. The
    // region typed as euw must arrive as EUW.
    EXPECT_EQ(profiles[0], json::Json::parse(R"({"game_name":"Name","tag_line":"TAG","region":"EUW","lang":"en_US"})"));
    const auto matches = rig.calls("lol_list_summoner_matches");
    ASSERT_EQ(matches.size(), 1u);
    // The match request asks for 20 games and names just the output fields that the average needs:
    // tier, division and game type.
    EXPECT_EQ(matches[0], json::Json::parse(R"({"game_name":"Name","tag_line":"TAG","region":"EUW","lang":"en_US","limit":20,
        "desired_output_fields":["data.game_history[].average_tier_info.{division,tier}","data.game_history[].game_type"]})"));
}

TEST(PlayerLookup, UsageAndFailureLines) {
    {
        ToolRig rig(profileAndMatches(test::appFixture("profile.txt"), test::appFixture("matches_tier.txt")));
        // A name without a hash is refused before any network use.
        EXPECT_EQ(toolPlayerLookupRun(rig, QStringLiteral("Name"), QStringLiteral("EUW")), QStringList{QStringLiteral("usage: --player NAME#TAG REGION")});
        EXPECT_TRUE(rig.mcp.calls().empty());  // no request
    }
    {
        ToolRig rig(profileAndMatches(std::nullopt, test::appFixture("matches_tier.txt")));
        // The rig's error text appears behind the tool's prefix, and the match list is not
        // requested after a failed profile.
        EXPECT_EQ(toolPlayerLookupRun(rig, QStringLiteral("Name#TAG"), QStringLiteral("EUW")),
                  QStringList{QStringLiteral("error: OP.GG tool error: no such answer")});
        EXPECT_TRUE(rig.calls("lol_list_summoner_matches").empty());
    }
    {
        ToolRig rig(profileAndMatches("Summoner not found", test::appFixture("matches_tier.txt")));
        // A successful answer that holds no profile is still printed raw. With nothing parsed
        // there is no match request either.
        EXPECT_EQ(toolPlayerLookupRun(rig, QStringLiteral("Name#TAG"), QStringLiteral("EUW")),
                  (QStringList{QStringLiteral("Summoner not found"), QStringLiteral("parsed: nothing")}));
        EXPECT_TRUE(rig.calls("lol_list_summoner_matches").empty());
    }
    {
        ToolRig rig(profileAndMatches(test::appFixture("profile.txt"), std::nullopt));
        const QStringList printed = toolPlayerLookupRun(rig, QStringLiteral("Name#TAG"), QStringLiteral("EUW"));
        // A failing match list does not take back the first two messages; it only replaces the
        // third.
        ASSERT_EQ(printed.size(), 3);
        EXPECT_TRUE(printed[1].startsWith(QStringLiteral("parsed: ")));
        EXPECT_EQ(printed[2], QStringLiteral("error: OP.GG tool error: no such answer"));
    }
    {
        ToolRig rig(profileAndMatches(test::appFixture("profile.txt"), "nothing ranked"));
        // Text without any ranked game is not an error: the average is given as none.
        EXPECT_EQ(toolPlayerLookupRun(rig, QStringLiteral("Name#TAG"), QStringLiteral("EUW")).last(),
                  QStringLiteral("recent ranked solo/duo games' average rank: none"));
    }
}

TEST(PlayerLookup, ParsedLineFillsMissingParts) {
    opgg::OPGGProfile p;
    EXPECT_EQ(parsedProfileLine(p), QStringLiteral("parsed: unranked · 0 ranked games · 0 champions · pro: -"));
    p.rank = opgg::LeagueEntry{};
    p.pro = QStringLiteral("Faker");
    p.champions.resize(2);
    p.rankedGames = 7;
    // An empty tier shows as a dash and an empty division as nothing, which leaves two spaces
    // before the points. The 7 games stand beside 0-0 because the count does not come from wins
    // and losses.
    EXPECT_EQ(parsedProfileLine(p), QStringLiteral("parsed: -  0 LP, 0-0 · 7 ranked games · 2 champions · pro: Faker"));
    p.rank->tier = QStringLiteral("MASTER");
    p.rank->leaguePoints = 120;
    p.rank->wins = 90;
    p.rank->losses = 70;
    // MASTER has no division, so the double space stays. Only the part before the first separator
    // is compared.
    EXPECT_EQ(parsedProfileLine(p).section(QStringLiteral(" · "), 0, 0), QStringLiteral("parsed: MASTER  120 LP, 90-70"));

    opgg::LeagueEntry master;
    master.tier = QStringLiteral("MASTER");
    // With the division empty the line ends in a space, which the expected text must keep.
    EXPECT_EQ(averageRankLine(master), QStringLiteral("recent ranked solo/duo games' average rank: MASTER "));
    EXPECT_EQ(averageRankLine(opgg::LeagueEntry{}), QStringLiteral("recent ranked solo/duo games' average rank: - "));
}

}  // namespace
}  // namespace tovlin::app
