/*
 * Tests how champion builds are fetched from OP.GG, kept and dropped again. A request passes from
 * the build fetcher through the tool cache to the rig's server, which replies with what the test's
 * handler returns; the tests then compare the build, the calls the server got and the keys held in
 * memory. Two layers can answer without a call: builds in memory under
 * champion|position|mode|tier, and the tool cache's disk copies, which belong to a patch. A test
 * that counts calls has to take both into account.
 */
#include "opgg/champion_analysis.h"

#include "opgg_rig.h"

#include <gtest/gtest.h>

namespace tovlin::opgg {
namespace {

using test::Rig;

// %G and %W are places for the games and the wins, which analysis fills in; the text is not a
// valid reply before that.
const std::string runes = R"(Runes(1,8000,"P",[8010,9111,9104,8299],[],8400,"R",[8444,8242],[],[5005,5008,5001],[],%G,%W,0.1))";

// An analysis reply whose first position record is `first` and whose runes record has `games`.
std::string analysis(const std::string& first, int games = 1000) {
    std::string r = runes;
    // Wins are half the games, rounded down: 300 games give 150 wins. The game count lets a test
    // tell which of two replies a build came from.
    r.replace(r.find("%G"), 2, std::to_string(games));
    r.replace(r.find("%W"), 2, std::to_string(games / 2));
    std::string text = "Data(";
    // An empty first leaves the position record out altogether.
    if (!first.empty()) text += "Position(\"" + first + "\",Stats(10,0.5,0.1,0.9,0.01,2.0,TierData(1,1,0,0))),";
    return text + r + ")";
}

// A missing argument reads as an empty string, so a comparison fails with a message and does not
// throw.
std::string arg(const json::Json& a, const char* key) { return a.value(key, ""); }

QCoro::Task<league::Build> build(Rig& rig, const char* champion, const char* position, const char* mode,
                         std::optional<QString> tier = std::nullopt) {
    return rig.builds.build(championKey(QString::fromUtf8(champion)), QString::fromUtf8(position), QString::fromUtf8(mode), tier);
}

TEST(BuildCache, ConcurrentIdenticalRequestsShareOneFetch) {
    Rig rig([](const std::string&, const json::Json&) { return analysis("MID"); });
    // The delay keeps the first fetch open while the second request is made. Both tasks are
    // started before either is awaited; awaiting the first at once would test the cache and not
    // the sharing.
    rig.delayMs = 50;
    auto both = [](Rig& r) -> QCoro::Task<bool> {
        auto first = build(r, "Ahri", "mid", "ranked");
        auto second = build(r, "Ahri", "mid", "ranked");
        const league::Build a = co_await std::move(first);
        const league::Build b = co_await std::move(second);
        // ADD_FAILURE is used because the ASSERT macros contain a plain return, which a coroutine
        // does not allow.
        if (!(a == b)) ADD_FAILURE() << a.games << " " << b.games << " " << a.position.toStdString() << b.position.toStdString();
        co_return a == b && a.position == QStringLiteral("mid");
    };
    EXPECT_EQ(test::runTask(both(rig)), true);
    EXPECT_EQ(rig.calls("lol_get_champion_analysis").size(), 1u);
}

TEST(BuildCache, EntriesLiveADayAndTiersCountOnlyForRanked) {
    Rig rig([](const std::string&, const json::Json&) { return analysis("MID"); });
    rig.cache.setPatch(QString());  // no disk: every fetch is a tool call
    test::runTask(build(rig, "Ahri", "mid", "ranked"));
    // The offset moves the rig's clock in seconds. At 86399 the entry still serves, at 86400 it
    // has expired: a full day is already too old.
    rig.offset = 86399;
    test::runTask(build(rig, "Ahri", "mid", "ranked"));
    EXPECT_EQ(rig.calls("lol_get_champion_analysis").size(), 1u);
    rig.offset = 86400;
    test::runTask(build(rig, "Ahri", "mid", "ranked"));
    EXPECT_EQ(rig.calls("lol_get_champion_analysis").size(), 2u);

    test::runTask(build(rig, "Ahri", "mid", "ranked", QStringLiteral("master_plus")));
    test::runTask(build(rig, "Ahri", "mid", "aram", QStringLiteral("master_plus")));
    // No call comes from this one: the aram build asked with master_plus was kept under
    // AHRI|mid|aram|, the key used here too. That leaves four calls: two ranked, one ranked with a
    // tier and one aram.
    test::runTask(build(rig, "Ahri", "mid", "aram"));
    const auto calls = rig.calls("lol_get_champion_analysis");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(arg(calls[2], "tier"), "master_plus");
    EXPECT_EQ(arg(calls[3], "tier"), "master_plus");  // sent, but not part of the aram key
    EXPECT_EQ(rig.builds.buildKeys(), (std::vector<QString>{QStringLiteral("AHRI|mid|aram|"), QStringLiteral("AHRI|mid|ranked|"),
                                                            QStringLiteral("AHRI|mid|ranked|master_plus")}));
}

TEST(BuildCache, ModesAndTheAllPosition) {
    // Garen's reply for mid names TOP first, and his reply for top names MID first. The result is
    // still top after two calls, so the lane found in the first reply stands and the second reply
    // does not send the fetcher on again.
    Rig rig([](const std::string&, const json::Json& a) {
        return analysis(arg(a, "position") == "mid" && arg(a, "champion") == "GAREN" ? "TOP" : "MID");
    });
    // For aram the lane asked for does not matter: top is requested, mid is sent, and the build
    // carries aram as its position without lane statistics.
    const auto aram = test::runTask(build(rig, "Ahri", "top", "aram"));
    ASSERT_TRUE(aram);
    EXPECT_EQ(aram->position, QStringLiteral("aram"));
    EXPECT_FALSE(aram->positionStats);
    EXPECT_EQ(arg(rig.calls("lol_get_champion_analysis").back(), "position"), "mid");

    const auto urf = test::runTask(build(rig, "Ahri", "mid", "urf"));
    EXPECT_EQ(urf->position, QStringLiteral("urf"));
    EXPECT_EQ(arg(rig.calls("lol_get_champion_analysis").back(), "position"), "none");

    // "all" asks for mid; a reply naming another lane first makes a second request for it.
    const auto garen = test::runTask(build(rig, "Garen", "all", "ranked"));
    EXPECT_EQ(garen->position, QStringLiteral("top"));
    auto calls = rig.calls("lol_get_champion_analysis");
    EXPECT_EQ(arg(calls[calls.size() - 2], "position"), "mid");
    EXPECT_EQ(arg(calls.back(), "position"), "top");

    const std::size_t before = calls.size();
    // Lux's reply for mid names MID first, so the lane is already right and one call is enough.
    const auto lux = test::runTask(build(rig, "Lux", "all", "ranked"));
    EXPECT_EQ(lux->position, QStringLiteral("mid"));
    EXPECT_EQ(rig.calls("lol_get_champion_analysis").size(), before + 1);
}

TEST(BuildCache, FailuresLeaveNoEntryAndUrfFallsBackToRanked) {
    bool fail = true;
    // A urf request fails throughout the test; other requests fail while the flag is set.
    Rig rig([&fail](const std::string&, const json::Json& a) -> std::optional<std::string> {
        if (arg(a, "game_mode") == "urf" || fail) return std::nullopt;
        return analysis("TOP");
    });
    EXPECT_TRUE(test::runTask(test::failure(build(rig, "Ahri", "mid", "ranked")))->has_value());
    EXPECT_TRUE(rig.builds.buildKeys().empty());
    fail = false;
    EXPECT_TRUE(test::runTask(build(rig, "Ahri", "mid", "ranked")));
    // The failed attempt left nothing in memory, so the second one had to call again.
    EXPECT_EQ(rig.calls("lol_get_champion_analysis").size(), 2u);
    EXPECT_EQ(rig.builds.buildKeys().size(), 1u);

    const auto urf = test::runTask(build(rig, "Ahri", "mid", "urf"));
    ASSERT_TRUE(urf);
    EXPECT_EQ(urf->position, QStringLiteral("top"));  // the ranked "all" build, for its main position
    const auto calls = rig.calls("lol_get_champion_analysis");
    EXPECT_EQ(arg(calls[2], "game_mode"), "urf");
    // The ranked "mid" reply is read from its fresh disk copy; its main lane is asked next.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(arg(calls[3], "game_mode"), "ranked");
    EXPECT_EQ(arg(calls[3], "position"), "top");
    EXPECT_FALSE(calls[3].contains("tier"));
    // The fallback build is kept under its ranked "all" key, and no urf key appears.
    EXPECT_EQ(rig.builds.buildKeys(), (std::vector<QString>{QStringLiteral("AHRI|all|ranked|"), QStringLiteral("AHRI|mid|ranked|")}));
}

TEST(BuildCache, ARefreshDropsTheChampionsBuildsOnly) {
    int served = 0;
    Rig rig([&served](const std::string& tool, const json::Json&) -> std::optional<std::string> {
        ++served;
        if (tool == "lol_get_champion_synergies")
            return R"(Synergie(1,"Ahri","MID",64,"Jarvan IV","JUNGLE",1,0.1,40,22,0.5,SynergyTierData(2)))";
        return analysis("MID");
    });
    int refreshed = 0;
    // The signal is counted because the refresh runs in the background, after the stale copy has
    // been returned; the keys may be compared once it has arrived.
    QObject::connect(&rig.cache, &ToolCache::refreshed, [&] { ++refreshed; });
    test::runTask(build(rig, "Ahri", "mid", "ranked"));
    test::runTask(build(rig, "Ahri", "top", "ranked"));
    // AHRI_TWO begins with the same letters as AHRI. It must stay when AHRI's builds go, so keys
    // have to be matched by the whole champion part.
    test::runTask(build(rig, "Ahri Two", "mid", "ranked"));
    test::runTask(build(rig, "Lux", "mid", "ranked"));
    ASSERT_EQ(rig.builds.buildKeys().size(), 4u);

    // A stale synergies copy of AHRI is served and refreshed in the background.
    const json::Json args = {{"champion", "AHRI"}, {"my_position", "mid"}, {"synergy_position", "jungle"}, {"lang", "en_US"}};
    // The copy is 90000 seconds old, more than the 86400 of a day, so it is served and also
    // fetched anew. The refreshed tool is the synergies one, yet the champion's builds for both
    // lanes are dropped.
    rig.writeCopy(QStringLiteral("15.12.1"), QStringLiteral("lol_get_champion_synergies"), args,
                  R"(Synergie(1,"Ahri","MID",64,"Jarvan IV","JUNGLE",1,0.1,40,20,0.5,SynergyTierData(2)))", 90000);
    const auto partners = test::runTask(
        rig.meta.synergies(championKey(QStringLiteral("Ahri")), QStringLiteral("mid"), QStringLiteral("jungle")));
    ASSERT_TRUE(partners);
    EXPECT_DOUBLE_EQ(partners->front().winRate, 0.5);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return refreshed == 1; }));
    EXPECT_EQ(rig.builds.buildKeys(), (std::vector<QString>{QStringLiteral("AHRI_TWO|mid|ranked|"), QStringLiteral("LUX|mid|ranked|")}));

    // A new patch drops every memory copy.
    rig.cache.setPatch(QStringLiteral("15.13.1"));
    EXPECT_TRUE(rig.builds.buildKeys().empty());
}

