// Test-only access to the client connection's private state: the client, whether it runs, the
// region and the kept values to arrange, the loop state to look at, and the steps no public
// operation runs alone. Never used outside tests.
#pragma once

#include "model/client_connection.h"
#include "model/tovlin_model.h"

#include <QString>

#include <optional>
#include <utility>

namespace tovlin::model::test {

struct ClientConnectionSeam {
    using C = ClientConnection;
    static auto& client(C& c) { return c.m_client; }
    static auto& running(C& c) { return c.m_running; }
    static auto& peerRefused(C& c) { return c.m_peerRefused; }
    static auto& missed(C& c) { return c.m_missed; }
    static auto& tickAgain(C& c) { return c.m_tickAgain; }
    static auto& poll(C& c) { return c.m_poll; }
    static auto& events(C& c) { return c.m_events; }
    static auto& eventsRefusedLogged(C& c) { return c.m_eventsRefusedLogged; }
    static auto& pushed(C& c) { return c.m_pushed; }
    static auto& pushedFresh(C& c) { return c.m_pushedFresh; }
    static auto& region(C& c) { return c.m_region; }
    static auto& regionMissed(C& c) { return c.m_regionMissed; }
    static auto& regionFailedAt(C& c) { return c.m_regionFailedAt; }
    static auto& regionRead(C& c) { return c.m_regionRead; }
    static auto& reconnecting(C& c) { return c.m_reconnecting; }

    static void setClientRunning(C& c, bool running) { c.setClientRunning(running); }
    static QCoro::Task<> readRegion(C& c, client::LCUClient client) { return c.readRegion(std::move(client)); }
    static void storePushed(C& c, const QString& path, std::optional<client::LCUEvents::Value> value) {
        c.storePushed(path, std::move(value));
    }
    static QCoro::Task<std::optional<client::LCUEvents::Value>> fetchForPushed(client::LCUClient client,
                                                                               QString path) {
        return C::fetchForPushed(std::move(client), std::move(path));
    }
};

// The model's connection state, to arrange.
inline std::optional<client::LCUClient>& clientOf(TovlinModel& model) {
    return ClientConnectionSeam::client(model.connection());
}
inline Observed<bool>& runningOf(TovlinModel& model) { return ClientConnectionSeam::running(model.connection()); }
inline Observed<std::optional<QString>>& regionOf(TovlinModel& model) {
    return ClientConnectionSeam::region(model.connection());
}

}  // namespace tovlin::model::test
