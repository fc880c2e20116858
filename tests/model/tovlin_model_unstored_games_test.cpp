// The profile's games when the match store refuses them: every game kept before stays shown
// and stored, the new ones are shown and noted as not stored, and a later round stores them
// once the store takes writes again. The store refuses because another program holds its
// write lock, or because the disk is full (a file-size limit on this process stands in).
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "foundation/sqlite_handle.h"
#include "support/coro_test.h"
#include "support/log_capture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <set>

#include <sys/resource.h>

namespace tovlin::model::test {
namespace {

using namespace std::chrono_literals;

const QString account = QStringLiteral("puuid-1");

client::RecentGame game(std::int64_t id) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.kda = QStringLiteral("1/2/3");
    g.position = QStringLiteral("mid");
    g.played = Date::fromUnix(1'700'000'000.0 + static_cast<double>(id) * 3600);
    g.queueId = 420;
    g.duration = 1500;
    g.cs = 150;
    return g;
}

std::vector<std::int64_t> idsOf(const std::vector<client::RecentGame>& games) {
    std::vector<std::int64_t> ids;
    for (const client::RecentGame& g : games) ids.push_back(g.gameId.value_or(-1));
    return ids;
}

std::vector<std::int64_t> storedIds(const records::MatchStore& store) {
    std::vector<std::int64_t> ids;
    for (const auto& row : store.allRows().value_or(std::vector<records::store::Row>{})) ids.push_back(row.recentGame().gameId.value_or(-1));
    return ids;
}

// One round of the profile's merge, as the model's profile load runs it.
bool mergeRound(ModelRig& rig, TovlinModel& m, std::vector<client::RecentGame> recent) {
    const std::vector<client::RecentGame> given = m.storedGames().withUnstored(account, std::move(recent));
    bool saved = false;
    std::vector<client::RecentGame> merged = rig.store->mergedRecentGames(given, account, &saved);
    m.storedGames().keepProfileGames(account, given, std::move(merged), saved);
    return saved;
}

// What makes the store refuse writes, until `end`.
struct Refusal {
    virtual ~Refusal() = default;
    virtual void end() = 0;
};

// Another program holds the store's write lock.
struct HeldWriteLock final : Refusal {
    explicit HeldWriteLock(const QString& file) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
        handle = db::ConnectionHandle(raw);
        EXPECT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void end() override {
        if (handle) {
            EXPECT_EQ(sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        handle = db::ConnectionHandle();
    }
    ~HeldWriteLock() override { end(); }
    db::ConnectionHandle handle;
};

// A full disk: no file of this process may grow past 4 KB.
struct FullDisk final : Refusal {
    FullDisk() {
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 4096;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    void end() override {
        if (ended) return;
        ended = true;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
        std::signal(SIGXFSZ, previousSignal);
    }
    ~FullDisk() override { end(); }
    rlimit previous{};
    void (*previousSignal)(int) = SIG_DFL;
    bool ended = false;
};

TEST(UnstoredGames, ARefusedWriteLosesNothingAndALaterRoundStoresTheMissedGames) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Refusal>(const QString& file)> refuse;
    };
    const Case cases[] = {
        {"the file is locked", [](const QString& file) { return std::make_unique<HeldWriteLock>(file); }},
        {"the disk is full", [](const QString&) { return std::make_unique<FullDisk>(); }},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        TovlinModel& m = rig.model();
        m.timing.storeTries = 1;
        tovlin::test::LogCapture logs;
        const QString file = rig.dir.file(QStringLiteral("support/tovlin.sqlite"));
        ASSERT_TRUE(QFile::exists(file)) << c.name;

        ASSERT_TRUE(mergeRound(rig, m, {game(2), game(1)})) << c.name;
        EXPECT_EQ(idsOf(m.storedGames().games()), (std::vector<std::int64_t>{2, 1})) << c.name;
        EXPECT_TRUE(m.storedGames().unsaved().games.empty()) << c.name;

        // The client's list has moved on: two new games, one kept one, the oldest gone from it.
        auto refusal = c.refuse(file);
        EXPECT_FALSE(mergeRound(rig, m, {game(4), game(3), game(2)})) << c.name;
        EXPECT_EQ(idsOf(m.storedGames().games()), (std::vector<std::int64_t>{4, 3, 2, 1}))
            << c.name << ": every game shown before stays, the new ones join";
        EXPECT_EQ(m.storedGames().unsaved().games, (std::set<std::int64_t>{3, 4})) << c.name;
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }, 30s)) << c.name;
        EXPECT_EQ(m.storedGames().unsaved().games, (std::set<std::int64_t>{3, 4})) << c.name << ": still refused";
        refusal->end();
        EXPECT_EQ(storedIds(*rig.store), (std::vector<std::int64_t>{2, 1})) << c.name << ": the stored games stay";

        // The next round: the client gives only a newer game; the missed ones go with it.
        EXPECT_TRUE(mergeRound(rig, m, {game(5)})) << c.name;
        EXPECT_EQ(storedIds(*rig.store), (std::vector<std::int64_t>{5, 4, 3, 2, 1})) << c.name;
        EXPECT_EQ(idsOf(m.storedGames().games()), (std::vector<std::int64_t>{5, 4, 3, 2, 1})) << c.name;
        EXPECT_TRUE(m.storedGames().unsaved().games.empty()) << c.name;
    }
}

// The store's own tries store them as soon as it takes writes again, without waiting for the
// next round.
TEST(UnstoredGames, TheMissedGamesAreWrittenAgainWhileTheWriterTries) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    m.timing.storeTries = 3;
    tovlin::test::LogCapture logs;
    ASSERT_TRUE(mergeRound(rig, m, {game(1)}));
    FullDisk full;
    EXPECT_FALSE(mergeRound(rig, m, {game(2), game(1)}));
    EXPECT_EQ(m.storedGames().unsaved().games, std::set<std::int64_t>{2});
    full.end();
    ASSERT_TRUE(tovlin::test::spinUntil(
        [&] {
            if (rig.clock.nextDue()) rig.advance(1s);
            return m.storedGames().unsaved().games.empty();
        },
        30s));
    EXPECT_EQ(storedIds(*rig.store), (std::vector<std::int64_t>{2, 1}));
}

}  // namespace
}  // namespace tovlin::model::test
