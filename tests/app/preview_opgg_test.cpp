#include "app/preview_opgg.h"

#include "app/preview_fixtures.h"
#include "app/preview_source.h"
#include "opgg/champion_analysis.h"
#include "opgg/champion_key.h"
#include "opgg/matchup.h"
#include "opgg/meta_parsers.h"
#include "opgg/one_trick.h"
#include "opgg/opgg_client.h"
#include "opgg/player_profile.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

// The .invalid top-level domain is reserved and does not resolve, so a request that reached the
// real network would fail there. The path /mcp matters too: refusals that have no tool to name
// report it.
const QUrl endpoint(QStringLiteral("https://mcp.preview.invalid/mcp"));

// Sends the body as serialised JSON text. A test that needs malformed JSON, or no body, has to
// fill in the request itself.
http::Request post(const json::Json& body, const char* method = "POST") {
    http::Request r;
    r.method = QByteArray(method);
    r.url = endpoint;
    r.body = QByteArray::fromStdString(json::dump(body));
    return r;
}

// Nested brace lists whose elements are pairs starting with a string become JSON objects, so
// params ends up as an object with name and arguments. The id 7 is fixed because the fixture test
// checks that the reply carries the same id back.
json::Json call(const std::string& tool, const json::Json& arguments) {
    return {{"jsonrpc", "2.0"}, {"id", 7}, {"method", "tools/call"}, {"params", {{"name", tool}, {"arguments", arguments}}}};
}

// Unwraps result.content[0].text, the place where a tool call carries its answer. A body that is
// not JSON gives a marker text, so the comparison fails with something readable. JSON without a
// result, such as an error reply, throws from at() and fails the test that way.
QString resultText(const http::Reply& reply) {
    const auto body = json::parse(reply.body.toStdString());
    if (!body) return QStringLiteral("<no json>");
    return QString::fromStdString(body->at("result").at("content")[0].at("text").get<std::string>());
}

// When runTask yields no value the caller gets a default-built reply, so the status and body
// checks report the failure and no empty optional is dereferenced.
http::Reply answered(http::Request r, bool analyses = true) {
    return test::runTask(preview::opggReply(std::move(r), analyses, preview::fixturesFolder())).value_or(http::Reply{});
}

// Gives the refusal that the reply coroutine threw, or an empty optional if it did not throw one.
// Callers must test the result before they read it.
std::optional<preview::Refused> refused(http::Request r, bool analyses = true) {
    return test::thrownBy<preview::Refused>(preview::opggReply(std::move(r), analyses, preview::fixturesFolder()));
}

// The order of these entries is part of the match: the same list with its first two entries
// swapped is refused further down. A change here must go along with the list the fake expects.
const json::Json matchFields = {
    "data.game_history[].game_type",
    "data.game_history[].participants[].{champion_id,items[],position,role_bound_item,spells[]}",
    "data.game_history[].participants[].rune.{primary_page_id,primary_rune_id,secondary_page_id}",
    "data.game_history[].participants[].stats.{result}",
};

// Covers both halves of the handshake. The reply to initialize hands out the session id, while the
// notification that follows is just acknowledged.
TEST(PreviewOpgg, OpensTheSession) {
    const http::Reply opened = answered(post({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::Json::object()}}));
    EXPECT_EQ(opened.status, 200);
    EXPECT_EQ(opened.header("Mcp-Session-Id"), QByteArray("preview"));
    EXPECT_EQ(opened.header("Content-Type"), QByteArray("application/json"));
    // Both sides are compared as parsed JSON, so key order and spacing in the body do not matter.
    EXPECT_EQ(json::parse(opened.body.toStdString()),
              json::Json::parse(R"({"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2025-06-18"}})"));

    // Without an id this is a JSON-RPC notification, which is owed no response. Hence 202 with an
    // empty body, and no second session header.
    const http::Reply notified = answered(post({{"jsonrpc", "2.0"}, {"method", "notifications/initialized"}}));
    EXPECT_EQ(notified.status, 202);
    EXPECT_TRUE(notified.body.isEmpty());
    EXPECT_TRUE(notified.header("Mcp-Session-Id").isEmpty());
    EXPECT_EQ(notified.header("Content-Type"), QByteArray("application/json"));
}

