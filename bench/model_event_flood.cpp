// A flood of client events through the model: phase and champion-select events on the League
// client stand-in's socket at a fixed rate, then the time until the model has settled on the
// last values, and the REST reads made during and after the flood. Peak memory is read from
// outside (/usr/bin/time -v).
#include "model_captured_frames.h"

#include "client/lcu_socket.h"
#include "foundation/paths.h"
#include "foundation/process.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "records/match_store.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fixtures.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include "bench_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace tovlin::model {

namespace {

// The phase goes into the JSON unescaped, so it must hold no quote or backslash. `phaseFrame("X")`
// gives an event whose `data` is the string "X".
QByteArray phaseFrame(const QString& phase) {
    return R"([8,"OnJsonApiEvent",{"data":")" + phase.toUtf8() +
           R"(","eventType":"Update","uri":"/lol-gameflow/v1/gameflow-phase"}])";
}

struct Stage {
    tovlin::test::TempDir dir;
    tovlin::test::FakeLeagueClient client;
    tovlin::test::FakeMcpServer mcp;
    tovlin::test::StaticDataEnv staticData;
    std::unique_ptr<settings::AppSettings> settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
    opgg::OPGGClient opgg{mcp.url(), DiskCache(dir.file(QStringLiteral("caches/opgg")))};
    std::unique_ptr<TovlinModel> model;
};

