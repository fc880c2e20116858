// The running game as its Live Client Data shows it: the local player's level, skills, gold and
// clock, the player list, the event log, the objective timers and the level-ups, with the loop
// that polls it while a game runs, the read-outs the in-game panel, the overlay cards and the
// snapshot make of it, and what it adds to the match (the seats, the kill participation). Its state is private: the shell reads it through the queries and
// changes it through the operations. Its observed values mark the model's hub.
#pragma once

#include "client/lcu_client.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/live_game_reads.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "records/live_client.h"
#include "records/objective.h"
#include "scouting/scout_cards.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct LiveGameSeam;
}

class LiveGame final : public QObject {
    Q_OBJECT

public:
    struct SkillStep {
        QString key;
        bool now = false;
        bool operator==(const SkillStep&) const = default;
    };
    struct SkillAt {
        QString key;
        std::int64_t level = 0;
        bool operator==(const SkillAt&) const = default;
    };
    struct CoreItem {
        int itemId = 0;
        std::int64_t missingGold = 0;
        bool operator==(const CoreItem&) const = default;
    };
    // Reads in a row that lacked each part; a part seen again starts its count from 0.
    struct Missed {
        int active = 0;
        int list = 0;
        int own = 0;
    };

    LiveGame(Services services, LiveGameReads& reads, const records::LiveClient& liveClient,
             QObject* parent = nullptr);
    ~LiveGame() override;

    // ---- State ----
    // The polling loop while a game is followed.
    [[nodiscard]] const TaskSlot& loop() const { return m_loop; }
    [[nodiscard]] const std::optional<records::ActivePlayer>& active() const { return m_active.get(); }
    // The own row of the player list.
    [[nodiscard]] const std::optional<records::LiveClient::Player>& me() const { return m_me.get(); }
    // The own row was seen once in this game.
    [[nodiscard]] bool ownSeen() const { return m_ownSeen.get(); }
    [[nodiscard]] const std::vector<records::LiveClient::Player>& players() const { return m_players.get(); }
    [[nodiscard]] int levelUps() const { return m_levelUps.get(); }
    [[nodiscard]] const std::optional<double>& gameTime() const { return m_gameTime.get(); }
    [[nodiscard]] const std::optional<double>& gold() const { return m_gold.get(); }
    [[nodiscard]] const std::optional<QString>& gameMode() const { return m_gameMode.get(); }
    [[nodiscard]] bool minionsSpawned() const { return m_minionsSpawned.get(); }
    [[nodiscard]] const std::vector<records::Objective>& objectives() const { return m_objectives.get(); }
    [[nodiscard]] const std::vector<records::LiveClient::Event>& events() const { return m_events.get(); }
    // Polls in a row without the active player; none until one answered since following began.
    [[nodiscard]] const std::optional<int>& liveFails() const { return m_liveFails.get(); }
    // Incomplete reads in a row while objective timers show.
    [[nodiscard]] int incomplete() const { return m_incomplete; }
    [[nodiscard]] const Missed& missed() const { return m_missed; }

    // ---- Following (live_game.cpp) ----
    // Starts or stops the polling loop; either way the in-game state starts empty.
    void setFollowing(bool on);
    // One read of the live data and what it changes.
    QCoro::Task<> poll();
    [[nodiscard]] Lead inGameLead() const;

    // ---- Read-outs (live_game_read_outs.cpp) ----
    [[nodiscard]] std::optional<scouting::PlayerCard> playerCard(const records::LiveClient::Player& player) const;
    [[nodiscard]] std::vector<scouting::players::Tag> playerTags(const scouting::PlayerCard& card, bool withBans) const;
    [[nodiscard]] std::optional<std::int64_t> myRespawnSeconds() const;
    [[nodiscard]] std::optional<SkillStep> nextSkillLevelUp() const;
    [[nodiscard]] std::optional<SkillAt> skillAfterNext() const;
    [[nodiscard]] std::set<int> ownedItemParts() const;
    [[nodiscard]] std::optional<CoreItem> nextCoreItem() const;
    [[nodiscard]] std::optional<records::LiveClient::Difference> laneGoldDiff() const;
    // Empty unless the match is supported and the own row is known.
    [[nodiscard]] std::vector<records::LanePair> liveLanePairs() const;
    [[nodiscard]] std::optional<records::LiveClient::Player> liveLaneOpponent(
        const records::LiveClient::Player& player) const;
    // The ranks spent, for the champion of the match's build.
    [[nodiscard]] std::int64_t pointsSpent(const records::ActivePlayer& active) const;
    [[nodiscard]] bool gameStartedInGame() const;
    [[nodiscard]] std::optional<QString> nextSkillToLevel() const;
    // (component item id, gold still needed) of the next core item.
    [[nodiscard]] std::vector<std::pair<int, std::int64_t>> nextItemParts() const;

    // ---- What the game adds to the match (live_game_match.cpp) ----
    // The seats and player cards of `m` from the player list, around the own row; then the
    // seated players are scouted.
    void updateLiveSeats(const std::shared_ptr<Match>& m);
    // Starts the read of the kill participation of the player's last five games on the pick,
    // once per match, in a timed mode.
    void startKillParticipation(const std::shared_ptr<Match>& m);
    QCoro::Task<> readKillParticipation(client::LCUClient client, std::vector<std::int64_t> ids, QString puuid,
                                        std::shared_ptr<Match> m, TaskContext context);

private:
    friend struct test::LiveGameSeam;

    QCoro::Task<> follow(TaskContext context);
    // One read: `context` is the loop's, else `running` is the loop's task when the read began.
    QCoro::Task<> readOnce(TaskHandle running, std::optional<TaskContext> context);
    void noteLevelUp(Lead before);
    void gone();
    // A mode with lanes and objective timers (Summoner's Rift, the practice tool).
    [[nodiscard]] static bool timedMode(const std::optional<QString>& mode);

    Services m_services;
    LiveGameReads& m_reads;
    const records::LiveClient& m_liveClient;

    TaskSlot m_loop;
    Observed<std::optional<records::ActivePlayer>> m_active{&m_services.hub};
    Observed<std::optional<records::LiveClient::Player>> m_me{&m_services.hub};
    Observed<bool> m_ownSeen{&m_services.hub};
    Observed<std::vector<records::LiveClient::Player>> m_players{&m_services.hub};
    Observed<int> m_levelUps{&m_services.hub};
    Observed<std::optional<double>> m_gameTime{&m_services.hub};
    Observed<std::optional<double>> m_gold{&m_services.hub};
    Observed<std::optional<QString>> m_gameMode{&m_services.hub};
    Observed<bool> m_minionsSpawned{&m_services.hub};
    Observed<std::vector<records::Objective>> m_objectives{&m_services.hub};
    Observed<std::vector<records::LiveClient::Event>> m_events{&m_services.hub};
    Observed<std::optional<int>> m_liveFails{&m_services.hub};
    int m_incomplete = 0;
    Missed m_missed;
};

}  // namespace tovlin::model