// Checks which fixture a tool call selects, including the fallbacks for arguments that have no
// fixture of their own.
TEST(PreviewOpgg, ToolCallsAreAnsweredFromTheirFixture) {
    struct Case {
        const char* tool;
        const char* arguments;
        const char* file;
    };
    // The tier outranks champion and position: KAISA adc with master_plus gets the Ahri master
    // file, without a tier its own. A champion or position that matches nothing, differs in case
    // or is not a string falls back to ahri-mid.txt. In the same way ZED gets the Yone matchup, a
    // missing lang gets the English augments, and a player other than the one covered gets the
    // unknown-player answer.
    const Case cases[] = {
        {"lol_get_champion_analysis", R"({"champion":"KAISA","position":"adc"})", "kaisa-adc.txt"},
        {"lol_get_champion_analysis", R"({"champion":"KAISA","position":"adc","tier":"master_plus"})", "ahri-mid-master.txt"},
        {"lol_get_champion_analysis", R"({"champion":"ZYRA","position":"support"})", "zyra-support.txt"},
        {"lol_get_champion_analysis", R"({"champion":"ZYRA","position":"adc"})", "zyra-adc.txt"},
        {"lol_get_champion_analysis", R"({"champion":"Zyra","position":"adc"})", "ahri-mid.txt"},  // case-sensitive
        {"lol_get_champion_analysis", R"({"champion":"KAISA","position":"ADC"})", "ahri-mid.txt"},
        {"lol_get_champion_analysis", R"({"champion":"SYNDRA","position":"mid"})", "ahri-mid.txt"},
        {"lol_get_champion_analysis", R"({"champion":1,"position":"adc"})", "ahri-mid.txt"},
        {"lol_list_lane_meta_champions", R"({})", "lane-meta.txt"},
        {"lol_get_lane_matchup_guide", R"({"my_champion":"AHRI","opponent_champion":"SYNDRA"})", "matchup-ahri-syndra.json"},
        {"lol_get_lane_matchup_guide", R"({"my_champion":"AHRI","opponent_champion":"ZED"})", "matchup-ahri-yone.json"},
        {"lol_get_champion_synergies", R"({"champion":"ZYRA"})", "synergies-zyra-support-adc.txt"},
        {"lol_list_aram_augments", R"({"champion_id":103,"lang":"hu_HU"})", "aram-augments-ahri-hu.txt"},
        {"lol_list_aram_augments", R"({"champion_id":103,"lang":"en_US"})", "aram-augments-ahri-en.txt"},
        {"lol_list_aram_augments", R"({"champion_id":103})", "aram-augments-ahri-en.txt"},
        {"lol_list_champion_leaderboard", R"({"champion":"AHRI"})", "otp-leaderboard-ahri.txt"},
        {"lol_get_summoner_profile", R"({"game_name":"Keresett","tag_line":"MINTA","region":"eune"})", "opgg-summoner-profile.txt"},
        {"lol_get_summoner_profile", R"({"game_name":"Senki","tag_line":"EUW1","region":"euw"})", "opgg-summoner-unknown.txt"},
    };
    for (const Case& c : cases) {
        // Names the tool and arguments in a failure message, since the checks below are shared by
        // the whole table.
        SCOPED_TRACE(std::string(c.tool) + " " + c.arguments);
        const http::Reply reply = answered(post(call(c.tool, json::Json::parse(c.arguments))));
        EXPECT_EQ(reply.status, 200);
        // The session id belongs to the initialize reply and is not repeated on tool calls.
        EXPECT_TRUE(reply.header("Mcp-Session-Id").isEmpty());
        EXPECT_EQ(resultText(reply), preview::fixtureText(QString::fromLatin1(c.file)));
        EXPECT_EQ(json::parse(reply.body.toStdString())->at("id"), 7);
    }
    // This tool is chosen by its requested fields. The player name X has no fixture of its own and
    // still gets the answer, because the field list matches.
    json::Json matches = call("lol_list_summoner_matches", {{"game_name", "X"}, {"desired_output_fields", matchFields}});
    EXPECT_EQ(resultText(answered(post(matches))), preview::fixtureText(QStringLiteral("otp-matches-ahri.txt")));
}

