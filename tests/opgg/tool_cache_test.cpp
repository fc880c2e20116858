/*
 * Checks the cache that stands between callers and the tool service: how a call is turned into a
 * file name, when a copy on disk is used, and how old copies are renewed. CacheRig joins a fake
 * service, a temporary folder and a clock moved by hand, so a test ages a copy by raising the
 * offset. A stale copy is returned at once and queued for a refresh that runs later in the event
 * loop, so tests spin that loop before they look at files or signals. The served counter numbers
 * the answers, which shows from the text alone which request produced it.
 */
#include "opgg/cache_key.h"
#include "opgg/tool_cache.h"

#include "support/coro_test.h"
#include "support/fake_mcp_server.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tovlin::opgg {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;

json::Json ahriArguments() {
    return json::Json{{"position", "mid"}, {"lang", "en_US"}, {"game_mode", "ranked"}, {"champion", "AHRI"}};
}
json::Json championArgs(const char* c) { return json::Json{{"champion", c}}; }

TEST(CacheKey, MatchesTheKnownExampleAndIgnoresKeyOrder) {
    // The expected key is written out because it names files on disk: a change to the hash or to
    // the way arguments are serialised would leave existing copies unfound.
    EXPECT_EQ(cacheKey(QStringLiteral("lol_get_champion_analysis"), ahriArguments()),
              QStringLiteral("lol_get_champion_analysis-ff644d8948cf3684"));
    // Spaces in the JSON text make no difference either, since the key comes from the parsed
    // value.
    EXPECT_EQ(cacheKey(QStringLiteral("t"), json::Json::parse(R"({"b":1,"a":[ "x" ]})")),
              cacheKey(QStringLiteral("t"), json::Json::parse(R"({"a":["x"],"b":1})")));
    // Arguments that are not an object still give a key.
    EXPECT_TRUE(cacheKey(QStringLiteral("t"), json::Json(3)).endsWith(QStringLiteral("cbf29ce484222325")));
    // The patch becomes a folder name below the cache root, so only numbers parted by single dots
    // pass.
    EXPECT_TRUE(validPatch(QStringLiteral("15.12.1")));
    for (const char* bad : {"", "../x", "15.12/1", "15..1", "a.b"}) EXPECT_FALSE(validPatch(QString::fromUtf8(bad))) << bad;
}

// The service answers each call with "<champion>#<n>"; a text starting with "bad" fails the parser.
struct CacheRig {
    // The order of the members matters: the session needs the server's address and the cache needs
    // the folder and the session, so these are built first and destroyed last.
    tovlin::test::TempDir dir;
    FakeMcpServer server;
    Date base = Date::fromUnix(1'800'000'000);
    double offset = 0;  // seconds after `base` that the cache's clock shows
    int served = 0;
    // When set, it is sent as it stands in place of the numbered answer, until it is cleared.
    std::string nextText;
    McpSession session{server.url()};
    ToolCache cache{session, DiskCache(dir.path()), [this] { return Date{base.sinceReference + offset}; }};

    CacheRig() {
        cache.setPatch(QStringLiteral("15.12.1"));
        server.onTool([this](const json::Json& m) {
            ++served;
            const std::string text = nextText.empty() ? m["params"]["arguments"].value("champion", "?") + "#" + std::to_string(served) : nextText;
            return FakeMcpServer::toolText(m["id"].get<std::int64_t>(), text);
        });
    }

    static QString parse(const QString& t) {
        // Throws the error type that the cache treats as a failed answer, which lets a test spoil
        // either a copy on disk or a reply.
        if (t.startsWith(QLatin1String("bad"))) throw OPGGError::parse(QStringLiteral("test"));
        return t;
    }

    QCoro::Task<QString> get(const char* champion, bool fallback = false) {
        // The maximum age is one day, 86400 s, and the tests set their offsets around it.
        return cache.call<QString>(QStringLiteral("lol_tool"), championArgs(champion), fallback, &CacheRig::parse, 86400s);
    }

    QString path(const char* champion) const {
        // The folder is fixed to the patch set in the constructor, so this path stays the same
        // when a test changes the cache's patch.
        return dir.file(QStringLiteral("15.12.1/") + cacheKey(QStringLiteral("lol_tool"), championArgs(champion)) + QStringLiteral(".txt"));
    }
    // Writes a copy dated at `base`.
    void writeCopy(const char* champion, const QByteArray& text) const {
        dir.write(QStringLiteral("15.12.1/") + cacheKey(QStringLiteral("lol_tool"), championArgs(champion)) + QStringLiteral(".txt"), text);
        QFile f(path(champion));
        f.open(QIODevice::ReadWrite);
        // A copy's age is the cache clock minus the file's modification time. Without this the
        // file would carry the machine's real time, which has nothing to do with the rig's clock.
        // Qt sets the time only on an open file.
        f.setFileTime(base.toDateTime(), QFileDevice::FileModificationTime);
    }
    QByteArray fileText(const char* champion) const {
        QFile f(path(champion));
        f.open(QIODevice::ReadOnly);
        // A missing file reads as empty, because readAll on a file that did not open returns
        // nothing.
        return f.readAll();
    }
};

TEST(CachedCall, FreshUntilTheMaximumAgeThenStaleServedAndRefreshedOnce) {
    CacheRig rig;
    int refreshed = 0;
    QObject::connect(&rig.cache, &ToolCache::refreshed, [&] { ++refreshed; });
    rig.writeCopy("AHRI", "AHRI#old");
    // One second below the maximum age the copy is still fresh; at exactly 86400 it is stale.
    rig.offset = 86399;
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI")), QStringLiteral("AHRI#old"));
    EXPECT_EQ(rig.served, 0);
    rig.offset = 86400;
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI")), QStringLiteral("AHRI#old"));  // at once, stale
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI")), QStringLiteral("AHRI#old"));  // queued only once
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return refreshed == 1; }));
    EXPECT_EQ(rig.served, 1);
    EXPECT_EQ(rig.fileText("AHRI"), "AHRI#1");
    // Gives a wrongly queued second refresh the chance to show itself before the count is checked
    // again.
    tovlin::test::drainEvents();
    EXPECT_EQ(refreshed, 1);
}

