// The League client stand-in's writable state: rune pages and the inventory, the item-set
// document, the champion-select session (actions answer PATCH, bench swaps, swap offers),
// the honor ballot, replays and the quick-play slots. Installs its routes on a
// FakeLeagueClient; every write changes the state as the client would, so tests can check
// both the requests (in the fake's journal) and what they left behind.
//
//   test::FakeLeagueClient fake;  ASSERT_TRUE(fake.start());
//   test::FakeClientState state(fake);
//   state.setPages(json::parse(R"([{"id":1,"name":"Mine","isEditable":true,"current":true}])").value());
#pragma once

#include "foundation/json_record.h"
#include "support/fake_league_client.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::test {

class FakeClientState {
public:
    explicit FakeClientState(FakeLeagueClient& fake);

    // Rune pages: the list as the client keeps it (ids, names, flags and runes).
    void setPages(json::Json pages);
    [[nodiscard]] const json::Json& pages() const { return m_pages; }
    // A page by id, or null.
    [[nodiscard]] const json::Json* page(std::int64_t id) const;
    bool canAddCustomPage = true;
    // Replaces the inventory's answer when set (for replies without the key).
    std::optional<QByteArray> inventoryBody;

    // Item sets of the summoner.
    std::int64_t summonerId = 4242;
    void setItemSets(QByteArray document) { m_itemSets = std::move(document); }
    [[nodiscard]] const QByteArray& itemSets() const { return m_itemSets; }

    // Champion select.
    void setSession(json::Json session);
    [[nodiscard]] const json::Json& session() const { return m_session; }

    // Honor.
    json::Json ballot = json::Json::object();

    // Replays that may be asked for, and what was asked ("<id>/watch").
    void allowReplay(std::int64_t gameId);
    std::vector<QString> replaysAsked;

    // Quick-play slots as the client sends them.
    json::Json playerSlots = json::Json::array();

private:
    void once(const QByteArray& method, const QByteArray& path, FakeLeagueClient::Handler handler);
    void routeSession();
    HttpAnswer createPage(const HttpRequestSeen& request);

    FakeLeagueClient& m_fake;
    std::set<std::pair<QByteArray, QByteArray>> m_routed;
    json::Json m_pages = json::Json::array();
    std::int64_t m_nextPageId = 1000;
    QByteArray m_itemSets = QByteArrayLiteral(R"({"accountId":4242,"itemSets":[],"timestamp":0})");
    json::Json m_session = json::Json::object();
};

}  // namespace tovlin::test