// Each case must throw, and the refusal must name the right method and target. A reply with an
// error status would not pass.
TEST(PreviewOpgg, RefusesWhatItDoesNotCover) {
    // Here method and path are the two texts expected in the refusal, not parts of the request.
    // For a tools/call the path is the tool's name, otherwise it is the path of the URL.
    struct Case {
        http::Request request;
        bool analyses;
        const char* method;
        const char* path;
    };
    // Same fields, different order: enough to lose the match with the expected list.
    json::Json reordered = matchFields;
    std::swap(reordered[0], reordered[1]);
    json::Json listTools = {{"jsonrpc", "2.0"}, {"id", 2}, {"method", "tools/list"}};
    // The method stays at its default, which the refusal reports as GET. The URL shows that the
    // reported path keeps its percent-encoding and drops the query: /m%20cp?x=1 becomes /m%20cp.
    http::Request get;
    get.url = QUrl(QStringLiteral("https://mcp.preview.invalid/m%20cp?x=1"));
    // Nothing can be read from this body, so the refusal has an empty method and falls back to the
    // URL path.
    http::Request broken;
    broken.method = "POST";
    broken.url = endpoint;
    broken.body = QByteArray("{not json");
    // The profile call lacks a region and is refused, whereas a full set of arguments for another
    // player is answered as unknown. The last two cases switch analyses off: the first of them
    // would otherwise get its fixture, and the second shows that a tier without a champion makes
    // no difference.
    const Case cases[] = {
        {get, true, "GET", "/m%20cp"},
        {post(listTools), true, "tools/list", "/mcp"},
        {broken, true, "", "/mcp"},
        {post(call("lol_get_summoner_profile", {{"game_name", "Keresett"}, {"tag_line", "EUNE"}})), true, "tools/call", "lol_get_summoner_profile"},
        {post(call("lol_list_summoner_matches", {{"desired_output_fields", reordered}})), true, "tools/call", "lol_list_summoner_matches"},
        {post(call("lol_list_summoner_matches", json::Json::object())), true, "tools/call", "lol_list_summoner_matches"},
        {post(call("lol_unknown_tool", json::Json::object())), true, "tools/call", "lol_unknown_tool"},
        {post(call("lol_get_champion_analysis", {{"champion", "KAISA"}, {"position", "adc"}})), false, "tools/call", "lol_get_champion_analysis"},
        {post(call("lol_get_champion_analysis", {{"tier", "master_plus"}})), false, "tools/call", "lol_get_champion_analysis"},
    };
    for (const Case& c : cases) {
        const auto r = refused(c.request, c.analyses);
        // Stops here on an empty optional, because the next line dereferences it.
        ASSERT_TRUE(r) << c.method << ' ' << c.path;
        EXPECT_EQ(*r, preview::Refused(QString::fromUtf8(c.method), QString::fromUtf8(c.path)));
    }
    // With analyses off, the other tools still answer.
    EXPECT_EQ(answered(post(call("lol_list_lane_meta_champions", json::Json::object())), false).status, 200);
}

// A tools/call that lacks an id still gets a full reply, unlike the initialized notification, and
// the id in that reply is the number 0.
TEST(PreviewOpgg, ToolCallWithoutIdIsAnsweredWithZero) {
    json::Json body = call("lol_list_lane_meta_champions", json::Json::object());
    body.erase("id");
    EXPECT_EQ(json::parse(answered(post(body)).body.toStdString())->at("id"), 0);
}