TEST(CachedCall, TheRefreshSignalTellsEachRefreshedEntryOnce) {
    CacheRig rig;
    QSignalSpy spy(&rig.cache, &ToolCache::refreshed);
    rig.writeCopy("A", "A#old");
    rig.writeCopy("B", "B#old");
    rig.writeCopy("C", "C#old");
    rig.offset = 90000;
    // The rig comes in as a parameter, so the reference is kept in the coroutine's own frame; a
    // capture would belong to the lambda object.
    auto serve = [](CacheRig& r) -> QCoro::Task<int> {
        co_await r.get("A");
        co_await r.get("A");  // already queued
        co_await r.get("B");
        co_return 0;
    };
    tovlin::test::runTask(serve(rig));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return spy.count() == 2; }));
    tovlin::test::drainEvents();
    ASSERT_EQ(spy.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(spy.at(i).at(0).toString(), QStringLiteral("lol_tool"));
        // The signal carries the tool name and the arguments, which is how a listener knows which
        // entry was renewed.
        EXPECT_EQ(qvariant_cast<json::Json>(spy.at(i).at(1)), championArgs(i == 0 ? "A" : "B"));
    }
    // A was fetched first and took number 1, so B holds the second answer.
    EXPECT_EQ(rig.fileText("B"), "B#2");
    EXPECT_EQ(rig.fileText("C"), "C#old");  // never served, never refreshed
}

TEST(CachedCall, StaleEntriesAreRefreshedNewestFirst) {
    CacheRig rig;
    int refreshed = 0;
    QObject::connect(&rig.cache, &ToolCache::refreshed, [&] { ++refreshed; });
    for (const char* c : {"A", "B", "C"}) rig.writeCopy(c, QByteArray(c) + "#old");
    rig.offset = 90000;
    // Replaces the rig's handler, so the answers no longer depend on the order in which they are
    // fetched.
    rig.server.onTool([&rig](const json::Json& m) {
        ++rig.served;
        return FakeMcpServer::toolText(m["id"].get<std::int64_t>(), m["params"]["arguments"]["champion"].get<std::string>() + "#new");
    });
    auto queueAll = [](CacheRig& r) -> QCoro::Task<int> {
        co_await r.get("A");  // starts the loop, which takes A first
        co_await r.get("B");
        co_await r.get("C");
        co_return 0;
    };
    tovlin::test::runTask(queueAll(rig));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return refreshed == 3; }));
    std::vector<std::string> order;
    for (const auto& c : rig.server.toolCalls()) order.push_back(c.message["params"]["arguments"]["champion"]);
    // A is already being fetched when B and C join the queue. C was asked for last and goes before
    // B.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "B"}));
}

