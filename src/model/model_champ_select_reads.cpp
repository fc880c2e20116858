// Champion select's reads of the model, answered by the model over its own state and the
// operations of its other features.
#include "model/model_champ_select_reads.h"

#include "client/lcu_events.h"
#include "model/champion_pool.h"
#include "model/champion_rows.h"
#include "model/champion_search.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/player_lookup.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"

#include <utility>

namespace tovlin::model {

namespace {

// Forwards each question to the model feature that holds the answer and keeps no copy, so two
// calls can differ when the model changed between them. Champion select depends on the interface
// alone, not on the features included here.
class ChampSelectAnswers final : public ChampSelectReads {
public:
    explicit ChampSelectAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] bool preview() const override { return m_model.preview(); }
    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] std::optional<view::Step> phaseStep() const override { return m_model.navigation().phaseStep(); }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return m_model.staticData().game(); }
    // Hands back the static data's own task without awaiting it, so waiting for the load is up to
    // the caller.
    QCoro::Task<> loadGameData() override { return m_model.staticData().loadGameData(); }
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        return m_model.staticData().championName(championId);
    }
    // The clock comes from the replaceable functions, so time-dependent steps follow whatever
    // clock is put in place there.
    [[nodiscard]] Date now() const override { return m_model.functions.now(); }
    [[nodiscard]] const ModelFunctions& functions() const override { return m_model.functions; }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return m_model.staticData().lanes(); }
    [[nodiscard]] QString metaLane() const override { return m_model.gameflow().metaLane(); }
    void setMetaLane(const QString& lane) override { m_model.gameflow().setMetaLane(lane); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }
    [[nodiscard]] std::optional<QString> region() const override { return m_model.connection().region(); }
    [[nodiscard]] bool regionUnread() const override { return m_model.connection().regionUnread(); }
    // This is the player lookup's region, while region() and regionUnread() ask the client
    // connection; the two sources are separate and need not agree.
    [[nodiscard]] QString lookupRegion() const override { return m_model.playerLookup().region(); }
    [[nodiscard]] std::optional<QString> account() const override { return m_model.storedGames().currentAccount(); }

    [[nodiscard]] std::vector<ChampionRow> searchRows(const QString& text) const override {
        // The namespace has to be spelled out: inside the class the plain name finds this member,
        // which hides the free function of the same name. The same goes for the other calls
        // written with model:: here.
        return model::searchRows(m_model, text);
    }
    [[nodiscard]] ChampionRow championRow(std::int64_t championId) const override {
        return model::championRow(m_model, championId);
    }
    [[nodiscard]] ChampionRow markPickRow(ChampionRow row) const override { return model::markPickRow(m_model, std::move(row)); }
    [[nodiscard]] std::vector<std::int64_t> championPool(const QString& lane) const override {
        // Keeps the pool's order and passes on just the ids, so the interface need not know
        // PoolEntry.
        std::vector<std::int64_t> ids;
        for (const PoolEntry& entry : model::championPool(m_model, lane)) ids.push_back(entry.id);
        return ids;
    }

    // A reference, not a copy: a caller that suspends and then reads on should ask again or keep
    // its own copy.
    [[nodiscard]] const std::vector<records::LiveClient::Player>& livePlayers() const override {
        return m_model.liveGame().players();
    }
    [[nodiscard]] const std::optional<records::LiveClient::Player>& liveMe() const override {
        return m_model.liveGame().me();
    }
    [[nodiscard]] bool liveOwnSeen() const override { return m_model.liveGame().ownSeen(); }
    [[nodiscard]] std::int64_t championIdNamed(const records::LiveClient::Player& player) const override {
        return model::championIdNamed(m_model, player);
    }
    [[nodiscard]] bool isLocalPlayer(const records::LiveClient::Player& player) const override {
        return model::isLocalPlayer(m_model, player);
    }

    QCoro::Task<client::ChampSelectSnapshot> sessionRead(client::LCUClient client) override {
        // The template argument sets the type of the answer and the path names the resource it
        // comes from, so the two must be changed together.
        return m_model.connection().readPushedFirst<client::ChampSelectSnapshot>(std::move(client), client::LCUEvents::champSelectPath);
    }
    bool takeFresh(const QString& path) override { return m_model.connection().takeFresh(path); }
    void refetchPushed(const QString& path) override { m_model.connection().refetchPushed(path); }

    [[nodiscard]] std::optional<std::int64_t> pickListChoice() const override {
        return m_model.lobbyPlan().pickListChoice();
    }
    [[nodiscard]] std::vector<std::int64_t> pickListOrDefault() const override {
        return m_model.lobbyPlan().pickListOrDefault();
    }

    // The last two parameters are both bool, so swapping them would compile without a word; keep
    // the order the same here, in the interface and in the pick build.
    void prefetchBuilds(const std::optional<QString>& mode, const std::vector<QString>& lanes, bool otherLanes,
                        bool allLane) override {
        m_model.pickBuild().prefetchBuilds(mode, lanes, otherLanes, allLane);
    }
    bool loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client) override {
        return m_model.pickBuild().loadBuild(pick, client);
    }
    [[nodiscard]] bool editedRunesInvalid() const override { return m_model.pickBuild().editedRunesInvalid(); }
    // Reduces the edited page to whether there is one; editedRunesInvalid() answers the separate
    // question of its validity.
    [[nodiscard]] bool hasEditedRunePage() const override { return m_model.pickBuild().editedRunePage().has_value(); }
    QCoro::Task<> applyBuild(bool pageWritten, bool automatic) override {
        // Two bools again, handed on by position: pageWritten first, then automatic.
        return m_model.pickBuild().applyBuild(pageWritten, automatic);
    }
    void applyAgainstRule() override { m_model.pickBuild().applyAgainstRule(); }
    void restoreSavedChoice(const std::shared_ptr<Match>& m) override { m_model.pickBuild().restoreSavedChoice(m); }

    // The match is passed as a shared pointer by value, so it stays alive while the comparison is
    // suspended, even if the model has moved on to another match. This one goes to the model
    // itself, not to a feature.
    QCoro::Task<> compareTeams(std::shared_ptr<Match> m, TaskContext context) override {
        return m_model.compareTeams(std::move(m), std::move(context));
    }

    // The number of tries is the caller's choice here, unlike the coach's writeToStore, which
    // leaves it to the writer. The write and its callback are moved on, so they belong to the
    // writer afterwards.
    void writeToStore(StoreWrite write, std::function<void(bool)> done, int tries) override {
        m_model.storedGames().writer().write(std::move(write), std::move(done), tries);
    }

private:
    // Not owned: the model must outlive this object and the tasks started through it.
    TovlinModel& m_model;
};

}  // namespace

// The class is local to this file, so callers hold it as the interface and own it through the
// pointer.
std::unique_ptr<ChampSelectReads> champSelectReads(TovlinModel& model) { return std::make_unique<ChampSelectAnswers>(model); }

}  // namespace tovlin::model