// The fixtures are written in the service's record text; each one reads through its parser.
TEST(PreviewOpgg, EveryFixtureParsesAsTheServiceAnswer) {
    const auto text = [](const char* f) { return preview::fixtureText(QString::fromLatin1(f)); };
    // The parser is given champion and position beside the text, so each file is listed with the
    // pair it was written for.
    struct Analysis {
        const char* file;
        const char* champion;
        const char* position;
    };
    for (const Analysis& a : {Analysis{"ahri-mid.txt", "AHRI", "mid"}, Analysis{"ahri-mid-master.txt", "AHRI", "mid"},
                              Analysis{"zyra-adc.txt", "ZYRA", "adc"}, Analysis{"zyra-support.txt", "ZYRA", "support"},
                              Analysis{"kaisa-adc.txt", "KAISA", "adc"}}) {
        SCOPED_TRACE(a.file);
        league::Build b;
        // The build is declared outside the macro because the checks below still need it. A parser
        // that throws ends the test at this file.
        ASSERT_NO_THROW(b = opgg::parseAnalysis(text(a.file), QString::fromLatin1(a.champion), QString::fromLatin1(a.position)));
        EXPECT_EQ(b.perkIds.size(), 9u);
        EXPECT_EQ(b.coreItemIds.size(), 3u);
        EXPECT_EQ(b.skillOrder.size(), 15u);
        EXPECT_FALSE(b.starterItemIds.empty());
        EXPECT_NE(b.bootsId, 0);
        EXPECT_GT(b.games, 0);
    }
    // at() throws for a lane that is missing from the tables, so the loop below catches an absent
    // lane as well as an empty one.
    const opgg::LaneTables lanes = opgg::parseLaneMeta(text("lane-meta.txt"));
    for (const char* lane : {"top", "mid", "jungle", "adc", "support"}) EXPECT_FALSE(lanes.at(QString::fromLatin1(lane)).empty()) << lane;
    EXPECT_EQ(lanes.at(QStringLiteral("mid")).front().name, QStringLiteral("Ahri"));

    for (const char* f : {"matchup-ahri-syndra.json", "matchup-ahri-yone.json"}) {
        const opgg::Matchup m = opgg::parseMatchup(text(f));
        EXPECT_TRUE(m.against) << f;
        EXPECT_FALSE(m.tip.isEmpty()) << f;
        EXPECT_FALSE(m.counters.empty()) << f;
        EXPECT_EQ(m.gameLengths.size(), 5u) << f;
    }
    // The two matchup fixtures favour opposite sides on purpose of coverage: between them both
    // values of the advantage are read.
    EXPECT_EQ(opgg::parseMatchup(text("matchup-ahri-syndra.json")).advantage, opgg::Matchup::Side::them);
    EXPECT_EQ(opgg::parseMatchup(text("matchup-ahri-yone.json")).advantage, opgg::Matchup::Side::me);

    EXPECT_EQ(opgg::parseSynergies(text("synergies-zyra-support-adc.txt")).size(), 5u);
    for (const char* f : {"aram-augments-ahri-hu.txt", "aram-augments-ahri-en.txt"}) {
        const auto augments = opgg::parseAugments(text(f), 10);
        // The size is asserted before front() is called, since front() on an empty list is
        // undefined. The same holds for the match history below.
        ASSERT_EQ(augments.size(), 5u) << f;
        EXPECT_EQ(augments.front().tier, 1) << f;
    }
    EXPECT_EQ(opgg::parseAugments(text("aram-augments-ahri-en.txt"), 10).front().name, QStringLiteral("Quickcharge"));
    EXPECT_EQ(opgg::otp::leaderboardPlayers(text("otp-leaderboard-ahri.txt"), 10).size(), 5u);
    const auto games = opgg::otp::gameHistory(text("otp-matches-ahri.txt"));
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(games.front().championId, 103);

    // An unknown player is an ordinary answer that parses to an empty result, not an exception.
    EXPECT_FALSE(opgg::OPGGProfile::parseSummonerProfile(text("opgg-summoner-unknown.txt"))) << "a player it does not know";
    const auto profile = opgg::OPGGProfile::parseSummonerProfile(text("opgg-summoner-profile.txt"));
    ASSERT_TRUE(profile);
    // A profile may come without a rank, so both levels are asserted before the rank is read.
    ASSERT_TRUE(profile->rank);
    EXPECT_EQ(profile->rank->tier, QStringLiteral("PLATINUM"));
    EXPECT_EQ(profile->rank->rank, QStringLiteral("II"));
    EXPECT_EQ(profile->champions.size(), 3u);
}