TEST(CachedCall, AFailedRefreshMakesTheNextCallFetchInTheForeground) {
    CacheRig rig;
    int refreshed = 0;
    QObject::connect(&rig.cache, &ToolCache::refreshed, [&] { ++refreshed; });
    rig.writeCopy("AHRI", "AHRI#old");
    rig.offset = 86400;
    rig.nextText = "bad text";
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI")), QStringLiteral("AHRI#old"));
    // The signal is sent for a failed refresh too, so it means that the attempt is over and not
    // that the copy is new.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return refreshed == 1; }));
    EXPECT_EQ(rig.fileText("AHRI"), "AHRI#old");  // the old copy stays
    // Failed: the next call fetches in the foreground; with the fallback on, the old copy stands in.
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI", true)), QStringLiteral("AHRI#old"));
    // Request 1 was the failed refresh and request 2 this foreground call. The call without the
    // fallback below is request 3, which is why the first good answer is AHRI#4.
    EXPECT_EQ(rig.served, 2);
    // Only an OPGGError counts as the expected failure; a different exception would leave the
    // task.
    auto fails = [](CacheRig& r) -> QCoro::Task<bool> {
        try {
            co_await r.get("AHRI", false);
        } catch (const OPGGError&) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_EQ(tovlin::test::runTask(fails(rig)), true);
    rig.nextText.clear();
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI")), QStringLiteral("AHRI#4"));
    EXPECT_EQ(rig.fileText("AHRI"), "AHRI#4");
}

TEST(CachedCall, UnreadableCopiesAreNeverServedAndNoPatchMeansNoDisk) {
    CacheRig rig;
    rig.writeCopy("AHRI", "bad copy");
    // The copy is only 10 s old, so its text and not its age rules it out. Even with the fallback
    // on it may not stand in, and the new answer overwrites it.
    rig.offset = 10;
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI", true)), QStringLiteral("AHRI#1"));
    EXPECT_EQ(rig.fileText("AHRI"), "AHRI#1");

    rig.cache.setPatch(QString());
    EXPECT_EQ(tovlin::test::runTask(rig.get("LUX")), QStringLiteral("LUX#2"));
    // The rising number shows that nothing was kept from the call before.
    EXPECT_EQ(tovlin::test::runTask(rig.get("LUX")), QStringLiteral("LUX#3"));
    // A name that is not a valid patch is not taken on, so the cache stays without one.
    rig.cache.setPatch(QStringLiteral("../escape"));
    EXPECT_FALSE(rig.cache.patch());
}

TEST(CacheErase, RemovesEveryCopyDropsMemoryAndKeepsALateRefreshOffTheDisk) {
    CacheRig rig;
    int patchChanges = 0;
    QObject::connect(&rig.cache, &ToolCache::patchChanged, [&] { ++patchChanges; });
    rig.writeCopy("AHRI", "AHRI#old");
    rig.offset = 86400;
    EXPECT_EQ(tovlin::test::runTask(rig.get("AHRI")), QStringLiteral("AHRI#old"));  // stale: a refresh is queued

    EXPECT_TRUE(rig.cache.eraseAll());
    // Erasing announces a patch change, so whoever listens to that signal hears of it as well.
    EXPECT_EQ(patchChanges, 1);
    EXPECT_FALSE(QFile::exists(rig.path("AHRI")));
    tovlin::test::drainEvents();
    EXPECT_FALSE(QFile::exists(rig.path("AHRI")));  // the refresh that was under way wrote nothing

    // Asked of the service again, not the old copy.
    const std::optional<QString> again = tovlin::test::runTask(rig.get("AHRI"));
    ASSERT_TRUE(again);
    // Only the start of the text is fixed: the erased refresh may or may not have reached the
    // service first, so the number can differ.
    EXPECT_NE(*again, QStringLiteral("AHRI#old"));
    EXPECT_TRUE(again->startsWith(QStringLiteral("AHRI#")));
}

}  // namespace
}  // namespace tovlin::opgg
