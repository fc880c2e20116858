// The lobby and the plan made in it: the lobby as last read (the player's positions, whether
// the lobby is blind, the head count, the second meta lane), the pick list of each lane and the
// ban list, and the rows the lobby step shows from them. Its state is private: the shell reads
// it through the queries and changes it through the operations. Its observed values mark the
// model's hub; the pick and ban lists live in the settings.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/lcu_client.h"
#include "client/lobby.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/champion_row.h"
#include "model/lobby_plan_reads.h"
#include "model/model_services.h"
#include "opgg/meta_parsers.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct LobbyPlanSeam;
}

class LobbyPlan final : public QObject {
    Q_OBJECT

public:
    LobbyPlan(Services services, LobbyPlanReads& reads, QObject* parent = nullptr);
    ~LobbyPlan() override;

    // ---- The lobby as last read ----
    [[nodiscard]] const std::optional<client::Lobby>& lobby() const { return m_lobby; }
    // The positions last seen, to notice a change.
    [[nodiscard]] const std::vector<QString>& laneList() const { return m_laneList; }
    [[nodiscard]] const std::optional<client::Lobby::Heads>& heads() const { return m_heads.get(); }
    // The chosen positions other than "all".
    [[nodiscard]] const std::vector<QString>& positions() const { return m_positions.get(); }
    // The only position is "all".
    [[nodiscard]] bool blind() const { return m_blind.get(); }
    [[nodiscard]] const QString& secondMetaLane() const { return m_secondMetaLane.get(); }

    // ---- The lobby read and what ends it (lobby_plan_read.cpp) ----
    // The lanes, the queue and its name, the head count and the quick-play slots, and the
    // build loads they start; in "ReadyCheck" only the lobby plan's build.
    QCoro::Task<> readLobby(client::LCUClient client);
    void chooseSecondMetaLane(const QString& lane);
    // The client stopped: the lanes seen and the blind mark are forgotten.
    void clientGone();
    // The phase became `next`: out of the lobby the lanes seen and the head count go, with no
    // session the positions too.
    void phaseChanged(const QString& next);
    // The lobby read is forgotten (each phase reads it again).
    void forgetRead();

    // ---- The plan (lobby_plan.cpp) ----
    // The lanes the plan shows: two chosen positions, one and the second meta lane, else the
    // meta lane.
    [[nodiscard]] std::vector<QString> lobbyLanes() const;
    // In a lobby phase of a queue other than ARAM.
    [[nodiscard]] bool planShown() const;
    // In a lobby phase with quick-play slots.
    [[nodiscard]] bool hasSlots() const;
    // In champion select the first pick-list champion still free on the draft lane; in the lobby
    // the first owned one of the first lane's list.
    [[nodiscard]] std::optional<std::int64_t> pickListChoice() const;
    // The viewed champion when its lane's list holds it, else the pick-list choice.
    [[nodiscard]] std::optional<client::MyPick> lobbyPick() const;

    // ---- Pick lists (lobby_plan_pick_lists.cpp, lobby_plan_suggestions.cpp) ----
    void updatePickList(std::int64_t championId, const QString& lane, bool add);
    void savePickList(std::int64_t championId, const QString& lane, int target);
    [[nodiscard]] std::vector<ChampionRow> pickList(const QString& lane) const;
    void writePickList(const QString& lane, std::vector<int> list);
    // At most 4 champions of the lane's pool that could still join its pick list.
    [[nodiscard]] std::vector<ChampionRow> pickListRows(const QString& lane) const;
    // The draft lane's pick list, else the first four of its pool.
    [[nodiscard]] std::vector<std::int64_t> pickListOrDefault() const;

    // ---- Lobby rows and the ban list (lobby_plan_rows.cpp) ----
    [[nodiscard]] std::vector<ChampionRow> synergyRows(const QString& lane) const;
    [[nodiscard]] ChampionRow metaRow(const opgg::MetaChampion& meta, const std::optional<QString>& partner) const;
    [[nodiscard]] std::vector<ChampionRow> recentChampionRows() const;
    [[nodiscard]] std::vector<ChampionRow> banListRows() const;
    void setBanListed(std::int64_t championId, bool listed);
    void moveBanListFirst(std::int64_t championId);

private:
    friend struct test::LobbyPlanSeam;

    Services m_services;
    LobbyPlanReads& m_reads;

    std::optional<client::Lobby> m_lobby;
    std::vector<QString> m_laneList;
    Observed<std::optional<client::Lobby::Heads>> m_heads{&m_services.hub};
    Observed<std::vector<QString>> m_positions{&m_services.hub};
    Observed<bool> m_blind{&m_services.hub};
    Observed<QString> m_secondMetaLane{&m_services.hub, QStringLiteral("support")};
    // The five newest ranked games of each champion (all a recent row reads), newest first, of
    // the games at the revision kept.
    mutable std::optional<std::pair<std::uint64_t, std::vector<client::RecentGame>>> m_formGames;
};

}  // namespace tovlin::model
