// The lobby plan's synergy rows, the player's ban list and its edits, the recent champions,
// and the champion search of the ban and pick cards.
#include "model/tovlin_model.h"

#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

namespace {

constexpr std::size_t synergyRows = 8;
constexpr std::size_t searchLimit = 8;

}  // namespace

std::vector<ChampionRow> TovlinModel::lobbySynergyRows(const QString& lane) const {
    const auto& byLane = current().synergyByLane.get();
    const auto partnersAt = byLane.find(lane);
    const std::map<QString, QString> none;
    const std::map<QString, QString>& partners = partnersAt == byLane.end() ? none : partnersAt->second;

    std::vector<opgg::MetaChampion> metas;
    if (const auto table = lanes->find(lane); table != lanes->end()) metas = table->second;
    std::stable_sort(metas.begin(), metas.end(),
                     [](const opgg::MetaChampion& a, const opgg::MetaChampion& b) { return a.rank < b.rank; });
    if (metas.size() > synergyRows) metas.resize(synergyRows);

    std::vector<ChampionRow> withPartner;
    std::vector<ChampionRow> without;
    for (const opgg::MetaChampion& meta : metas) {
        const auto partner = partners.find(meta.name);
        ChampionRow row = lobbyMetaRow(meta, partner == partners.end() ? std::nullopt : std::optional(partner->second));
        (row.synergyWith ? withPartner : without).push_back(std::move(row));
    }
    withPartner.insert(withPartner.end(), std::make_move_iterator(without.begin()), std::make_move_iterator(without.end()));
    return withPartner;
}

std::vector<ChampionRow> TovlinModel::banListRows() const {
    std::vector<ChampionRow> rows;
    for (const int id : settings().banList()) rows.push_back(championRow(id));
    return rows;
}

void TovlinModel::setBanListed(std::int64_t championId, bool listed) {
    settings::ChampionList list = settings().banList();
    if (listed) {
        if (std::find(list.begin(), list.end(), championId) != list.end()) return;
        list.push_back(static_cast<int>(championId));
    } else {
        std::erase(list, championId);
    }
    settings().setBanList(std::move(list));
}

void TovlinModel::moveBanListFirst(std::int64_t championId) {
    const settings::ChampionList& list = settings().banList();
    if (list.empty() || list.front() == championId) return;
    if (std::find(list.begin(), list.end(), championId) == list.end()) return;
    settings::ChampionList moved{static_cast<int>(championId)};
    for (const int id : list)
        if (id != championId) moved.push_back(id);
    settings().setBanList(std::move(moved));
}

std::vector<ChampionRow> TovlinModel::recentChampionRows() const {
    if (!profile.get()) return {};
    const std::vector<client::RecentGame> games = recentGames();
    std::vector<ChampionRow> rows;
    for (const std::int64_t id : profile.get()->poolChampionIds()) rows.push_back(recentChampionRow(id, lanes.get(), games));
    return rows;
}

std::vector<ChampionRow> TovlinModel::searchRows(const QString& text) const {
    std::vector<ChampionRow> rows;
    for (const int id : gameData().searchChampions(text)) {
        if (rows.size() == searchLimit) break;
        rows.push_back(championRow(id));
    }
    return rows;
}

std::optional<ChampionRow> TovlinModel::pickCardRow(const QString& text) const {
    const Match& m = current();
    if (!m.pickCardShown() || m.pickState->busy()) return std::nullopt;
    for (ChampionRow row : searchRows(text)) {
        row = markPickRow(std::move(row));
        if (!row.taken) return row;
    }
    return std::nullopt;
}

std::optional<ChampionRow> TovlinModel::banCardRow(const QString& text) const {
    const Match& m = current();
    if (!m.banTurn.get() || m.banState->busy()) return std::nullopt;
    for (ChampionRow row : searchRows(text)) {
        row = markBanRow(std::move(row));
        if (!row.taken && !row.allyBanning) return row;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
