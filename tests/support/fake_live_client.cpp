// The Live Client Data stand-in: scripted answers of the four endpoints.
#include "support/fake_live_client.h"

#include "foundation/json_record.h"

namespace tovlin::test {
namespace {

// The password must be cleared before the server exists, because the constructor's initializer
// list hands these options straight to m_server.
FakeLeagueClient::Options noPassword() {
    FakeLeagueClient::Options options;
    options.password.reset();
    return options;
}

}  // namespace

FakeLiveClient::FakeLiveClient() : m_server(noPassword()) {
    for (const char* endpoint : {"activeplayer", "playerlist", "eventdata", "gamestats"}) {
        // The route handler outlives this loop, so it owns a copy of the name. It also keeps this,
        // so the object must stay at the same address while the server can call it.
        const QByteArray name(endpoint);
        m_server.route("GET", "/liveclientdata/" + name, [this, name](const HttpRequestSeen&) { return answer(name); });
    }
}

bool FakeLiveClient::start() { return m_server.start(); }

void FakeLiveClient::addEvent(const QByteArray& json) {
    const auto parsed = json::parse(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
    // Text that does not parse, or that has no numeric EventTime, keeps time 0 and so shows from
    // clock 0 on. The text itself is stored unchanged.
    double time = 0;
    if (parsed && parsed->is_object() && parsed->contains("EventTime") && (*parsed)["EventTime"].is_number())
        time = (*parsed)["EventTime"].get<double>();
    m_events.emplace_back(time, json);
}

void FakeLiveClient::override(const QByteArray& endpoint, std::optional<HttpAnswer> reply) {
    if (reply) m_overrides[endpoint] = std::move(*reply);
    else m_overrides.erase(endpoint);
}

HttpAnswer FakeLiveClient::answer(const QByteArray& endpoint) const {
    if (const auto it = m_overrides.find(endpoint); it != m_overrides.end()) return it->second;
    if (endpoint == "activeplayer") return HttpAnswer::json(m_active);
    if (endpoint == "playerlist") return HttpAnswer::json(m_players);
    if (endpoint == "gamestats") {
        // Seventeen significant digits let a double survive the trip through text, so a client
        // reads back exactly the clock that was set.
        return HttpAnswer::json(QByteArray("{\"gameTime\":") + QByteArray::number(m_time, 'g', 17) +
                               ",\"gameMode\":\"" + m_mode.toUtf8() + "\",\"mapNumber\":11}");
    }
    QByteArray events = "{\"Events\":[";
    bool first = true;
    for (const auto& [time, json] : m_events) {
        // The log keeps the order of addEvent and is not sorted by time, so a later entry may
        // still be due and the loop cannot stop here. At clock 500, events at 400 and 500 are
        // listed and one at 501 is left out.
        if (time > m_time) continue;
        if (!first) events += ',';
        events += json;
        first = false;
    }
    return HttpAnswer::json(events + "]}");
}

}  // namespace tovlin::test
