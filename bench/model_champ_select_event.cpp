// One champion-select event through the model: a real-sized session pushed on the League client
// stand-in's socket, its event handler, the tick and the sync, up to the model's coalesced
// change signal (or, when the pass changed nothing, up to the end of the handler).
#include "model_captured_frames.h"

#include "client/lcu_socket.h"
#include "foundation/paths.h"
#include "foundation/process.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "records/match_store.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/fake_league_client.h"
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

// Counts the receive loop's calls, so the bench sees when an event's handler has returned.
class CountingSocket final : public client::EventSocket {
public:
    CountingSocket(std::unique_ptr<client::EventSocket> inner, int& receives) : m_inner(std::move(inner)), m_receives(receives) {}
    QCoro::Task<> send(QString text) override { return m_inner->send(std::move(text)); }
    QCoro::Task<QString> receive(CancelToken token) override {
        // The method is no coroutine, so the count rises at the call itself, before the inner
        // socket waits. One receive is already waiting when a frame is pushed; the next call comes
        // once that frame has been dealt with, and that is what the bench looks for.
        ++m_receives;
        return m_inner->receive(std::move(token));
    }
    QCoro::Task<> ping(CancelToken token) override { return m_inner->ping(std::move(token)); }
    void cancel() override { m_inner->cancel(); }

private:
    std::unique_ptr<client::EventSocket> m_inner;
    int& m_receives;
};

struct Stage {
    tovlin::test::TempDir dir;
    tovlin::test::FakeLeagueClient client;
    tovlin::test::FakeMcpServer mcp;
    tovlin::test::StaticDataEnv staticData;
    std::unique_ptr<settings::AppSettings> settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
    opgg::OPGGClient opgg{mcp.url(), DiskCache(dir.file(QStringLiteral("caches/opgg")))};
    std::unique_ptr<TovlinModel> model;
    int receives = 0;
    bool changed = false;
};

// Turns the event loop without ever sleeping, so no wake-up delay enters the measured time, at the
// cost of a busy core. `done` is checked before the clock: a condition that already holds returns
// true at once, and false means the limit passed.
bool spin(const std::function<bool()>& done, int limitMs = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void BM_ChampSelectEventThroughTheModel(benchmark::State& state) {
    (void)bench::application();
    ignoreSigpipe();
    tovlin::test::TempDir home;
    // Set before the model exists, so paths resolved from here on fall under the temporary folder.
    // `home` is declared ahead of the stage and so outlives it.
    paths::setRootOverride(home.path());

    const QByteArray banPick = champSelectCapture(QStringLiteral("lcu_wamp_event_champselect_session_draft_banpick_2026.json"));
    const QByteArray finalization =
        champSelectCapture(QStringLiteral("lcu_wamp_event_champselect_session_draft_finalization_2026.json"));
    const QByteArray frames[] = {frameOf(banPick), frameOf(finalization)};
    // An unreadable capture and one that does not parse both end as an empty frame, so this check
    // also covers the unchecked use of the parsed `session` below.
    if (frames[0].isEmpty() || frames[1].isEmpty()) {
        state.SkipWithError("the champion-select session captures are missing");
        return;
    }

    Stage stage;
    if (!stage.client.start()) {
        state.SkipWithError("the client stand-in did not start");
        return;
    }
    const auto route = [&](const char* path, const QByteArray& body) {
        stage.client.route("GET", path, tovlin::test::HttpAnswer::json(body));
    };
    route("/lol-gameflow/v1/gameflow-phase", R"("ChampSelect")");
    route("/riotclient/region-locale", R"({"region":"EUW"})");
    route("/lol-summoner/v1/current-summoner", R"({"gameName":"Ahri Main","tagLine":"EUW","puuid":"p-1"})");
    const auto session = json::parse(std::string_view(banPick.constData(), static_cast<std::size_t>(banPick.size())));
    // REST serves only the inner `data` object of the event, and it stays the ban/pick session
    // even while the pushed frames alternate.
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
    // Replaced before polling starts, so the first socket the model opens is already the counting
    // one.
    m.functions.eventSocket = [&stage](const client::LCUClient& c) -> std::unique_ptr<client::EventSocket> {
        return std::make_unique<CountingSocket>(client::LCUSocket::open(c.port, c.password), stage.receives);
    };
    QObject::connect(&m.changeHub(), &ChangeHub::changed, [&stage] { stage.changed = true; });
    m.connection().startPolling();
    // Waits out the start-up work: with a tick running or a change pending, the first round would
    // be charged for it.
    if (!spin([&] { return m.connection().pushed().has_value() && m.gameflow().profile().has_value() && !m.connection().ticking() && !m.changeHub().isPending(); })) {
        state.SkipWithError("the model's event session did not open");
        return;
    }

    std::vector<double> micros;
    int turn = 0;
    for (auto _ : state) {
        // A round can end on the change signal while its tick still runs. Draining here, before
        // the flag is cleared, keeps that late work from ending the next round early.
        spin([&] { return !m.connection().ticking() && !m.changeHub().isPending(); });
        stage.changed = false;
        const int before = stage.receives;
        QElapsedTimer timer;
        timer.start();
        // Even turns push the ban/pick session, odd ones the finalization, so each push differs
        // from the one before it.
        stage.client.sendText(frames[turn++ % 2]);
        // Two ways to finish: the change signal, or, for a pass that changed nothing, a new
        // receive call with the model idle. Without the receive count the idle test would hold
        // before the frame had even arrived.
        const bool done = spin([&] {
            if (stage.changed) return true;
            return stage.receives > before && !m.connection().ticking() && !m.changeHub().isPending();
        });
        // Nanoseconds to seconds, the unit SetIterationTime takes: 1,500,000 ns gives 0.0015 s,
        // kept as 1500 in `micros`.
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!done) {
            state.SkipWithError("an event was not handled in time");
            return;
        }
        state.SetIterationTime(elapsed);
        micros.push_back(elapsed * 1e6);
    }
    if (micros.empty()) return;
    tovlin::test::countRoundTimings(state, std::move(micros));
    state.SetLabel("session " + std::to_string(frames[0].size()) + " B");
    stage.model.reset();
    spin([] { return false; }, 50);
}
// The fixed count gives 1000 pushes of each frame.
BENCHMARK(BM_ChampSelectEventThroughTheModel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

}  // namespace tovlin::model
