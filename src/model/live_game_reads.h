// What the live game reads of the rest of the model: the phase, the client, the static data,
// the player's profile and the current match (its support, pick, build, scout cards and bans),
// and the operations of other features a live read starts (the in-game build, the scouting of
// the seats, the end of a session). The model implements it over itself.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/lcu_client.h"
#include "client/profile.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "league/build.h"
#include "scouting/scout_cards.h"
#include "view/view_state_presence.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::model {

class Match;

class LiveGameReads {
public:
    virtual ~LiveGameReads() = default;

    [[nodiscard]] virtual QString phase() const = 0;
    [[nodiscard]] virtual std::optional<view::Step> phaseStep() const = 0;
    [[nodiscard]] virtual bool clientRunning() const = 0;
    // The static data (never null).
    [[nodiscard]] virtual const gamedata::GameData& gameData() const = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;

    // The current match (never null): compared by identity after a wait and handed back to the
    // operations below.
    [[nodiscard]] virtual std::shared_ptr<Match> match() const = 0;
    // Of the current match: none while its support is not known yet.
    [[nodiscard]] virtual std::optional<bool> unsupported() const = 0;
    [[nodiscard]] virtual std::optional<client::MyPick> pick() const = 0;
    // The live champion was compared with the pick once.
    [[nodiscard]] virtual bool liveChampionChecked() const = 0;
    // The game was joined without champion select.
    [[nodiscard]] virtual bool startedInGame() const = 0;
    [[nodiscard]] virtual const std::optional<league::Build>& build() const = 0;
    [[nodiscard]] virtual const std::vector<scouting::PlayerCard>& playerCards() const = 0;
    // Both teams' bans of the draft.
    [[nodiscard]] virtual std::set<std::int64_t> draftBans() const = 0;

    // The in-game build of the live champion (marks the champion checked).
    virtual QCoro::Task<> adoptLiveChampion(QString key, std::optional<QString> position) = 0;
    // Starts the pick's build load when none ran for it.
    virtual void kickBuildLoad(const std::shared_ptr<Match>& m) = 0;
    // The seated players of `m` scouted: their profiles and the players met before.
    virtual void scoutSeats(const std::shared_ptr<Match>& m) = 0;
    // The game ended unseen: the session is forgotten.
    virtual void forgetClientSession() = 0;
};

}  // namespace tovlin::model