TEST(BuildCache, AFetcherDestroyedDuringACallResumesNothing) {
    Rig rig([](const std::string&, const json::Json&) -> std::optional<std::string> { return analysis("MID"); });
    rig.delayMs = 200;
    auto owner = std::make_unique<QObject>();
    // The owner destroys the fetcher, while the cache belongs to the rig and lives on. That lets
    // the test end the fetcher in the middle of a call and still look at the cache afterwards.
    auto* fetcher = new BuildFetcher(rig.cache, owner.get());
    bool resumed = false;
    bool gone = false;
    // The lambda captures nothing; the fetcher and the two flags are parameters, which the
    // coroutine frame keeps across its suspension.
    auto call = [](BuildFetcher* f, bool& resumed, bool& gone) -> QCoro::Task<> {
        try {
            (void)co_await f->build(championKey(QStringLiteral("Ahri")), QStringLiteral("mid"), QStringLiteral("ranked"));
            resumed = true;
        } catch (const OwnerGone&) {
            gone = true;
        }
    };
    auto running = call(fetcher, resumed, gone);
    // The fetcher may go once the server has the call; the 200 ms delay leaves time to do so
    // before the answer.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.server.toolCalls().size() == 1; }));
    owner.reset();  // destroys the fetcher while the answer is on its way
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return gone; }));
    EXPECT_FALSE(resumed);

    // The cache outlived the fetcher and kept the answer; a new fetcher reads it without a call.
    BuildFetcher again(rig.cache);
    rig.delayMs = 0;
    const auto b = test::runTask(again.build(championKey(QStringLiteral("Ahri")), QStringLiteral("mid"), QStringLiteral("ranked")));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->position, QStringLiteral("mid"));
    EXPECT_EQ(rig.server.toolCalls().size(), 1u);
}

