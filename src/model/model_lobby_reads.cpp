// The lobby plan's reads of the model, answered by the model over its own state.
#include "model/model_lobby_reads.h"

#include "model/champion_pool.h"
#include "model/champion_rows.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"

#include "client/payload_decoders.h"
#include "model/champ_select.h"
#include "model/pick_build.h"

#include <functional>
#include <utility>

namespace tovlin::model {

namespace {

// Gives the lobby plan its view of the model: phase, profile, static tables, champion rows and
// client reads come in through the getters, and lane, queue and build requests go back out to the
// features that own them. Nothing is cached here. Two operations are injected as functions,
// reaching the held match and writing the queue, while the rest goes through the model reference.
// That reference and the functions' captures require the model to outlive this object.
class LobbyAnswers final : public LobbyPlanReads {
public:
    // `setQueue` writes the gameflow's queue, which only the model may.
    using SetQueue = std::function<void(std::optional<std::int64_t>, std::optional<QString>)>;
    LobbyAnswers(TovlinModel& model, std::function<std::shared_ptr<Match>()> held, SetQueue setQueue)
        : m_model(model), m_held(std::move(held)), m_setQueue(std::move(setQueue)) {}

    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] std::shared_ptr<Match> match() const override { return m_held(); }
    // Returns shared ownership, so a caller that keeps the pointer keeps that game data alive even
    // if the static data later moves to another set.
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return m_model.staticData().lanes(); }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return m_model.recentGames(); }
    // One number stands for two sources, stored games and the profile. While both counters only
    // grow, the sum changes whenever either does: 4 + 2 = 6 becomes 7 after one step of either. A
    // counter that could fall would break this, since a rise in the other might cancel it out.
    [[nodiscard]] std::uint64_t gamesRevision() const override {
        return m_model.storedGames().gamesRevision() + m_model.gameflow().profileRevision();
    }

    [[nodiscard]] QString metaLane() const override { return m_model.gameflow().metaLane(); }
    void setMetaLane(const QString& lane) override { m_model.gameflow().setMetaLane(lane); }
    [[nodiscard]] QString draftLane() const override { return m_model.champSelect().draftLane(); }
    [[nodiscard]] QString recentPosition(const std::optional<QString>& excluding) const override {
        return m_model.navigation().recentPosition(excluding);
    }

    [[nodiscard]] std::optional<std::int64_t> queueNameId() const override { return m_model.gameflow().queueNameId(); }
    void setQueueName(std::optional<std::int64_t> id, std::optional<QString> name) override {
        m_setQueue(id, std::move(name));
    }

    // The model:: qualifier is needed here and in the methods below that share a name with a free
    // function: unqualified, the name would find the member itself and hide the free function.
    [[nodiscard]] ChampionRow championRow(std::int64_t championId) const override {
        return model::championRow(m_model, championId);
    }
    [[nodiscard]] ChampionRow markPickRow(ChampionRow row) const override { return model::markPickRow(m_model, std::move(row)); }
    // The tables and games come from the caller rather than from laneMeta() and recentGames()
    // above, so the row matches the data the caller is working with.
    [[nodiscard]] ChampionRow recentChampionRow(std::int64_t championId, const opgg::LaneTables& laneMeta,
                                                const std::vector<client::RecentGame>& games) const override {
        return model::recentChampionRow(m_model, championId, laneMeta, games);
    }
    [[nodiscard]] std::optional<QString> masteryBadge(std::int64_t championId) const override {
        return model::masteryBadge(m_model, championId);
    }
    // Reduces the pool entries to their ids in the pool's own order; an empty pool gives an empty
    // list.
    [[nodiscard]] std::vector<std::int64_t> championPool(const QString& lane) const override {
        std::vector<std::int64_t> ids;
        for (const PoolEntry& entry : model::championPool(m_model, lane)) ids.push_back(entry.id);
        return ids;
    }

    // The type asked for is itself optional, so the answer can be none and callers must check it
    // before use. The same holds for sessionRead.
    QCoro::Task<std::optional<client::Lobby>> lobbyRead(client::LCUClient client) override {
        return m_model.connection().readPushedFirst<std::optional<client::Lobby>>(std::move(client),
                                                                                    client::LCUEvents::lobbyPath);
    }
    QCoro::Task<std::optional<client::GameflowSession>> sessionRead(client::LCUClient client) override {
        return m_model.connection().readPushedFirst<std::optional<client::GameflowSession>>(
            std::move(client), client::LCUEvents::gameflowSessionPath);
    }

    void loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client) override {
        m_model.pickBuild().loadBuild(pick, client);
    }
    // The prefetch is stopped before the slot builds are requested; with the calls swapped, the
    // stop would come after the new loads had been asked for.
    void loadSlotBuilds() override {
        m_model.pickBuild().stopPrefetch();
        m_model.pickBuild().loadSlotBuilds();
    }
    void prefetchBuilds(const std::optional<QString>& mode, const std::vector<QString>& lanes, bool otherLanes,
                        bool allLane) override {
        m_model.pickBuild().prefetchBuilds(mode, lanes, otherLanes, allLane);
    }

private:
    TovlinModel& m_model;
    std::function<std::shared_ptr<Match>()> m_held;
    SetQueue m_setQueue;
};

}  // namespace

std::unique_ptr<LobbyPlanReads> lobbyPlanReads(TovlinModel& model) {
    return std::make_unique<LobbyAnswers>(
        model, [&model] { return model.heldMatch(); },
        [&model](std::optional<std::int64_t> id, std::optional<QString> name) {
            model.gameflow().setQueue(id, std::move(name));
        });
}

}  // namespace tovlin::model
