// What champion select reads of the rest of the model: the phase and the shown step, the static
// data, the lane meta and the champion rows the other pages share, "now", the profile, the
// region and the account, the live players for the strip, the client reads it asks for again,
// and the operations of other features a sync starts (the lobby plan's pick, the pick's build,
// the team comparison, the store's queue). The model implements it over itself.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/lcu_client.h"
#include "client/profile.h"
#include "foundation/date.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "model/champion_row.h"
#include "model/model_functions.h"
#include "opgg/meta_parsers.h"
#include "records/live_client.h"
#include "records/match_store.h"
#include "view/view_state_presence.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin::model {

class Match;

class ChampSelectReads {
public:
    virtual ~ChampSelectReads() = default;

    // The program shows a preview scene.
    [[nodiscard]] virtual bool preview() const = 0;
    [[nodiscard]] virtual QString phase() const = 0;
    [[nodiscard]] virtual std::optional<view::Step> phaseStep() const = 0;
    // The static data (never null), and its load for the current locale.
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    virtual QCoro::Task<> loadGameData() = 0;
    [[nodiscard]] virtual QString championName(std::int64_t championId) const = 0;
    [[nodiscard]] virtual Date now() const = 0;
    [[nodiscard]] virtual const ModelFunctions& functions() const = 0;
    [[nodiscard]] virtual const opgg::LaneTables& laneMeta() const = 0;
    // The first lane of the meta lists, shared with the lobby.
    [[nodiscard]] virtual QString metaLane() const = 0;
    virtual void setMetaLane(const QString& lane) = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;
    // The client's region, and the region of the player lookup.
    [[nodiscard]] virtual std::optional<QString> region() const = 0;
    [[nodiscard]] virtual QString lookupRegion() const = 0;
    // The client was asked for its region and gave none.
    [[nodiscard]] virtual bool regionUnread() const = 0;
    // The stored account, else the profile's puuid.
    [[nodiscard]] virtual std::optional<QString> account() const = 0;

    // The champions matching a search, as rows (at most eight).
    [[nodiscard]] virtual std::vector<ChampionRow> searchRows(const QString& text) const = 0;
    [[nodiscard]] virtual ChampionRow championRow(std::int64_t championId) const = 0;
    // The row marked as champion select allows its pick.
    [[nodiscard]] virtual ChampionRow markPickRow(ChampionRow row) const = 0;
    // The champions of the player's pool of the lane, in order.
    [[nodiscard]] virtual std::vector<std::int64_t> championPool(const QString& lane) const = 0;

    // The running game's players, the own row and whether it was seen.
    [[nodiscard]] virtual const std::vector<records::LiveClient::Player>& livePlayers() const = 0;
    [[nodiscard]] virtual const std::optional<records::LiveClient::Player>& liveMe() const = 0;
    [[nodiscard]] virtual bool liveOwnSeen() const = 0;
    // The champion of a live player, 0 when none matches; whether it is the player.
    [[nodiscard]] virtual std::int64_t championIdNamed(const records::LiveClient::Player& player) const = 0;
    [[nodiscard]] virtual bool isLocalPlayer(const records::LiveClient::Player& player) const = 0;

    // The session as the client shows it (the pushed one while the event socket is open); it
    // throws when the read fails.
    virtual QCoro::Task<client::ChampSelectSnapshot> sessionRead(client::LCUClient client) = 0;
    // Whether a pushed value of the path came since the last ask.
    virtual bool takeFresh(const QString& path) = 0;
    // Reads the followed client path again (its kept value is stale).
    virtual void refetchPushed(const QString& path) = 0;

    // The lobby plan's pick-list choice, and its pick list or the default one.
    [[nodiscard]] virtual std::optional<std::int64_t> pickListChoice() const = 0;
    [[nodiscard]] virtual std::vector<std::int64_t> pickListOrDefault() const = 0;

    // The pick's build: the prefetch, the load (true when one started), the rune edit, the write
    // into the client and the choice rules run again after a restore.
    virtual void prefetchBuilds(const std::optional<QString>& mode, const std::vector<QString>& lanes, bool otherLanes,
                                bool allLane) = 0;
    virtual bool loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client) = 0;
    [[nodiscard]] virtual bool editedRunesInvalid() const = 0;
    [[nodiscard]] virtual bool hasEditedRunePage() const = 0;
    virtual QCoro::Task<> applyBuild(bool pageWritten, bool automatic) = 0;
    virtual void applyAgainstRule() = 0;
    virtual void restoreSavedChoice(const std::shared_ptr<Match>& m) = 0;

    // The team comparison of the draft's sides.
    virtual QCoro::Task<> compareTeams(std::shared_ptr<Match> m, TaskContext context) = 0;

    // Queues a write of the match store; `done` gets the outcome (see the model's queue).
    using StoreWrite = std::function<bool(const records::MatchStore&)>;
    virtual void writeToStore(StoreWrite write, std::function<void(bool)> done, int tries) = 0;
};

}  // namespace tovlin::model
