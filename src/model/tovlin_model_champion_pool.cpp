// Champion facts for the draft: the client's own champion records (cached per static-data
// version), the player's champion pool of a lane, the pick list's default and the lobby's
// meta rows.
#include "model/tovlin_model.h"

#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

// Limits only the default taken from the champion pool; a list the player has saved is returned in
// full.
constexpr std::size_t defaultPicks = 4;

// Id 103 gives /lol-game-data/assets/v1/champions/103.json.
QString clientChampionPath(std::int64_t id) {
    return QStringLiteral("/lol-game-data/assets/v1/champions/") + QString::number(id) + QStringLiteral(".json");
}

}  // namespace

// Fills the cache for the given ids one request at a time and returns a copy of the whole cache,
// which may hold more champions than were asked for. The ids are taken by value because the
// coroutine outlives the call that started it.
QCoro::Task<std::map<std::int64_t, client::ClientChampion>> TovlinModel::loadClientChampion(std::vector<std::int64_t> ids) {
    // The model can be destroyed during a wait, so after each co_await the guard is checked before
    // a member is touched.
    const ModelGuard alive(this);
    const QString version = gameData().version;
    // A new static-data version also clears the missed ids, so a champion the client did not know
    // before is asked for again.
    if (clientChampionsPatch != version) {
        clientChampionData.clear();
        clientChampionsMissed.clear();
        clientChampionsPatch = version;
    }
    if (!lcu) co_return std::map<std::int64_t, client::ClientChampion>(clientChampionData);
    // The copy keeps the requests on one client even if lcu is replaced or reset during a wait.
    const client::LCUClient client = *lcu;
    // The set drops duplicates, so ids 5, 5 and 2 lead to at most two requests.
    const std::set<std::int64_t> distinct(ids.begin(), ids.end());
    for (const std::int64_t id : distinct) {
        if (clientChampionData.count(id) || clientChampionsMissed.count(id)) continue;
        std::optional<client::ClientChampion> record;
        bool missed = false;
        try {
            const QByteArray body = co_await client.request(QByteArrayLiteral("GET"), clientChampionPath(id));
            if (!alive) co_return std::map<std::int64_t, client::ClientChampion>();
            record = json::decodeBytes<std::optional<client::ClientChampion>>(body);
            // A body that decodes to no record counts as a miss, like one that does not decode,
            // and is not asked for again under this version.
            missed = !record;
        } catch (const json::DecodeError&) {
            missed = true;
        } catch (const client::LCUError& error) {
            // Only a champion the client does not know is given up; other statuses come again.
            missed = error.isHttp(404);
        } catch (const std::exception&) {
            // No answer: asked again on a later call.
        }
        // Needed besides the check in the try block: a failed request skips that one, and the
        // model may be gone by then too.
        if (!alive) co_return std::map<std::int64_t, client::ClientChampion>();
        // Storing this record would put old data among those of the new version.
        if (clientChampionsPatch != version) continue;  // the version changed meanwhile
        if (record) clientChampionData[id] = *record;
        if (missed) clientChampionsMissed.insert(id);
    }
    co_return std::map<std::int64_t, client::ClientChampion>(clientChampionData);
}

// Meta names are turned into ids, and names without a known id are left out. A lane without a
// table only means that no champion counts as meta; games and mastery still fill the pool.
std::vector<records::ChampionPool::Entry> TovlinModel::championPool(
    const QString& lane, const std::optional<std::vector<client::RecentGame>>& games) const {
    std::set<std::int64_t> metaIds;
    const opgg::LaneTables& tables = lanes.get();
    if (const auto table = tables.find(lane); table != tables.end())
        for (const opgg::MetaChampion& entry : table->second)
            if (const auto id = gameData().championIdByEnglishName(entry.name)) metaIds.insert(*id);
    // The static empty map gives the reference something lasting to bind to when no profile is
    // loaded.
    static const std::map<std::int64_t, client::Profile::Mastery> noMastery;
    const auto& mastery = profile.get() ? profile.get()->mastery : noMastery;
    return records::ChampionPool::entries(lane, games ? *games : recentGames(), mastery, metaIds);
}

// An empty saved list counts as no list. The default is then the first entries of the lane's pool:
// four of a pool of seven, or both of a pool of two.
std::vector<std::int64_t> TovlinModel::pickListOrDefault() const {
    const QString lane = draftLane();
    const settings::PickLists& lists = settings().pickLists();
    if (const auto list = lists.find(lane); list != lists.end() && !list->second.empty())
        return std::vector<std::int64_t>(list->second.begin(), list->second.end());
    std::vector<std::int64_t> ids;
    for (const records::ChampionPool::Entry& entry : championPool(lane)) {
        if (ids.size() == defaultPicks) break;
        ids.push_back(entry.id);
    }
    return ids;
}

// A name that matches no champion still gives a row, with just the name, partner and meta numbers;
// id, icon and mastery keep their defaults.
ChampionRow TovlinModel::lobbyMetaRow(const opgg::MetaChampion& entry, const std::optional<QString>& partner) const {
    ChampionRow row;
    if (const auto id = gameData().championIdByEnglishName(entry.name)) {
        const auto* champion = gameData().champion(*id);
        row.championId = *id;
        // An id can be known without a champion record; the entry's English name then stands in
        // for the display name.
        row.name = champion ? champion->name : entry.name;
        row.icon = gameData().championIconURL(*id);
        row.mastery = masteryBadge(*id);
    } else {
        row.name = entry.name;
    }
    row.synergyWith = partner;
    row.meta = entry;
    return row;
}

}  // namespace tovlin::model
