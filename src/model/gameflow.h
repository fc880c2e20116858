// The gameflow: the client's phase and since when, the presence, the player's profile with its
// load task and the reloads after a game, the ready check with its accept, the queue's name,
// the lane of the meta list, the game's end and the back-to-lobby request under way. Its state
// is private: the shell reads it through the queries and changes it through the operations;
// the model, which runs the phase handler, the session reads and the profile loads, writes it
// through its owner's operations. Its observed values mark the model's hub.
#pragma once

#include "client/gameflow_session.h"
#include "client/lcu_client.h"
#include "client/profile.h"
#include "foundation/date.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/gameflow_reads.h"
#include "model/model_services.h"
#include "model/model_types.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace tovlin::model {

namespace test {
struct GameflowSeam;
}

class LobbyPlanReads;
class StoredGamesReads;
class TovlinModel;

class Gameflow final : public QObject {
    Q_OBJECT

public:
    Gameflow(Services services, GameflowReads& reads, QObject* parent = nullptr);
    ~Gameflow() override;

    // ---- State (gameflow.cpp) ----
    // The phase the client gave last, empty while none.
    [[nodiscard]] const QString& phase() const { return m_phase.get(); }
    // When the phase began (wall clock); long ago before the first.
    [[nodiscard]] Date phaseSince() const { return m_phaseSince.get(); }
    [[nodiscard]] const std::optional<Presence>& presence() const { return m_presence.get(); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const { return m_profile.get(); }
    // Raised each time the profile changes.
    [[nodiscard]] std::uint64_t profileRevision() const { return m_profileRevision; }
    // Profile reloads started at this game's end for a game the profile did not list yet.
    [[nodiscard]] int endReloads() const { return m_endReloads; }
    [[nodiscard]] const std::optional<ReadyCheckState>& readyCheck() const { return m_readyCheck.get(); }
    // The queue of the lobby or the session, with its name when the client gives one.
    [[nodiscard]] const std::optional<QString>& queueName() const { return m_queueName.get(); }
    [[nodiscard]] const std::optional<std::int64_t>& queueNameId() const { return m_queueNameId.get(); }
    // The lane whose meta list the lobby shows.
    [[nodiscard]] const QString& metaLane() const { return m_metaLane.get(); }
    // When the end phases were entered last, and the game that ended then.
    [[nodiscard]] const std::optional<Date>& gameEndedAt() const { return m_gameEndedAt; }
    [[nodiscard]] const std::optional<std::int64_t>& endedGameId() const { return m_endedGameId; }
    // The ended game with the rank before it, from its end phase until the next champion select.
    [[nodiscard]] const std::optional<GameEnd>& gameEnd() const { return m_gameEnd.get(); }
    [[nodiscard]] bool backingToLobby() const { return m_backingToLobby.get(); }

    void setMetaLane(const QString& lane);
    // The presence after what changed: the phase, the turns and pick of the match, the client.
    void updatePresence();
    // The rank of the ended game's queue in a profile read after it, when the profile's newest
    // game of that queue is the ended one (solo and flex queues only).
    [[nodiscard]] static std::optional<client::Profile::Rank> rankAfterGame(const GameEnd& end,
                                                                            const client::Profile& profile);
    // A preview scene's ended game; nothing outside a preview.
    void stageGameEnd(const GameEnd& end);

    // ---- The ready check (gameflow_ready_check.cpp) ----
    QCoro::Task<> readReadyCheck(client::LCUClient client);
    // Accepts the match while the ready check waits for the player's answer.
    QCoro::Task<> acceptMatch();

private:
    friend class TovlinModel;
    friend struct test::GameflowSeam;
    friend std::unique_ptr<LobbyPlanReads> lobbyPlanReads(TovlinModel& model);
    friend std::unique_ptr<StoredGamesReads> storedGamesReads(TovlinModel& model);

    // ---- The owner's writes (gameflow.cpp) ----
    void enterPhase(const QString& next, Date now);
    void forgetPhase();
    // The end phases were entered at `at`, ending `game` when the match knew it.
    void markGameEnded(Date at, std::optional<std::int64_t> game);
    void keepEndedGameId(std::int64_t game);
    void setGameEnd(std::optional<GameEnd> end);
    void setProfile(std::optional<client::Profile> profile);
    [[nodiscard]] TaskSlot& profileTask() { return m_profileTask; }
    void countEndReload() { ++m_endReloads; }
    void resetEndReloads() { m_endReloads = 0; }
    void setQueue(std::optional<std::int64_t> id, std::optional<QString> name);
    void setBackingToLobby(bool on);
    // The ready check is over: its state, its log marks and the accept's polls go.
    void forgetReadyCheck();
    // The client stopped: no ready check and no accept polls.
    void dropReadyCheck();

    // The state a read ready check gives; `countPoll` counts a fresh read against an accept.
    std::optional<ReadyCheckState> readyCheckState(const client::ReadyCheck& payload, bool countPoll);

    Services m_services;
    GameflowReads& m_reads;

    Observed<QString> m_phase{&m_services.hub};
    Observed<Date> m_phaseSince{&m_services.hub, Date{-1e18}};
    Observed<std::optional<Presence>> m_presence{&m_services.hub};
    Observed<std::optional<client::Profile>> m_profile{&m_services.hub};
    std::uint64_t m_profileRevision = 0;
    Connection m_profileWatch = m_profile.onChange([this] { ++m_profileRevision; });
    TaskSlot m_profileTask;
    int m_endReloads = 0;
    Observed<std::optional<ReadyCheckState>> m_readyCheck{&m_services.hub};
    // The last logged state and response, and whether an unreadable one was logged.
    std::optional<QString> m_readyCheckSeen;
    bool m_readyCheckLogged = false;
    // Fresh reads still answered "None" after the accept was sent; none while no accept waits.
    std::optional<int> m_acceptPolls;
    Observed<std::optional<QString>> m_queueName{&m_services.hub};
    Observed<std::optional<std::int64_t>> m_queueNameId{&m_services.hub};
    Observed<QString> m_metaLane{&m_services.hub, QStringLiteral("mid")};
    std::optional<Date> m_gameEndedAt;
    std::optional<std::int64_t> m_endedGameId;
    Observed<std::optional<GameEnd>> m_gameEnd{&m_services.hub};
    Observed<bool> m_backingToLobby{&m_services.hub};
};

}  // namespace tovlin::model
