// The champion rows of the lists and what they show of a champion, and the champion and own row
// of a live player: read-only questions over a model.
#pragma once

#include "client/recent_games.h"
#include "gamedata/game_data.h"
#include "model/champion_row.h"
#include "opgg/meta_parsers.h"
#include "records/live_client.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {

class TovlinModel;

// The champion's icon; none for an id the data does not have.
[[nodiscard]] std::optional<QUrl> championIcon(const gamedata::GameData& game, std::int64_t id);
// The champion's name, icon and mastery badge.
[[nodiscard]] ChampionRow championRow(const TovlinModel& model, std::int64_t championId);
// With its best lane, its recent ranked form and that lane's meta row.
[[nodiscard]] ChampionRow recentChampionRow(const TovlinModel& model, std::int64_t championId,
                                            const opgg::LaneTables& laneMeta,
                                            const std::vector<client::RecentGame>& games);
// Marked taken, with its reason, when champion select does not allow its pick.
[[nodiscard]] ChampionRow markPickRow(const TovlinModel& model, ChampionRow row);
// The skin shown for the champion: the running game's, the seat's in champion select, else the
// favourite (0 without the live player).
[[nodiscard]] std::int64_t shownSkin(const TovlinModel& model, std::int64_t championId, std::optional<std::int64_t> cell,
                                     bool withLivePlayer);
// "M<level>" from the pool's mastery points up; none below them or without a profile.
[[nodiscard]] std::optional<QString> masteryBadge(const TovlinModel& model, std::int64_t championId);
// The champion of a live player (liveChampionId), 0 when none matches.
[[nodiscard]] std::int64_t championIdNamed(const TovlinModel& model, const records::LiveClient::Player& player);
// The player is the one own row of the player list.
[[nodiscard]] bool isLocalPlayer(const TovlinModel& model, const records::LiveClient::Player& player);

}  // namespace tovlin::model
