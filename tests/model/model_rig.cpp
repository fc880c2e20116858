#include "model_rig.h"

#include "client/lockfile.h"
#include "records/live_client.h"
#include "settings/settings_factory.h"
#include "support/fake_live_client.h"

#include <QFile>

namespace tovlin::model::test {

ModelRig::ModelRig(ModelRigOptions options) : m_options(options) {
    settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
    opgg = std::make_unique<opgg::OPGGClient>(mcp.url(), DiskCache(dir.file(QStringLiteral("caches/opgg"))));
    if (m_options.withStore) store = records::MatchStore::open(dir.file(QStringLiteral("support")));
    if (m_options.withClient) {
        client = std::make_unique<tovlin::test::FakeLeagueClient>();
        if (client->start()) lockfile = client->lockfilePath();
    }
}

ModelRig::~ModelRig() { dropModel(); }

TovlinModel& ModelRig::model() {
    if (m_model) return *m_model;
    // Reads `lockfile` at each call, so a test can move the client to another lockfile.
    auto discover = [this]() -> std::optional<client::LCUClient> {
        if (lockfile.isEmpty()) return std::nullopt;
        const auto found = client::readLockfile(lockfile);
        if (!found) return std::nullopt;
        return client::LCUClient{found->port, found->password, client::LCUClient::leagueTimeout};
    };
    const records::LiveClient live =
        tovlin::test::FakeLiveClient::answering(records::LiveClient::atPort(m_options.livePort));
    m_model = std::make_unique<TovlinModel>(*settings, *opgg, staticData.dragon, discover, live, store);
    // Both clocks are replaced before the caller gets the model, so start() already runs on fake
    // time.
    m_model->clock = &clock;
    m_model->functions.now = [this] { return m_now; };
    return *m_model;
}

void ModelRig::dropModel() { m_model.reset(); }

void ModelRig::advance(Clock::Duration by) {
    // The duration counts milliseconds and the date seconds, so a step of 100 adds 0.1. The wall
    // clock moves first, because advancing the other one fires waits whose code may read now.
    m_now.sinceReference += static_cast<double>(by.count()) / 1000.0;
    clock.advance(by);
}

void ModelRig::answer(const QByteArray& path, const QByteArray& json, int status) {
    client->route("GET", path, tovlin::test::HttpAnswer::json(json, status));
}

void ModelRig::setPhase(const QString& phase, bool push) {
    // The phase is sent as a JSON string, so the quotes are part of the text.
    const QByteArray text = '"' + phase.toUtf8() + '"';
    answer("/lol-gameflow/v1/gameflow-phase", text);
    // The route is already changed by now, so a read that follows the event gets the same phase.
    if (push) client->sendEvent(QStringLiteral("/lol-gameflow/v1/gameflow-phase"), QStringLiteral("Update"), text);
}

int ModelRig::requestsTo(const QByteArray& path) const { return static_cast<int>(client->requestsTo(path).size()); }

void ModelRig::removeLockfile() { QFile::remove(lockfile); }

// Phase handler, session and lobby reads, ready-check accept.
client::LCUClient ModelRig::lcuClient() const {
    return client::LCUClient{client->port(), client->password(), client::LCUClient::leagueTimeout};
}

std::vector<std::string> ModelRig::modelLines(const tovlin::test::LogCapture& logs) {
    std::vector<std::string> lines;
    for (std::string& line : logs.messages())
        if (!line.starts_with("LocalTrust: ")) lines.push_back(std::move(line));
    return lines;
}

}  // namespace tovlin::model::test
