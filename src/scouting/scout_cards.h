// The scout cards of the players of a game: the values the model keeps per player and the
// pure rules that make cards, tags, premade groups and the user's record with each player.
#pragma once

#include "foundation/date.h"
#include "foundation/lang.h"
#include "opgg/player_profile.h"
#include "records/kept_game.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::scouting::players {

struct Seat {
    std::optional<QString> gameName;
    std::optional<QString> tagLine;
    bool ours = false;
    std::optional<std::int64_t> cell;
    std::optional<std::int64_t> championId;
    QString lane;
    bool bot = false;
    bool operator==(const Seat&) const = default;
};

// The user's games with (same team) and against one player.
struct Met {
    std::int64_t with = 0;
    std::int64_t withWins = 0;
    std::int64_t against = 0;
    std::int64_t againstWins = 0;
    bool operator==(const Met&) const = default;
};

struct Known {
    std::optional<opgg::OPGGProfile> profile;
    bool profileFailed = false;
    std::map<QString, QString> sides;  // game id -> team key
    std::optional<Met> met;
    bool operator==(const Known&) const = default;
};

struct Tag {
    enum class Kind { pro, met, otp, hotStreak, mainBanned, highWinRate, greatWith };
    Kind kind = Kind::otp;
    QString name;                 // pro
    std::optional<QString> team;  // pro
    Met met;                      // met
    bool operator==(const Tag&) const = default;

    static Tag of(Kind kind) { return Tag{kind, {}, {}, {}}; }
};

// What the live game tells of one player.
struct LivePlayer {
    std::optional<QString> riotIdGameName;
    std::optional<QString> riotIdTagLine;
    std::optional<QString> position;
    std::optional<bool> isBot;
};

struct JunglerStats {
    double enemyJungleMonsters = 0;
    double jungleCS10 = 0;
    double invadeGames = 0;
    double firstCrab = 0;
    std::int64_t games = 0;
    bool operator==(const JunglerStats&) const = default;
};

struct Groups {
    std::vector<std::optional<int>> numbers;  // per seat, counted from 1
    std::vector<int> games;                   // per group, its games together
};

}  // namespace tovlin::scouting::players

namespace tovlin::scouting {

struct PlayerCard {
    enum class State { loading, data, noData, hidden };
    std::optional<QString> riotId;
    bool ours = false;
    std::optional<std::int64_t> cell;
    std::optional<std::int64_t> championId;
    QString lane;
    std::optional<opgg::LeagueEntry> rank;
    std::optional<opgg::OPGGProfile> profile;
    State state = State::loading;
    std::optional<int> premade;
    int premadeGames = 0;
    std::optional<players::Met> met;
    bool operator==(const PlayerCard&) const = default;

    [[nodiscard]] std::optional<QString> gameName() const;
    [[nodiscard]] static QString spokenTag(const players::Tag& tag, Lang lang);
};

}  // namespace tovlin::scouting

namespace tovlin::scouting::players {

[[nodiscard]] PlayerCard card(const Seat& seat, const std::optional<Known>& known);
// At most four tags, a met record first.
[[nodiscard]] std::vector<Tag> tags(const PlayerCard& card, const std::set<std::int64_t>& banned);
// Per seat: its team flag and its sides map.
[[nodiscard]] Groups premadeGroups(const std::vector<std::pair<bool, std::map<QString, QString>>>& seats);
[[nodiscard]] std::map<QString, Met> metRecords(const std::vector<records::Players::KeptGame>& games,
                                                const std::set<QString>& riotIds, const QString& ownPuuid);
[[nodiscard]] bool isOtherQueue(std::optional<std::int64_t> queueId);
[[nodiscard]] Seat liveSeat(const LivePlayer& player, bool ours, std::optional<std::int64_t> championId);
[[nodiscard]] std::vector<Seat> orderedSeats(const std::vector<Seat>& seats, const QString& myLane,
                                             const std::set<std::int64_t>& opponentChampions);
// Nothing: not an enemy jungler with data. Present but empty: too little to tell.
[[nodiscard]] std::optional<std::optional<JunglerStats>> junglerStats(const PlayerCard& card);
// A team's average standing and how many standings it rests on.
[[nodiscard]] std::pair<std::optional<opgg::LeagueEntry>, int> averageRank(const std::vector<PlayerCard>& cards,
                                                                     const std::optional<opgg::LeagueEntry>& extra);
[[nodiscard]] QString tagText(const Tag& tag, Lang lang);

}  // namespace tovlin::scouting::players
