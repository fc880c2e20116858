// What the lobby plan reads of the rest of the model: the phase, the match, the static data,
// the profile, the lane meta and the recent games, the champion rows the other pages share,
// the client reads it waits for and the build loads it starts. The model implements it over
// itself.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/gameflow_session.h"
#include "client/lcu_client.h"
#include "client/lobby.h"
#include "client/profile.h"
#include "client/recent_games.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "model/champion_row.h"
#include "opgg/meta_parsers.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin::model {

class Match;

class LobbyPlanReads {
public:
    virtual ~LobbyPlanReads() = default;

    [[nodiscard]] virtual QString phase() const = 0;
    // The current match (never null).
    [[nodiscard]] virtual std::shared_ptr<Match> match() const = 0;
    // The static data (never null).
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;
    [[nodiscard]] virtual const opgg::LaneTables& laneMeta() const = 0;
    [[nodiscard]] virtual const std::vector<client::RecentGame>& recentGames() const = 0;
    // Rises whenever the recent games change.
    [[nodiscard]] virtual std::uint64_t gamesRevision() const = 0;

    // The first lane of the meta lists, shared with champion select.
    [[nodiscard]] virtual QString metaLane() const = 0;
    virtual void setMetaLane(const QString& lane) = 0;
    // The lane of the player in champion select.
    [[nodiscard]] virtual QString draftLane() const = 0;
    [[nodiscard]] virtual QString recentPosition(const std::optional<QString>& excluding) const = 0;

    // The queue whose name is known, and its new name.
    [[nodiscard]] virtual std::optional<std::int64_t> queueNameId() const = 0;
    virtual void setQueueName(std::optional<std::int64_t> id, std::optional<QString> name) = 0;

    [[nodiscard]] virtual ChampionRow championRow(std::int64_t championId) const = 0;
    // The row marked as champion select allows its pick.
    [[nodiscard]] virtual ChampionRow markPickRow(ChampionRow row) const = 0;
    [[nodiscard]] virtual ChampionRow recentChampionRow(std::int64_t championId, const opgg::LaneTables& laneMeta,
                                                        const std::vector<client::RecentGame>& games) const = 0;
    [[nodiscard]] virtual std::optional<QString> masteryBadge(std::int64_t championId) const = 0;
    // The champions of the player's pool of the lane, in order.
    [[nodiscard]] virtual std::vector<std::int64_t> championPool(const QString& lane) const = 0;

    // The client's lobby and gameflow session (the pushed value while the event socket is open);
    // they throw when the read fails.
    virtual QCoro::Task<std::optional<client::Lobby>> lobbyRead(client::LCUClient client) = 0;
    virtual QCoro::Task<std::optional<client::GameflowSession>> sessionRead(client::LCUClient client) = 0;

    // The build loads the lobby starts.
    virtual void loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client) = 0;
    // The quick-play slots' builds, in place of the prefetch.
    virtual void loadSlotBuilds() = 0;
    virtual void prefetchBuilds(const std::optional<QString>& mode, const std::vector<QString>& lanes, bool otherLanes,
                                bool allLane) = 0;
};

}  // namespace tovlin::model
