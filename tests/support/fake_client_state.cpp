#include "support/fake_client_state.h"

namespace tovlin::test {

namespace {

QByteArray text(const json::Json& value) {
    const std::string s = json::dump(value);
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::optional<json::Json> body(const HttpRequestSeen& r) {
    return json::parse(std::string_view(r.body.constData(), static_cast<std::size_t>(r.body.size())));
}

// An object's integer "id", or -1.
std::int64_t idOf(const json::Json& value) {
    if (!value.is_object()) return -1;
    const auto id = value.find("id");
    return id != value.end() && id->is_number_integer() ? id->get<std::int64_t>() : -1;
}

HttpAnswer notFound() { return HttpAnswer::json(R"({"errorCode":"RPC_ERROR","httpStatus":404})", 404); }
HttpAnswer badRequest() { return HttpAnswer::json(R"({"errorCode":"RPC_ERROR","httpStatus":400})", 400); }

json::Json* member(json::Json& session, std::int64_t cell) {
    for (const char* team : {"myTeam", "theirTeam"})
        if (session.contains(team))
            for (auto& m : session[team])
                if (m.value("cellId", std::int64_t{-99}) == cell) return &m;
    return nullptr;
}

}  // namespace

FakeClientState::FakeClientState(FakeLeagueClient& fake) : m_fake(fake) {
    once("GET", "/lol-perks/v1/pages", [this](const HttpRequestSeen&) { return HttpAnswer::json(text(m_pages)); });
    once("POST", "/lol-perks/v1/pages", [this](const HttpRequestSeen& r) { return createPage(r); });
    once("GET", "/lol-perks/v1/inventory", [this](const HttpRequestSeen&) {
        return HttpAnswer::json(inventoryBody ? *inventoryBody
                                             : QByteArray(canAddCustomPage ? R"({"canAddCustomPage":true,"ownedPageCount":3})"
                                                                           : R"({"canAddCustomPage":false,"ownedPageCount":3})"));
    });
    once("PUT", "/lol-perks/v1/currentpage", [this](const HttpRequestSeen& r) {
        const auto id = body(r);
        if (!id || !id->is_number_integer() || !page(id->get<std::int64_t>())) return notFound();
        for (auto& p : m_pages)
            if (p.is_object()) p["current"] = idOf(p) == id->get<std::int64_t>();
        return HttpAnswer::noContent();
    });
    once("GET", "/lol-summoner/v1/current-summoner", [this](const HttpRequestSeen&) {
        return HttpAnswer::json("{\"gameName\":\"Tester\",\"summonerId\":" + QByteArray::number(summonerId) + '}');
    });
    const QByteArray sets = "/lol-item-sets/v1/item-sets/" + QByteArray::number(summonerId) + "/sets";
    once("GET", sets, [this](const HttpRequestSeen&) { return HttpAnswer::json(m_itemSets); });
    once("PUT", sets, [this](const HttpRequestSeen& r) {
        if (!body(r) || !body(r)->is_object()) return badRequest();
        m_itemSets = r.body;
        return HttpAnswer::noContent();
    });
    once("GET", "/lol-champ-select/v1/session", [this](const HttpRequestSeen&) {
        return m_session.empty() ? notFound() : HttpAnswer::json(text(m_session));
    });
    once("PATCH", "/lol-champ-select/v1/session/my-selection", [this](const HttpRequestSeen& r) {
        const auto b = body(r);
        json::Json* me = member(m_session, m_session.value("localPlayerCellId", std::int64_t{-1}));
        if (!b || !b->is_object() || !me) return badRequest();
        for (const auto& [k, v] : b->items()) (*me)[k] = v;
        return HttpAnswer::noContent();
    });
    once("GET", "/lol-honor-v2/v1/ballot", [this](const HttpRequestSeen&) { return HttpAnswer::json(text(ballot)); });
    once("POST", "/lol-honor/v1/honor", [this](const HttpRequestSeen& r) {
        const auto b = body(r);
        if (!b || !b->is_object() || !b->contains("recipientPuuid")) return badRequest();
        ballot["honoredPlayers"].push_back(json::Json::object({{"recipientPuuid", (*b)["recipientPuuid"]}}));
        return HttpAnswer::noContent();
    });
    const QByteArray slots = "/lol-lobby/v1/lobby/members/localMember/player-slots";
    once("GET", slots, [this](const HttpRequestSeen&) { return HttpAnswer::json(text(playerSlots)); });
    once("PUT", slots, [this](const HttpRequestSeen& r) {
        const auto b = body(r);
        if (!b || !b->is_array()) return badRequest();
        playerSlots = *b;
        return HttpAnswer::noContent();
    });
}

void FakeClientState::once(const QByteArray& method, const QByteArray& path, FakeLeagueClient::Handler handler) {
    // A route is never replaced: a handler may be running while new routes are added.
    if (m_routed.insert({method, path}).second) m_fake.route(method, path, std::move(handler));
}

const json::Json* FakeClientState::page(std::int64_t id) const {
    for (const auto& p : m_pages)
        if (idOf(p) == id) return &p;
    return nullptr;
}

void FakeClientState::setPages(json::Json pages) {
    m_pages = std::move(pages);
    if (!m_pages.is_array()) return;
    for (const auto& p : m_pages) {
        const std::int64_t id = idOf(p);
        if (id < 0) continue;
        m_nextPageId = std::max(m_nextPageId, id + 1);
        once("PUT", "/lol-perks/v1/pages/" + QByteArray::number(id), [this, id](const HttpRequestSeen& r) {
            const auto b = body(r);
            if (!b || !b->is_object()) return badRequest();
            for (auto& stored : m_pages)
                if (idOf(stored) == id) {
                    if (!stored.value("isEditable", true)) return badRequest();
                    for (const auto& [k, v] : b->items()) stored[k] = v;
                    if (stored.value("current", false))
                        for (auto& other : m_pages)
                            if (&other != &stored && other.is_object()) other["current"] = false;
                    return HttpAnswer::json(text(stored), 201);
                }
            return notFound();
        });
    }
}

HttpAnswer FakeClientState::createPage(const HttpRequestSeen& r) {
    const auto b = body(r);
    if (!b || !b->is_object() || !canAddCustomPage) return badRequest();
    json::Json created = *b;
    created["id"] = m_nextPageId;
    created["isEditable"] = true;
    if (created.value("current", false))
        for (auto& p : m_pages)
            if (p.is_object()) p["current"] = false;
    m_pages.push_back(created);
    setPages(m_pages);
    return HttpAnswer::json(text(created));
}

void FakeClientState::setSession(json::Json session) {
    m_session = std::move(session);
    routeSession();
}

void FakeClientState::routeSession() {
    const QByteArray base = "/lol-champ-select/v1/session/";
    if (m_session.contains("actions"))
        for (const auto& group : m_session["actions"])
            for (const auto& action : group) {
                if (!action.contains("id")) continue;
                const std::int64_t id = action["id"].get<std::int64_t>();
                once("PATCH", base + "actions/" + QByteArray::number(id), [this, id](const HttpRequestSeen& r) {
                    const auto b = body(r);
                    if (!b || !b->is_object()) return badRequest();
                    for (auto& g : m_session["actions"])
                        for (auto& a : g)
                            if (a.value("id", std::int64_t{-1}) == id) {
                                for (const auto& [k, v] : b->items()) a[k] = v;
                                return HttpAnswer::noContent();
                            }
                    return notFound();
                });
            }
    if (m_session.contains("benchChampions"))
        for (const auto& entry : m_session["benchChampions"]) {
            const std::int64_t champion = entry.value("championId", std::int64_t{0});
            once("POST", base + "bench/swap/" + QByteArray::number(champion), [this, champion](const HttpRequestSeen&) {
                json::Json* me = member(m_session, m_session.value("localPlayerCellId", std::int64_t{-1}));
                if (!me) return badRequest();
                for (auto& e : m_session["benchChampions"])
                    if (e.value("championId", std::int64_t{0}) == champion) {
                        e["championId"] = me->value("championId", std::int64_t{0});
                        (*me)["championId"] = champion;
                        return HttpAnswer::noContent();
                    }
                return notFound();
            });
        }
    for (const auto& [key, word] : {std::pair("positionSwaps", "position-swaps"), std::pair("pickOrderSwaps", "pick-order-swaps"),
                                    std::pair("trades", "champion-swaps")}) {
        if (!m_session.contains(key)) continue;
        for (const auto& contract : m_session[key]) {
            if (!contract.contains("id")) continue;
            const std::int64_t id = contract["id"].get<std::int64_t>();
            for (const auto& [verb, state] : {std::pair("request", "SENT"), std::pair("accept", "ACCEPTED"),
                                              std::pair("decline", "DECLINED")}) {
                const std::string list = key;
                const std::string next = state;
                once("POST", base + word + '/' + QByteArray::number(id) + '/' + verb, [this, list, id, next](const HttpRequestSeen&) {
                    for (auto& c : m_session[list])
                        if (c.value("id", std::int64_t{-1}) == id) {
                            c["state"] = next;
                            return HttpAnswer::noContent();
                        }
                    return notFound();
                });
            }
        }
    }
}

void FakeClientState::allowReplay(std::int64_t gameId) {
    for (const char* verb : {"watch", "download"}) {
        const QString asked = QString::number(gameId) + QLatin1Char('/') + QLatin1String(verb);
        once("POST", "/lol-replays/v1/rofls/" + QByteArray::number(gameId) + '/' + verb, [this, asked](const HttpRequestSeen&) {
            replaysAsked.push_back(asked);
            return HttpAnswer::noContent();
        });
    }
}

}  // namespace tovlin::test
