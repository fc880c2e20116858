// The champion-select session ("/lol-champ-select/v1/session") as a typed, read-only value,
// with the questions the rest of the program asks of it.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::client {

struct MyPick;
struct Swap;

struct ChampSelectSnapshot {
    struct Member {
        std::int64_t cellId = 0;
        std::optional<std::int64_t> championId;
        std::optional<std::int64_t> championPickIntent;
        std::optional<QString> assignedPosition;
        std::optional<std::int64_t> spell1Id;
        std::optional<std::int64_t> spell2Id;
        std::optional<QString> gameName;
        std::optional<QString> tagLine;
        std::optional<QString> nameVisibilityType;
        std::optional<bool> isHumanoid;
        std::optional<std::int64_t> selectedSkinId;
        std::optional<std::int64_t> team;
        TOVLIN_RECORD(cellId, championId, championPickIntent, assignedPosition, spell1Id, spell2Id, gameName, tagLine,
                      nameVisibilityType, isHumanoid, selectedSkinId, team)
        friend bool operator==(const Member&, const Member&) = default;
    };

    struct Action {
        std::int64_t actorCellId = 0;
        QString type;  // "ban", "pick"; other words match neither
        std::optional<std::int64_t> championId;
        std::optional<bool> completed;
        std::optional<bool> isInProgress;
        std::optional<std::int64_t> id;
        TOVLIN_RECORD(actorCellId, type, championId, completed, isInProgress, id)
        friend bool operator==(const Action&, const Action&) = default;

        [[nodiscard]] bool isCompleted() const { return completed.value_or(false); }
        [[nodiscard]] bool inProgress() const { return isInProgress.value_or(false); }
        [[nodiscard]] bool isPick() const { return type == QLatin1String("pick"); }
        [[nodiscard]] bool isBan() const { return type == QLatin1String("ban"); }
    };

    struct Clock {
        std::optional<QString> phase;
        std::optional<std::int64_t> adjustedTimeLeftInPhase;
        std::optional<std::int64_t> internalNowInEpochMs;
        std::optional<bool> isInfinite;
        std::optional<std::int64_t> totalTimeInPhase;
        TOVLIN_RECORD(phase, adjustedTimeLeftInPhase, internalNowInEpochMs, isInfinite, totalTimeInPhase)
        friend bool operator==(const Clock&, const Clock&) = default;
    };

    struct Bans {
        std::optional<std::vector<std::int64_t>> myTeamBans;
        std::optional<std::vector<std::int64_t>> theirTeamBans;
        TOVLIN_RECORD(myTeamBans, theirTeamBans)
        friend bool operator==(const Bans&, const Bans&) = default;
    };

    struct Contract {
        std::optional<std::int64_t> id;
        std::optional<std::int64_t> cellId;
        std::optional<QString> state;
        TOVLIN_RECORD(id, cellId, state)
        friend bool operator==(const Contract&, const Contract&) = default;
    };

    struct Benched {
        std::int64_t championId = 0;
        TOVLIN_RECORD(championId)
        friend bool operator==(const Benched&, const Benched&) = default;
    };

    // The champion shown for one cell of my team.
    struct Shown {
        std::int64_t id = 0;
        bool locked = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    std::int64_t localPlayerCellId = 0;
    std::vector<Member> myTeam;
    std::vector<Member> theirTeam;
    std::vector<std::vector<Action>> actions;
    std::optional<Clock> timer;
    std::optional<Bans> bans;
    std::optional<bool> hasSimultaneousPicks;
    std::optional<std::vector<Benched>> benchChampions;
    std::optional<bool> allowSubsetChampionPicks;
    std::optional<QString> id;
    std::optional<std::vector<Contract>> trades;
    std::optional<std::vector<Contract>> pickOrderSwaps;
    std::optional<std::vector<Contract>> positionSwaps;
    TOVLIN_RECORD(localPlayerCellId, myTeam, theirTeam, actions, timer, bans, hasSimultaneousPicks, benchChampions,
                  allowSubsetChampionPicks, id, trades, pickOrderSwaps, positionSwaps)
    friend bool operator==(const ChampSelectSnapshot&, const ChampSelectSnapshot&) = default;

    // A copy without the players' game names and tag lines.
    [[nodiscard]] ChampSelectSnapshot withoutNames() const;
    // The same for one team.
    [[nodiscard]] static std::vector<Member> teamWithoutNames(std::vector<Member> team);
    // The end of the phase in milliseconds since 1970, or none (no clock, infinite, incomplete,
    // or a sum out of range).
    [[nodiscard]] std::optional<std::int64_t> phaseEndEpochMs() const;

