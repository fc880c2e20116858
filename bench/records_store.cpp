// Loading and summarising a match store of 5,000 generated games.
#include "records/match_stats.h"
#include "records/match_store.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace tovlin::records {
namespace {

// Times reading one match store of 5,000 generated games at several depths. A bare SQLite pass
// over the store's file gives the floor, loading through MatchStore comes next, and the summaries
// are timed both on top of a load and alone. The benchmarks share one fixture, filled on first use
// and kept until the process ends. The row count is checked where rows are read inside a loop, so
// a short read shows up as an error and not as a fast result.
constexpr int storedGames = 5000;
const QString account = QStringLiteral("bench-account");

// Every value follows from the index, with nothing random, so each run stores the same games and
// results can be compared.
std::vector<client::RecentGame> generatedGames() {
    static const char* lanes[] = {"top", "jungle", "mid", "adc", "support"};
    std::vector<client::RecentGame> games;
    games.reserve(storedGames);
    for (int i = 0; i < storedGames; ++i) {
        client::RecentGame g;
        g.gameId = 7'000'000'000LL + i;
        // 37 and 160 share no factor, so 160 games in a row meet each id from 1 to 160 once: game
        // 0 gets 1, game 1 gets 38, game 5 gets 26.
        g.championId = 1 + (i * 37) % 160;
        g.win = i % 3 != 0;
        g.kda = QStringLiteral("%1/%2/%3").arg(i % 13).arg(i % 7).arg(i % 17);
        g.queueId = i % 10 == 0 ? 450 : 420;
        // Newest first, 3000 s apart. The longest duration below is 2099 s, so no two games
        // overlap.
        g.played = Date::fromUnix(1.75e9 - 3000.0 * i);
        g.duration = 1200 + i % 900;
        g.cs = 100 + i % 200;
        g.items = {3071, 3047, 1001, 3340, 6692, 3036};
        g.position = QString::fromLatin1(lanes[i % 5]);
        games.push_back(std::move(g));
    }
    return games;
}

struct StoreFixture {
    QTemporaryDir dir;
    MatchStore store;
    // `dir` is declared before `store`, so the folder exists when the store opens in it and is
    // removed only after the store is gone. The merge is called for what it stores; its result is
    // dropped.
    StoreFixture() : store(MatchStore::open(dir.path())) { (void)store.mergedRecentGames(generatedGames(), account); }
};

StoreFixture& fixture() {
    static StoreFixture f;
    return f;
}

// The baseline: the same columns of the same rows stepped through with the bare SQLite C API,
// nothing decoded. `fresh` opens the file for each read, as every store operation does;
// otherwise one connection stays open and keeps its page cache.
int bareRead(sqlite3* db, const QByteArray& who) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT account, row FROM games WHERE account = ? ORDER BY played DESC, game_id DESC", -1,
                       &statement, nullptr);
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so `who` must stay
    // unchanged until the statement is finalized.
    sqlite3_bind_text(statement, 1, who.constData(), static_cast<int>(who.size()), SQLITE_STATIC);
    int rows = 0;
    std::size_t bytes = 0;
    // An error ends the loop just as the last row does; the caller notices it by the row count.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
        // Asked for after the text, so this is the length of that UTF-8 text.
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, 1));
        ++rows;
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(bytes);
    return rows;
}

sqlite3* openStoreFile() {
    const QByteArray path =
        QFile::encodeName(QDir(fixture().dir.path()).filePath(QString::fromLatin1(MatchStore::fileName)));
    sqlite3* db = nullptr;
    // SQLite usually hands back a handle even when opening fails, so the failure path has to close
    // it too.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) return db;
    sqlite3_close(db);
    return nullptr;
}

void bareSqliteRead(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    const QByteArray who = account.toUtf8();
    // Stays null in fresh mode, where each iteration opens and closes its own handle; closing null
    // after the loop does nothing.
    sqlite3* open = fresh ? nullptr : openStoreFile();
    for (auto _ : state) {
        sqlite3* db = fresh ? openStoreFile() : open;
        if (!db || bareRead(db, who) != storedGames) state.SkipWithError("rows missing");
        if (fresh) sqlite3_close(db);
    }
    sqlite3_close(open);
    state.SetItemsProcessed(state.iterations() * storedGames);
}
BENCHMARK(bareSqliteRead)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The account's whole history read back and merged (nothing new given).
void loadHistory(benchmark::State& state) {
    const MatchStore& store = fixture().store;
    for (auto _ : state) {
        // An empty list adds no games, so this only reads back what the fixture stored.
        auto games = store.mergedRecentGames({}, account);
        benchmark::DoNotOptimize(games);
        if (games.size() != storedGames) state.SkipWithError("history incomplete");
    }
    state.SetItemsProcessed(state.iterations() * storedGames);
}
BENCHMARK(loadHistory)->Unit(benchmark::kMillisecond);

// Loading plus the summaries the screens show: champion records, counted games by position,
// chart points and the newest game against its recent games.
void loadAndSummarise(benchmark::State& state) {
    const MatchStore& store = fixture().store;
    for (auto _ : state) {
        const auto games = store.mergedRecentGames({}, account);
        auto champions = MatchStats::championStats(games);
        auto byPosition = MatchStats::countedByPosition(games);
        auto points = MatchStats::points(games, 30);
        // front() needs at least one game, which the filled fixture provides.
        auto versus = MatchStats::versus(games.front(), games, 10);
        benchmark::DoNotOptimize(champions);
        benchmark::DoNotOptimize(byPosition);
        benchmark::DoNotOptimize(points);
        benchmark::DoNotOptimize(versus);
    }
    state.SetItemsProcessed(state.iterations() * storedGames);
}
BENCHMARK(loadAndSummarise)->Unit(benchmark::kMillisecond);

// Summaries alone over games already in memory.
void summariseOnly(benchmark::State& state) {
    // Loaded once outside the loop, so the difference from loadAndSummarise is the load plus the
    // points and versus summaries.
    const auto games = fixture().store.mergedRecentGames({}, account);
    for (auto _ : state) {
        auto champions = MatchStats::championStats(games);
        auto byPosition = MatchStats::countedByPosition(games);
        benchmark::DoNotOptimize(champions);
        benchmark::DoNotOptimize(byPosition);
    }
    state.SetItemsProcessed(state.iterations() * storedGames);
}
BENCHMARK(summariseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::records