// The OP.GG client runs unchanged against the fake: its session, its tool calls, its parsers.
TEST(PreviewOpgg, TheClientGetsBuildsAndSeesTheRefusalAsAFailure) {
    // The fake takes the place of the network transport, so session set-up, request building and
    // parsing are the client's own code.
    opgg::OPGGClient served(endpoint, std::nullopt, preview::opggTransport(true, preview::fixturesFolder()));
    // The key is derived from the display name because the fake compares champion names
    // case-sensitively; a spelling it does not know would quietly get the Ahri build.
    const auto build = test::runTask(served.build(opgg::championKey(QStringLiteral("Kai'Sa")), QStringLiteral("adc"), QStringLiteral("ranked")));
    ASSERT_TRUE(build);
    EXPECT_EQ(build->primaryStyleId, 8000);
    const auto meta = test::runTask(served.laneMeta());
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->size(), 5u);

    // The second client gets a transport with analyses off, the switch that makes the fake throw a
    // refusal for builds.
    opgg::OPGGClient failing(endpoint, std::nullopt, preview::opggTransport(false, preview::fixturesFolder()));
    const auto failure = test::runTask(test::caught(failing.build(opgg::championKey(QStringLiteral("Ahri")), QStringLiteral("mid"), QStringLiteral("ranked"))));
    // The outer value says that the task finished, the inner one that the call threw. Checking
    // just the first would let a successful build pass.
    ASSERT_TRUE(failure);
    EXPECT_TRUE(*failure);
    // The refusal of a build does not spoil the client: the same object can still fetch the lane
    // tables.
    EXPECT_TRUE(test::runTask(failing.laneMeta()));
}

// Stores the outcome through a pointer so that a test can look at it while the task is still
// waiting. A refusal is stored as a default-built reply, so an empty optional means that nothing
// has come back yet. Request and gate are taken by value and live in the coroutine frame; the
// target of out must outlive the task.
QCoro::Task<> answerInto(http::Request r, std::shared_ptr<preview::AnalysisGate> gate, std::optional<http::Reply>* out) {
    try {
        *out = co_await preview::opggReply(std::move(r), true, preview::fixturesFolder(), std::move(gate));
    } catch (const preview::Refused&) {
        *out = http::Reply{};
    }
}

// The gate holds only the champion analyses: the session and the other tools answer meanwhile.
// Refusing, it fails the analyses alone.
TEST(PreviewOpgg, TheGateHoldsOrRefusesOnlyTheAnalyses) {
    const json::Json analysis = call("lol_get_champion_analysis", {{"champion", "AHRI"}, {"position", "mid"}});
    const json::Json meta = call("lol_list_lane_meta_champions", json::Json::object());
    auto gate = std::make_shared<preview::AnalysisGate>();
    // The gate has to be closed before the analysis is sent, or it could be answered at once.
    gate->wait.hold();

    std::optional<http::Reply> held;
    // The task is kept, not run to its end here, because it cannot finish until the gate is
    // released.
    QCoro::Task<> waiting = answerInto(post(analysis), gate, &held);
    std::optional<http::Reply> other;
    ASSERT_TRUE(test::runTask(answerInto(post(meta), gate, &other)));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200) << "another tool is answered while the analysis waits";
    // Waits up to five seconds for the analysis to arrive at the gate. Without this, the empty
    // result checked next could just mean that the request had not got that far.
    EXPECT_TRUE(test::spinUntil([&] { return gate->wait.waiting() == 1; }, std::chrono::seconds(5)));
    EXPECT_FALSE(held);

    // Release comes before the task is run to its end; the other way round it would wait on a
    // closed gate.
    gate->wait.release();
    ASSERT_TRUE(test::runTask(std::move(waiting)));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 200);
    EXPECT_FALSE(resultText(*held).isEmpty());

    // Refusing is separate from holding: the gate is open by now, and the flag alone makes the
    // analysis fail.
    gate->refused.store(true);
    // Calls the fake directly, because answerInto would swallow the refusal this check is looking
    // for.
    const std::optional<preview::Refused> refusal =
        test::thrownBy<preview::Refused>(preview::opggReply(post(analysis), true, preview::fixturesFolder(), gate));
    EXPECT_TRUE(refusal) << "the analysis is refused";
    std::optional<http::Reply> metaRefusing;
    ASSERT_TRUE(test::runTask(answerInto(post(meta), gate, &metaRefusing)));
    ASSERT_TRUE(metaRefusing);
    EXPECT_EQ(metaRefusing->status, 200) << "other tools still answer";
}

}  // namespace
}  // namespace tovlin::app
