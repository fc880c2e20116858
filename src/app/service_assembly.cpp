/*
 * Builds the services in the order they depend on each other, with the model last because it is
 * handed the settings and the client. The mode decides just two things: which kind of settings is
 * made and whether a match store is opened.
 */
#include "app/service_assembly.h"

#include "client/lcu_client.h"
#include "foundation/disk_cache.h"
#include "foundation/paths.h"
#include "gamedata/data_dragon.h"
#include "opgg/mcp_session.h"
#include "records/live_client.h"
#include "records/match_store.h"
#include "settings/settings_factory.h"

#include <QtGlobal>

namespace tovlin::app {

namespace {

// The game's Live Client Data port; TOVLIN_LIVE_PORT points it at a stand-in.
int livePort() {
    // An unset variable, text that is no number or a value outside 1 to 65535 falls back to the
    // game's port: 8080 is used, 70000 is not.
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("TOVLIN_LIVE_PORT", &ok);
    return ok && port > 0 && port <= 65535 ? port : records::LiveClient::gamePort;
}

}  // namespace

Services assembleServices(AssemblyMode mode) {
    Services services;
    services.settings = settings::makeSettings(mode == AssemblyMode::serve ? settings::SettingsMode::memoryOnly
                                                                            : settings::SettingsMode::shellChild);
    std::optional<records::MatchStore> store;
    if (mode != AssemblyMode::serve) store = records::MatchStore::open(paths::applicationSupport());
    services.opgg =
        std::make_unique<opgg::OPGGClient>(opgg::McpSession::defaultEndpoint(), DiskCache::named(QStringLiteral("opgg")));
    // The settings and the client live on the heap, so moving Services to the caller does not
    // change the addresses behind these references.
    services.model = std::make_unique<model::TovlinModel>(
        *services.settings, *services.opgg, gamedata::DataDragon::standard(), [] { return client::LCUClient::discover(); },
        records::LiveClient::atPort(livePort()), std::move(store));
    return services;
}

}  // namespace tovlin::app
