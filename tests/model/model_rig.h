// A central model wired to the loopback stand-ins: the League client (REST and event socket,
// found through its own lockfile), OP.GG's MCP service, the static data, a real match store in
// a private folder, settings in memory, and fake clocks for every wait and for "now".
#pragma once

#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "records/match_store.h"
#include "settings/app_settings.h"
#include "support/fake_clock.h"
#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/log_capture.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::model::test {

struct ModelRigOptions {
    bool withStore = true;   // a match store in the rig's folder (false: the headless mode)
    bool withClient = true;  // a League client stand-in with its lockfile
    int livePort = 1;        // the Live Client Data port the model reads (1: nothing answers)
};

class ModelRig {
public:
    explicit ModelRig(ModelRigOptions options = {});
    ~ModelRig();

    // The model, made on first use (so a test can prepare the store or the settings first).
    TovlinModel& model();
    [[nodiscard]] bool hasModel() const { return m_model != nullptr; }
    // Destroys the model (its tasks must end without touching it).
    void dropModel();

    // Moves both the steady clock (waits) and the wall clock ("now") forward, firing due waits.
    void advance(Clock::Duration by);
    // The wall clock the model reads as "now".
    [[nodiscard]] Date now() const { return m_now; }
    void setNow(Date date) { m_now = date; }

    // Routes a JSON answer on the client stand-in: GET of `path` answers `json`.
    void answer(const QByteArray& path, const QByteArray& json, int status = 200);
    // The client's phase, as the REST read and (when `push`) an event give it.
    void setPhase(const QString& phase, bool push = false);
    [[nodiscard]] int requestsTo(const QByteArray& path) const;

    // Removes the client's lockfile (the client went away for discovery).
    void removeLockfile();

    // Phase handler, session and lobby reads, ready-check accept.
    // The stand-in as a client connection, as discovery gives it.
    [[nodiscard]] client::LCUClient lcuClient() const;
    // The captured lines without the one-time line of the client's trust set-up.
    [[nodiscard]] static std::vector<std::string> modelLines(const tovlin::test::LogCapture& logs);

    tovlin::test::TempDir dir;
    tovlin::test::FakeClock clock;
    std::unique_ptr<tovlin::test::FakeLeagueClient> client;
    tovlin::test::FakeMcpServer mcp;
    tovlin::test::StaticDataEnv staticData;
    std::unique_ptr<settings::AppSettings> settings;
    std::unique_ptr<opgg::OPGGClient> opgg;
    std::optional<records::MatchStore> store;
    QString lockfile;  // where discovery looks

private:
    ModelRigOptions m_options;
    Date m_now = Date::fromUnix(1'766'000'000);
    std::unique_ptr<TovlinModel> m_model;
};

}  // namespace tovlin::model::test
