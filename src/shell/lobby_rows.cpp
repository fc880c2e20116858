#include "shell/lobby_rows.h"

#include "client/profile.h"
#include "model/tovlin_model.h"
#include "records/match_stats.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <map>
#include <set>

namespace tovlin::shell {

namespace {

constexpr std::size_t shownRows = 8;
constexpr std::size_t poolGames = 30;
constexpr std::size_t usualChampions = 4;

std::vector<std::int64_t> listOf(const model::TovlinModel& model, const QString& lane) {
    const settings::PickLists lists = model.settings().pickLists();
    const auto it = lists.find(lane);
    if (it == lists.end()) return {};
    return {it->second.begin(), it->second.end()};
}

std::optional<std::set<std::int64_t>> ownedSet(const model::TovlinModel& model) {
    const auto& profile = model.profile.get();
    return profile ? profile->owned : std::nullopt;
}

}  // namespace

model::ChampionRow lobbyMetaRow(const model::TovlinModel& model, const opgg::MetaChampion& meta,
                                const std::optional<QString>& partner) {
    model::ChampionRow row;
    if (const std::optional<int> id = model.gameData().championIdByEnglishName(meta.name)) {
        row = model.championRow(*id);
    } else {
        row.name = meta.name;
    }
    row.synergyWith = partner;
    row.meta = meta;
    return row;
}

std::vector<model::ChampionRow> lobbySynergyRows(const model::TovlinModel& model, const QString& lane) {
    const auto& byLane = model.current().synergyByLane.get();
    const auto partnersIt = byLane.find(lane);
    const auto& tables = model.lanes.get();
    const auto tableIt = tables.find(lane);
    if (tableIt == tables.end()) return {};
    std::vector<opgg::MetaChampion> metas = tableIt->second;
    std::stable_sort(metas.begin(), metas.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    if (metas.size() > shownRows) metas.resize(shownRows);
    std::vector<model::ChampionRow> withPartner;
    std::vector<model::ChampionRow> without;
    for (const opgg::MetaChampion& meta : metas) {
        std::optional<QString> partner;
        if (partnersIt != byLane.end())
            if (const auto found = partnersIt->second.find(meta.name); found != partnersIt->second.end())
                partner = found->second;
        (partner ? withPartner : without).push_back(lobbyMetaRow(model, meta, partner));
    }
    withPartner.insert(withPartner.end(), without.begin(), without.end());
    return withPartner;
}

std::vector<model::ChampionRow> banListRows(const model::TovlinModel& model) {
    std::vector<model::ChampionRow> rows;
    for (const int id : model.settings().banList()) rows.push_back(model.championRow(id));
    return rows;
}

std::vector<model::ChampionRow> recentChampionRows(const model::TovlinModel& model) {
    const auto& profile = model.profile.get();
    if (!profile) return {};
    const std::vector<client::RecentGame> games = model.recentGames();
    std::vector<model::ChampionRow> rows;
    for (const std::int64_t id : profile->poolChampionIds())
        rows.push_back(model.recentChampionRow(id, model.lanes.get(), games));
    return rows;
}

std::vector<model::ChampionRow> searchRows(const model::TovlinModel& model, const QString& text) {
    std::vector<model::ChampionRow> rows;
    for (const int id : model.gameData().searchChampions(text)) {
        if (rows.size() == shownRows) break;
        rows.push_back(model.championRow(id));
    }
    return rows;
}

std::vector<std::int64_t> championPool(const model::TovlinModel& model, const QString& lane) {
    struct Played {
        std::int64_t id = 0;
        int games = 0;
        int wins = 0;
    };
    std::map<std::int64_t, Played> played;
    std::size_t counted = 0;
    for (const client::RecentGame& game : model.recentGames()) {
        if (counted == poolGames) break;
        if (game.position != lane || !records::MatchStats::isCounted(game)) continue;
        ++counted;
        Played& entry = played[game.championId];
        entry.id = game.championId;
        ++entry.games;
        if (game.win) ++entry.wins;
    }
    std::vector<Played> order;
    for (const auto& [id, entry] : played) order.push_back(entry);
    std::sort(order.begin(), order.end(), [](const Played& a, const Played& b) {
        if (a.games != b.games) return a.games > b.games;
        if (a.wins != b.wins) return a.wins > b.wins;
        return a.id < b.id;
    });
    std::vector<std::int64_t> pool;
    for (const Played& entry : order) pool.push_back(entry.id);

    const auto& profile = model.profile.get();
    const auto& tables = model.lanes.get();
    const auto table = tables.find(lane);
    if (!profile || table == tables.end()) return pool;
    std::set<std::int64_t> metaIds;
    for (const opgg::MetaChampion& meta : table->second)
        if (const auto id = model.gameData().championIdByEnglishName(meta.name)) metaIds.insert(*id);
    std::vector<std::pair<std::int64_t, std::int64_t>> mastered;  // points, id
    for (const std::int64_t id : metaIds) {
        if (played.contains(id)) continue;
        const auto mastery = profile->mastery.find(id);
        if (mastery != profile->mastery.end() && mastery->second.points >= client::Profile::poolMasteryPoints)
            mastered.emplace_back(mastery->second.points, id);
    }
    std::sort(mastered.begin(), mastered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& entry : mastered) pool.push_back(entry.second);
    return pool;
}

std::vector<model::ChampionRow> pickListRows(const model::TovlinModel& model, const QString& lane) {
    const std::vector<std::int64_t> list = listOf(model, lane);
    const auto owned = ownedSet(model);
    std::vector<model::ChampionRow> rows;
    for (const std::int64_t id : championPool(model, lane)) {
        if (rows.size() == usualChampions) break;
        if (scouting::isFreeSlot(id, list, owned)) rows.push_back(model.championRow(id));
    }
    return rows;
}

}  // namespace tovlin::shell
