// The game facts the coach reads: one analysed game and its list row. These are the coach's own
// input records, filled by the caller from the stored game and its analysed detail.
#pragma once

#include "foundation/date.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace tovlin::coach {

enum class DeathKind { solo, ganked, collapse };

struct GameDetail {
    struct Line {
        int id = 0;  // participant id
        int team = 0;
        int championId = 0;
        QString position;  // lane name, "all" without positions
        int kills = 0, deaths = 0, assists = 0;
        int damage = 0;  // to champions
        int gold = 0;
        int cs = 0;
        std::optional<int> cs15;
        int vision = 0;
        int level = 0;
        std::vector<int> items;
        bool win = false;
        bool me = false;
    };
    struct Gold {
        int minute = 0;
        int diff = 0;  // the player's team minus the enemy's
    };
    struct Duel {
        int minute = 0;
        int cs = 0, gold = 0, xp = 0;  // the player minus the lane opponent
    };
    struct Objective {
        double time = 0;
        QString kind;
        int team = 0;
    };
    struct Spot {
        double x = 0, y = 0;  // 0..1, y grows downward
        double time = 0;
        std::optional<int> by;  // the killer's participant id
        int assists = 0;
        std::optional<DeathKind> kind;
    };

    std::vector<Line> lines;
    std::vector<Gold> gold;
    std::vector<Spot> deaths;  // the player's
    std::vector<Spot> kills;   // the player's
    std::vector<Objective> objectives;
    std::optional<int> opponent;  // the lane opponent's participant id
    std::vector<Duel> duels;
    double duration = 0;  // seconds

    [[nodiscard]] const Line* myLine() const {
        const auto it = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.me; });
        return it == lines.end() ? nullptr : &*it;
    }
    [[nodiscard]] const Line* line(int id) const {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.id == id; });
        return it == lines.end() ? nullptr : &*it;
    }
};

// A game's list row as the coach reads it.
struct GameRow {
    std::optional<long long> gameId;
    std::optional<int> queueId;
    bool practice = false;
    bool win = false;
    int duration = 0;  // seconds
    std::optional<Date> played;
    int championId = 0;
    QString position;
};

// One counted game with its detail.
struct Game {
    GameRow row;
    GameDetail detail;
};

inline constexpr int countedQueues[] = {400, 420, 430, 440, 490, 700};

[[nodiscard]] inline bool isCountedGame(const GameRow& row) {
    if (row.practice || !row.queueId) return false;
    return std::find(std::begin(countedQueues), std::end(countedQueues), *row.queueId) != std::end(countedQueues);
}

}  // namespace tovlin::coach
