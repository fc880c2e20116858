// The lobby plan's synergy rows, the row of one lane-meta entry, the recent champions, and the
// player's ban list and its edits.
#include "model/lobby_plan.h"
#include "model/match.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <unordered_map>

namespace tovlin::model {

namespace {

constexpr std::size_t synergyRowCount = 8;

}  // namespace

std::vector<ChampionRow> LobbyPlan::synergyRows(const QString& lane) const {
    const auto& byLane = m_reads.match()->synergyByLane.get();
    const auto partnersAt = byLane.find(lane);
    // Gives the reference below something to bind to when the lane has no synergies; every row
    // then lands in `without`.
    const std::map<QString, QString> none;
    const std::map<QString, QString>& partners = partnersAt == byLane.end() ? none : partnersAt->second;

    std::vector<opgg::MetaChampion> metas;
    const opgg::LaneTables& lanes = m_reads.laneMeta();
    if (const auto table = lanes.find(lane); table != lanes.end()) metas = table->second;
    // `metas` is a copy, so sorting leaves the shared lane table as it is. Equal ranks keep their
    // table order.
    std::stable_sort(metas.begin(), metas.end(),
                     [](const opgg::MetaChampion& a, const opgg::MetaChampion& b) { return a.rank < b.rank; });
    // The cut comes before the split by partner, so a synergy ranked below the first eight is not
    // shown. If ranks 3 and 5 of ten have partners, the rows come out as 3, 5, 1, 2, 4, 6, 7, 8.
    if (metas.size() > synergyRowCount) metas.resize(synergyRowCount);

    std::vector<ChampionRow> withPartner;
    std::vector<ChampionRow> without;
    for (const opgg::MetaChampion& meta : metas) {
        const auto partner = partners.find(meta.name);
        ChampionRow row = metaRow(meta, partner == partners.end() ? std::nullopt : std::optional(partner->second));
        (row.synergyWith ? withPartner : without).push_back(std::move(row));
    }
    withPartner.insert(withPartner.end(), std::make_move_iterator(without.begin()), std::make_move_iterator(without.end()));
    return withPartner;
}

// A name the static data does not know still gives a row, with the meta name but no id, icon or
// mastery set here. Partner and meta entry are set either way.
ChampionRow LobbyPlan::metaRow(const opgg::MetaChampion& meta, const std::optional<QString>& partner) const {
    ChampionRow row;
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    if (const auto id = data->championIdByEnglishName(meta.name)) {
        const auto* champion = data->champion(*id);
        row.championId = *id;
        row.name = champion ? champion->name : meta.name;
        row.icon = data->championIconURL(*id);
        row.mastery = m_reads.masteryBadge(*id);
    } else {
        row.name = meta.name;
    }
    row.synergyWith = partner;
    row.meta = meta;
    return row;
}

std::vector<ChampionRow> LobbyPlan::recentChampionRows() const {
    const auto& profile = m_reads.profile();
    if (!profile) return {};
    const std::uint64_t revision = m_reads.gamesRevision();
    // The filtered games are rebuilt only when the revision moved, so repeated calls reuse them.
    // This relies on the revision rising with every change of the recent games.
    if (!m_formGames || m_formGames->first != revision) {
        std::unordered_map<std::int64_t, int> taken;
        std::vector<client::RecentGame> kept;
        // The queue is tested first, so games of other queues do not use up a champion's five.
        // Counting from the front keeps the newest because the list runs newest first: of seven
        // matching games the last two are dropped.
        for (const client::RecentGame& game : m_reads.recentGames())
            if (game.queueId == 420 && ++taken[game.championId] <= 5) kept.push_back(game);
        m_formGames.emplace(revision, std::move(kept));
    }
    const std::vector<client::RecentGame>& games = m_formGames->second;
    std::vector<ChampionRow> rows;
    // Rows follow the order of the profile's pool, and a champion without kept games still gets
    // one.
    for (const std::int64_t id : profile->poolChampionIds())
        rows.push_back(m_reads.recentChampionRow(id, m_reads.laneMeta(), games));
    return rows;
}

std::vector<ChampionRow> LobbyPlan::banListRows() const {
    std::vector<ChampionRow> rows;
    for (const int id : m_services.settings.banList()) rows.push_back(m_reads.championRow(id));
    return rows;
}

// Adding a champion already listed returns without writing, which keeps the list free of
// duplicates. Removing writes the list back even when the champion was not on it.
void LobbyPlan::setBanListed(std::int64_t championId, bool listed) {
    settings::ChampionList list = m_services.settings.banList();
    if (listed) {
        if (std::find(list.begin(), list.end(), championId) != list.end()) return;
        list.push_back(static_cast<int>(championId));
    } else {
        std::erase(list, championId);
    }
    m_services.settings.setBanList(std::move(list));
}

// Only reorders: a champion not on the list is not added, and one already first causes no write.
// Moving 9 in {5, 8, 9} gives {9, 5, 8}.
void LobbyPlan::moveBanListFirst(std::int64_t championId) {
    const settings::ChampionList& list = m_services.settings.banList();
    if (list.empty() || list.front() == championId) return;
    if (std::find(list.begin(), list.end(), championId) == list.end()) return;
    // Built as a separate list, since `list` refers to the stored one until setBanList replaces
    // it.
    settings::ChampionList moved{static_cast<int>(championId)};
    for (const int id : list)
        if (id != championId) moved.push_back(id);
    m_services.settings.setBanList(std::move(moved));
}

}  // namespace tovlin::model
