// One round of the live-game loop through the model: the four Live Client Data reads of a
// full ten-player game on the loopback stand-in, decoded, then the in-game state, the
// objective timers, the player cards from the player list and the build kick, up to the
// model's coalesced change signal.
#include "foundation/paths.h"
#include "foundation/process.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/live_game.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "model/champ_select_seam.h"
#include "support/fake_live_client.h"
#include "support/fake_mcp_server.h"
#include "support/fixtures.h"
#include "support/round_timings.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include "bench_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace tovlin::model {

namespace {

using Json = json::Json;

// Polls without sleeping, so the end of a round is seen as soon as the events behind it are
// handled. The limit is checked only between batches of events; a handler that blocks is not cut
// short.
bool spin(const std::function<bool()>& done, int limitMs = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The coroutine holds references to `m` and `done`, so both must live until it ends. `done` is set
// after the whole poll, not at its first suspension.
QCoro::Task<> pollOnce(TovlinModel& m, bool& done) {
    co_await m.liveGame().poll();
    done = true;
}

// Ten rows made from the captured Practice Tool row: five a side, every lane, champions of
// the static-data fixtures, two items each.
QByteArray tenPlayers(const Json& captured) {
    const char* lanes[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
    const char* champions[] = {"Aatrox", "MonkeyKing", "Annie", "Kaisa", "Nunu"};
    Json rows = Json::array();
    for (int i = 0; i < 10; ++i) {
        // Starts from a full copy, so fields not set below keep their captured values in all ten
        // rows.
        Json row = captured;
        // Row 0 carries the name and tag of the profile set in the bench, which makes it the
        // player's own row. Row 7 becomes Player7#EUW, team CHAOS, MIDDLE, Annie.
        const std::string name = i == 0 ? std::string("Holmes") : "Player" + std::to_string(i);
        const std::string tag = i == 0 ? std::string("LOCK") : std::string("EUW");
        row["riotId"] = name + "#" + tag;
        row["riotIdGameName"] = name;
        row["riotIdTagLine"] = tag;
        row["summonerName"] = name + "#" + tag;
        row["team"] = i < 5 ? "ORDER" : "CHAOS";
        row["position"] = lanes[i % 5];
        row["rawChampionName"] = std::string("game_character_displayname_") + champions[i % 5];
        row["championName"] = champions[i % 5];
        row["items"] = Json::array({Json{{"itemID", 1055}, {"count", 1}, {"slot", 0}},
                                    Json{{"itemID", 3006}, {"count", 1}, {"slot", 1}}});
        rows.push_back(row);
    }
    return QByteArray::fromStdString(rows.dump());
}

void BM_LiveLoopRound(benchmark::State& state) {
    (void)bench::application();
    ignoreSigpipe();
    tovlin::test::TempDir home;
    paths::setRootOverride(home.path());

    QFile file(tovlin::test::sharedDataPath(QStringLiteral("captures/liveclient/liveclient_allgamedata_practicetool_riotid_era.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the Live Client Data capture is missing");
        return;
    }
    const Json captured = Json::parse(file.readAll().toStdString());

    tovlin::test::TempDir dir;
    tovlin::test::FakeLiveClient game;
    tovlin::test::FakeMcpServer mcp;
    tovlin::test::StaticDataEnv staticData;
    if (!game.start()) {
        state.SkipWithError("the Live Client Data stand-in did not start");
        return;
    }
    game.setActive(QByteArray::fromStdString(captured["activePlayer"].dump()));
    // Only the first captured player serves as the template; the rest of the captured list is not
    // used.
    game.setPlayers(tenPlayers(captured["allPlayers"][0]));
    game.setGameMode(QStringLiteral("CLASSIC"));
    game.addEvent(R"({"EventName":"GameStart","EventTime":0})");
    game.addEvent(R"({"EventName":"MinionsSpawning","EventTime":65})");
    // Kills every 30 s from 120 to 690. All the events lie before the first polled game time, 801,
    // so none is still in the future.
    for (int i = 0; i < 20; ++i)
        game.addEvent(QByteArray(R"({"EventName":"ChampionKill","EventTime":)") + QByteArray::number(120 + i * 30) +
                      R"(,"KillerName":"Player1#EUW","VictimName":"Player6#EUW","Assisters":[]})");
    game.addEvent(R"({"EventName":"DragonKill","EventTime":400,"DragonType":"Fire","KillerName":"Holmes#LOCK"})");
    game.addEvent(R"({"EventName":"HeraldKill","EventTime":500,"KillerName":"Player7#EUW"})");
    game.addEvent(R"({"EventName":"TurretKilled","EventTime":700,"TurretKilled":"Turret_T2_L_03_A","KillerName":"Player2#EUW"})");

    std::unique_ptr<settings::AppSettings> settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
    opgg::OPGGClient opgg{mcp.url(), DiskCache(dir.file(QStringLiteral("caches/opgg")))};
    auto model = std::make_unique<TovlinModel>(
        *settings, opgg, staticData.dragon, []() -> std::optional<client::LCUClient> { return std::nullopt; },
        records::LiveClient::atPort(game.port()), std::nullopt);
    TovlinModel& m = *model;
    bool loaded = false;
    // Takes the model and the flag as parameters, not captures: a coroutine keeps its parameters
    // in its own frame, while captures stay in the lambda object.
    auto load = [](TovlinModel& model, bool& done) -> QCoro::Task<> {
        co_await model.staticData().loadGameData();
        done = true;
    };
    auto loading = load(m, loaded);
    // A load can end without champions, so the flag alone is not enough; the cards need them to
    // resolve the ten rows.
    if (!spin([&] { return loaded; }) || m.gameData().champions.empty()) {
        state.SkipWithError("the static data did not load");
        return;
    }
    client::Profile own;
    // Must match row 0 of `tenPlayers`, name and tag both.
    own.gameName = QStringLiteral("Holmes");
    own.tagLine = QStringLiteral("LOCK");
    test::profileOf(m).set(own);
    test::phaseOf(m).set(QStringLiteral("InProgress"));
    test::runningOf(m).set(true);
    test::editMatch(m).unsupported.set(false);
    test::editMatch(m).liveChampionChecked = true;
    bool changed = false;
    QObject::connect(&m.changeHub(), &ChangeHub::changed, [&changed] { changed = true; });

    double clock = 800;
    std::vector<double> micros;
    for (auto _ : state) {
        // Lets a change still pending, from the set-up or the round before, fire now, so that it
        // cannot pass for this round's signal once the flag is cleared.
        spin([&] { return !m.changeHub().isPending(); });
        // Runs from 801 to 1100 over the 300 rounds. The wait below needs a change signal, and a
        // round in which nothing differed could run into the 10 s limit.
        game.setGameTime(clock += 1);  // the game's clock moves a second per round
        changed = false;
        bool polled = false;
        QElapsedTimer timer;
        timer.start();
        // The timer is already running because a QCoro task starts at the call and runs to its
        // first suspension. `round` keeps the task until the wait is over.
        auto round = pollOnce(m, polled);
        // Both are needed: the signal is coalesced and may come after the poll has returned, and a
        // signal alone does not show that the poll is finished.
        const bool done = spin([&] { return polled && changed; });
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!done) {
            state.SkipWithError("a round did not end in time");
            return;
        }
        // Seconds here, microseconds in `micros`: 0.002 s is kept as 2000.
        state.SetIterationTime(elapsed);
        micros.push_back(elapsed * 1e6);
    }
    if (micros.empty()) return;
    tovlin::test::countRoundTimings(state, std::move(micros));
    // Read while the model still exists. They show how many seats and timers the rounds left in
    // it, so a run that measured an empty game stands out.
    state.counters["seats"] = static_cast<double>(m.current().seats.size());
    state.counters["timers"] = static_cast<double>(m.liveGame().objectives().size());
    model.reset();
    spin([] { return false; }, 50);
}
BENCHMARK(BM_LiveLoopRound)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

}  // namespace tovlin::model