TEST(BuildCache, DiskBuildReadsTheCurrentPatchsCopy) {
    Rig rig;
    // The outer optional says that the task finished, the inner one is empty because nothing is
    // saved yet.
    const auto none = test::runTask(rig.savedBuilds.diskBuild(championKey(QStringLiteral("Ahri")), QStringLiteral("mid"), QStringLiteral("ranked")));
    EXPECT_TRUE(none && !*none);
    const json::Json mid = analysisArguments(QStringLiteral("AHRI"), QStringLiteral("mid"), QStringLiteral("ranked"), std::nullopt);
    const json::Json top = analysisArguments(QStringLiteral("AHRI"), QStringLiteral("top"), QStringLiteral("ranked"), std::nullopt);
    // For "all" the mid copy is read first; it names TOP, so the top copy supplies the build.
    // Hence 700 games and not 300, and a saving time 7200 seconds back and not 3600.
    rig.writeCopy(QStringLiteral("15.12.1"), analysisTool, mid, QByteArray::fromStdString(analysis("TOP", 300)), 3600);
    rig.writeCopy(QStringLiteral("15.12.1"), analysisTool, top, QByteArray::fromStdString(analysis("TOP", 700)), 7200);

    const auto b = test::runTask(rig.savedBuilds.diskBuild(championKey(QStringLiteral("Ahri")), QStringLiteral("all"), QStringLiteral("ranked")));
    ASSERT_TRUE(b && *b);
    EXPECT_EQ((*b)->position, QStringLiteral("top"));
    EXPECT_EQ((*b)->games, 700);
    ASSERT_TRUE((*b)->savedAt);
    EXPECT_NEAR((*b)->savedAt->sinceReference, rig.base.sinceReference - 7200, 1);
    EXPECT_TRUE(rig.server.toolCalls().empty());

    // Both copies are still on disk, but without a patch there is none to look them up under, so
    // the result is empty.
    rig.cache.setPatch(QString());
    const auto noPatch = test::runTask(rig.savedBuilds.diskBuild(championKey(QStringLiteral("Ahri")), QStringLiteral("all"), QStringLiteral("ranked")));
    EXPECT_TRUE(noPatch && !*noPatch);
}

}  // namespace
}  // namespace tovlin::opgg
