// Pick-list choices, champion rows and the strip slots of a running game.
#include "model/tovlin_model.h"

namespace tovlin::model {

std::optional<std::int64_t> TovlinModel::pickListChoice() const { return std::nullopt; }
std::optional<client::MyPick> TovlinModel::lobbyPick() const { return std::nullopt; }
ChampionRow TovlinModel::championRow(std::int64_t championId) const {
    ChampionRow row;
    row.championId = championId;
    return row;
}
ChampionRow TovlinModel::recentChampionRow(std::int64_t championId, const opgg::LaneTables&,
                                           const std::vector<client::RecentGame>&) const {
    return championRow(championId);
}
std::vector<StripSlot> TovlinModel::liveStripSlots(bool, const records::LiveClient::Player&,
                                                   const std::optional<records::LiveClient::Player>&) const {
    return {};
}
std::pair<std::vector<StripSlot>, std::vector<StripSlot>> TovlinModel::stripSlots() const { return {}; }
QString TovlinModel::draftLane() const { return metaLane.get(); }
std::vector<QString> TovlinModel::lobbyLanes() const { return {metaLane.get()}; }
bool TovlinModel::lobbyPlanShown() const { return false; }
bool TovlinModel::lobbyHasSlots() const { return false; }
ChampionRow TovlinModel::markPickRow(ChampionRow row) const { return row; }
std::int64_t TovlinModel::shownSkin(std::int64_t, std::optional<std::int64_t>, bool) const { return 0; }
std::optional<QString> TovlinModel::masteryBadge(std::int64_t) const { return std::nullopt; }
QString TovlinModel::championName(std::int64_t championId) const {
    return QStringLiteral("#") + QString::number(championId);
}
std::int64_t TovlinModel::championIdNamed(const records::LiveClient::Player&) const { return 0; }
bool TovlinModel::isLocalPlayer(const records::LiveClient::Player&) const { return false; }

}  // namespace tovlin::model
