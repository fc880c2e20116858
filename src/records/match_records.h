// The League client's match-history game record and timeline record of one game, and its
// replay metadata. Decoding is strict: a value of the wrong JSON type fails the whole text.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::records::history {

// "/lol-match-history/v1/games/<id>"
struct Game {
    // Identities and participants are two separate lists; both carry a participantId, which is
    // what an entry of one can be matched to the other by.
    struct Identity {
        struct Player {
            std::optional<QString> puuid;
            std::optional<QString> gameName;
            TOVLIN_RECORD(puuid, gameName)
        };
        std::optional<std::int64_t> participantId;
        std::optional<Player> player;
        TOVLIN_RECORD(participantId, player)
    };
    struct Participant {
        // Every number or Boolean (as 1 or 0) of the participant's "stats" object.
        struct Stats {
            // A missing key means that the statistic was absent or neither a number nor a Boolean.
            // Look it up with find: operator[] would insert a 0 that reads like a real value.
            std::map<QString, double> values;
        };
        // Within Participant the name Timeline means this small record, not the namespace-level
        // Timeline that decodeTimeline returns.
        struct Timeline {
            std::optional<QString> lane;
            std::optional<QString> role;
            TOVLIN_RECORD(lane, role)
        };
        std::optional<std::int64_t> participantId;
        std::optional<std::int64_t> teamId;
        std::optional<std::int64_t> championId;
        // Stats has no TOVLIN_RECORD of its own; its keys are open-ended, so the Codec
        // specialisation at the end of this header reads and writes it.
        std::optional<Stats> stats;
        std::optional<Timeline> timeline;
        TOVLIN_RECORD(participantId, teamId, championId, stats, timeline)
    };
    std::optional<std::int64_t> mapId;
    std::optional<double> gameDuration;
    // No value and an empty vector are different states here, so test the optional before walking
    // the list.
    std::optional<std::vector<Identity>> participantIdentities;
    std::optional<std::vector<Participant>> participants;
    TOVLIN_RECORD(mapId, gameDuration, participantIdentities, participants)
};

// "/lol-match-history/v1/game-timelines/<id>"
struct Timeline {
    struct Frame {
        struct Player {
            std::optional<double> totalGold, xp, minionsKilled, jungleMinionsKilled;
            TOVLIN_RECORD(totalGold, xp, minionsKilled, jungleMinionsKilled)
        };
        struct Event {
            struct Position {
                // The coordinates are plain numbers, so a 0 here cannot tell a default from a real
                // coordinate. Whether there is a position at all is told by the optional in Event.
                double x = 0;
                double y = 0;
                TOVLIN_RECORD(x, y)
            };
            std::optional<QString> type;
            std::optional<double> timestamp;
            std::optional<std::int64_t> killerId, victimId;
            std::optional<std::vector<std::int64_t>> assistingParticipantIds;
            std::optional<Position> position;
            std::optional<QString> monsterType, monsterSubType, buildingType;
            std::optional<std::int64_t> teamId;
            TOVLIN_RECORD(type, timestamp, killerId, victimId, assistingParticipantIds, position, monsterType,
                          monsterSubType, buildingType, teamId)
        };
        std::optional<double> timestamp;
        // The keys are text and sort as text, so walking the map meets "10" before "2"; do not
        // take its order for a numeric one.
        std::optional<std::map<std::string, Player>> participantFrames;
        std::optional<std::vector<Event>> events;
        TOVLIN_RECORD(timestamp, participantFrames, events)
    };
    std::optional<std::vector<Frame>> frames;
    TOVLIN_RECORD(frames)
};

// The texts decoded; nothing when they do not decode.
[[nodiscard]] std::optional<Game> decodeGame(const QByteArray& bytes);
[[nodiscard]] std::optional<Timeline> decodeTimeline(const QByteArray& bytes);

}  // namespace tovlin::records::history

// Stats can be named only once Game is complete, so this stands after it. The specialisation must
// be declared before any code instantiates the codec for Stats, so code that encodes or decodes a
// Game should include this header rather than redeclare its types.
template <>
struct tovlin::json::Codec<tovlin::records::history::Game::Participant::Stats> {
    static void decode(const Json& j, tovlin::records::history::Game::Participant::Stats& out, const Path& path);
    static Json encode(const tovlin::records::history::Game::Participant::Stats& stats);
};