// The 5 ms bound matters under a flood: each call returns after about that long even if events
// keep coming, so `done` and the limit are still checked.
bool spin(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Requests with an Upgrade header are WebSocket handshakes and add 0; the others add 1. The total
// includes start-up reads, so callers work with differences.
qint64 restReads(const tovlin::test::FakeLeagueClient& client) {
    qint64 n = 0;
    for (const auto& r : client.requests()) n += r.header("Upgrade").isEmpty();
    return n;
}

// Arguments: events a second, seconds of flood.
void BM_EventFloodThroughTheModel(benchmark::State& state) {
    (void)bench::application();
    ignoreSigpipe();
    tovlin::test::TempDir home;
    paths::setRootOverride(home.path());

    const QByteArray sessions[] = {
        frameOf(champSelectCapture(QStringLiteral("lcu_wamp_event_champselect_session_draft_banpick_2026.json"))),
        frameOf(champSelectCapture(QStringLiteral("lcu_wamp_event_champselect_session_draft_finalization_2026.json")))};
    // Empty means missing or unparsable; past this point the ban/pick capture is known to parse,
    // which the dereference of `session` relies on.
    if (sessions[0].isEmpty() || sessions[1].isEmpty()) {
        state.SkipWithError("the champion-select session captures are missing");
        return;
    }
    const QByteArray phaseFrames[] = {phaseFrame(phases::readyCheck), phaseFrame(phases::champSelect)};

    Stage stage;
    if (!stage.client.start()) {
        state.SkipWithError("the client stand-in did not start");
        return;
    }
    const auto route = [&](const char* path, const QByteArray& body) {
        stage.client.route("GET", path, tovlin::test::HttpAnswer::json(body));
    };
    // REST keeps answering ChampSelect throughout, whatever phase the socket pushes.
    route("/lol-gameflow/v1/gameflow-phase", R"("ChampSelect")");
    route("/riotclient/region-locale", R"({"region":"EUW"})");
    route("/lol-summoner/v1/current-summoner", R"({"gameName":"Ahri Main","tagLine":"EUW","puuid":"p-1"})");
    // The flood also pushes the ready-check phase, so a read of the ready check finds an answer
    // here.
    route("/lol-matchmaking/v1/ready-check", R"({"state":"InProgress","playerResponse":"None","timer":3})");
    const QByteArray banPick = champSelectCapture(QStringLiteral("lcu_wamp_event_champselect_session_draft_banpick_2026.json"));
    const auto session = json::parse(std::string_view(banPick.constData(), static_cast<std::size_t>(banPick.size())));
    route("/lol-champ-select/v1/session", QByteArray::fromStdString(session->at("data").dump()));

    const int port = stage.client.port();
    const std::optional<QString> password = stage.client.password();
    stage.model = std::make_unique<TovlinModel>(
        *stage.settings, stage.opgg, stage.staticData.dragon,
        [port, password]() -> std::optional<client::LCUClient> {
            return client::LCUClient{port, password, client::LCUClient::leagueTimeout};
        },
        records::LiveClient::atPort(1), records::MatchStore::open(stage.dir.file(QStringLiteral("support"))));
    TovlinModel& m = *stage.model;
    m.functions.eventSocket = [](const client::LCUClient& c) -> std::unique_ptr<client::EventSocket> {
        return client::LCUSocket::open(c.port, c.password);
    };
    m.connection().startPolling();
    // Opening the session and loading the profile cause reads of their own; waiting for them keeps
    // them out of the flood's count.
    if (!spin([&] { return m.connection().pushed().has_value() && m.gameflow().profile().has_value() && !m.connection().ticking(); }, 20'000)) {
        state.SkipWithError("the model's event session did not open");
        return;
    }

    const int rate = static_cast<int>(state.range(0));
    const int seconds = static_cast<int>(state.range(1));
    constexpr int stepMs = 10;
    // Integer division: 3000 a second gives 30 frames per 10 ms step and 10000 gives 100. A rate
    // that is no multiple of 100 is rounded down, and one below 100 sends nothing.
    const int perStep = rate * stepMs / 1000;
    // Ten seconds make 1000 steps, so the two runs push 30000 and 100000 frames.
    const int steps = seconds * 1000 / stepMs;
    for (auto _ : state) {
        const qint64 readsBefore = restReads(stage.client);
        int sent = 0;
        int step = 0;
        QTimer pace;
        pace.setInterval(stepMs);
        // The timer shares the event loop with the model. Steps are counted, not time, so a busy
        // loop stretches the flood but leaves the number of frames the same.
        QObject::connect(&pace, &QTimer::timeout, [&] {
            // Four frames in turn: ready check, ban/pick session, champion select, finalization
            // session. Each is therefore a change from the last of its kind.
            for (int i = 0; i < perStep; ++i, ++sent)
                stage.client.sendText(sent % 2 ? sessions[(sent / 2) % 2] : phaseFrames[(sent / 2) % 2]);
            if (++step == steps) pace.stop();
        });
        pace.start();
        // The limit is the nominal length plus a minute, 70 s for a 10 s flood, to allow for late
        // steps.
        spin([&] { return step >= steps; }, seconds * 1000 + 60'000);
        // The flood itself never pushes this phase. Frames keep their order on the socket, so
        // seeing it in the model means the frames before it have been received.
        stage.client.sendText(phaseFrame(phases::lobby));
        // Taken before the loop turns again: reads caused by the backlog count as after the flood.
        const qint64 readsInFlood = restReads(stage.client) - readsBefore;
        QElapsedTimer settle;
        settle.start();
        const bool settled = spin([&] { return m.gameflow().phase() == phases::lobby && !m.connection().ticking(); }, 180'000);
        const double settleMs = static_cast<double>(settle.elapsed());
        const qint64 readsAfter = restReads(stage.client) - readsBefore - readsInFlood;
        // Only the settling is reported as time, not the flood, and in whole milliseconds as
        // `elapsed` gives it.
        state.SetIterationTime(settleMs / 1000.0);
        // One more for the closing lobby frame: 30001 or 100001.
        state.counters["events"] = sent + 1;
        // -1 marks a model that did not settle within 180 s; the iteration time then holds the
        // time waited.
        state.counters["settle_ms"] = settled ? settleMs : -1;
        state.counters["rest_in_flood"] = static_cast<double>(readsInFlood);
        state.counters["rest_after_flood"] = static_cast<double>(readsAfter);
    }
    stage.model.reset();
    spin([] { return false; }, 50);
}
// Arguments are the rate and the seconds. One iteration is a whole flood, and the counters are
// assigned, not summed, so with more they would show just the last.
BENCHMARK(BM_EventFloodThroughTheModel)
    ->Args({3000, 10})
    ->Args({10000, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

}  // namespace tovlin::model