    // Every action in turn order, read in place.
    template <class Fn>
    void forEachAction(Fn&& fn) const {
        for (const auto& group : actions)
            for (const Action& a : group) fn(a);
    }
    // Selections, in turn order.
    [[nodiscard]] std::vector<Action> myActions() const;
    [[nodiscard]] std::optional<Action> firstPickAction() const;
    [[nodiscard]] std::vector<Action> completedPicks() const;
    [[nodiscard]] std::set<std::int64_t> allyCells() const;
    // What an action is: a completed ban, or another player's completed pick; a pick of one
    // of `cells` not completed yet; a ban of one of them hovered (in progress, not completed);
    // a completed ban of one of them.
    [[nodiscard]] bool isTaken(const Action& action) const;
    [[nodiscard]] static bool isOpenPickBy(const Action& action, const std::set<std::int64_t>& cells);
    [[nodiscard]] static bool isHoveredBanBy(const Action& action, const std::set<std::int64_t>& cells);
    [[nodiscard]] static bool isCompletedBanBy(const Action& action, const std::set<std::int64_t>& cells);
    [[nodiscard]] std::optional<Member> myMember() const;
    // The members of the player's team without the player, in session order.
    [[nodiscard]] std::vector<Member> teammates() const;

    // Turns.
    [[nodiscard]] bool isPlanning() const { return phaseIs("PLANNING"); }
    [[nodiscard]] bool isBanPick() const { return phaseIs("BAN_PICK"); }
    [[nodiscard]] bool subsetPicks() const { return allowSubsetChampionPicks.value_or(false); }
    [[nodiscard]] bool simultaneousPicks() const { return hasSimultaneousPicks.value_or(false); }
    [[nodiscard]] bool isSubsetBanPick() const;
    [[nodiscard]] std::optional<Action> myActionInProgress(const QString& type) const;
    [[nodiscard]] std::optional<Action> upcomingPick() const;
    [[nodiscard]] bool hasMyPickAction() const;
    [[nodiscard]] bool hasMyCompletedBan() const;
    [[nodiscard]] std::optional<std::int64_t> subsetPickActionId(std::int64_t championId,
                                                                 const std::vector<std::int64_t>& offered) const;
    [[nodiscard]] bool isOnBench(std::int64_t championId) const;

    // Pick order.
    [[nodiscard]] std::map<std::int64_t, std::int64_t> pickOrder() const;
    [[nodiscard]] std::optional<bool> ourTeamPicksFirst() const;
    // The member of `cell` is choosing a champion now: a "pick" action of theirs is in progress
    // and not completed.
    [[nodiscard]] static bool pickInProgress(const std::vector<std::vector<Action>>& actions, std::int64_t cell);

    // My champion.
    [[nodiscard]] std::optional<std::int64_t> myChampionId() const;
    [[nodiscard]] std::optional<MyPick> myLockedPick() const;
    [[nodiscard]] MyPick makePick(std::int64_t championId, bool locked) const;
    [[nodiscard]] std::optional<MyPick> pickState(std::optional<std::int64_t> proposed,
                                                  const std::optional<QString>& lane) const;
    [[nodiscard]] std::optional<std::int64_t> myBannedChampion() const;

    // Champion sets and lists.
    [[nodiscard]] std::vector<std::int64_t> bansOfTeam(bool mine) const;
    [[nodiscard]] std::set<std::int64_t> bannedOrEnemyChampions() const;
    [[nodiscard]] std::set<std::int64_t> allyTakenChampions() const;
    [[nodiscard]] std::set<std::int64_t> unavailableChampions() const;
    [[nodiscard]] std::set<std::int64_t> allyBanHovers() const;
    [[nodiscard]] std::vector<std::int64_t> allyChampionIds() const;
    [[nodiscard]] std::vector<std::int64_t> enemyChampionIds() const;
    [[nodiscard]] std::map<std::int64_t, Shown> championsByCell() const;

    // The open swap and trade offers: position offers, then pick-order offers, then trades.
    [[nodiscard]] std::vector<Swap> swaps() const;

private:
    [[nodiscard]] bool phaseIs(const char* word) const {
        return timer && timer->phase && *timer->phase == QLatin1String(word);
    }
};

// The pick a build belongs to.
struct MyPick {
    std::int64_t championId = 0;
    QString position;  // a lane name, or "all"
    std::int64_t spell1Id = 0;
    std::int64_t spell2Id = 0;
    bool locked = false;
    friend bool operator==(const MyPick&, const MyPick&) = default;
};

}  // namespace tovlin::client
