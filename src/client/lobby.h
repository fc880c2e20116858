// The lobby before champion select ("/lol-lobby/v2/lobby") and the quick-play slots.
#pragma once

#include "client/flash_order.h"
#include "client/mode_kind.h"
#include "foundation/json_record.h"
#include "league/build.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client {

struct Lobby {
    // One lobby member; only their number is used, whatever an entry holds.
    struct Head {
        friend bool operator==(const Head&, const Head&) = default;
    };

    struct Config {
        std::optional<std::int64_t> queueId;
        std::optional<QString> gameMode;
        std::optional<std::int64_t> mapId;
        std::optional<bool> showPositionSelector;
        std::optional<std::int64_t> maxLobbySize;
        std::optional<bool> isCustom;
        TOVLIN_RECORD(queueId, gameMode, mapId, showPositionSelector, maxLobbySize, isCustom)
        friend bool operator==(const Config&, const Config&) = default;
    };

    // One quick-play slot, as read from the client and written back. The client's own object
    // is kept beside the six fields, so keys this record does not know go back unchanged.
    struct Slot {
        struct Perks {
            std::vector<std::int64_t> perkIds;
            std::int64_t perkStyle = 0;
            std::int64_t perkSubStyle = 0;
            TOVLIN_RECORD(perkIds, perkStyle, perkSubStyle)
        };

        std::int64_t championId = 0;
        QString perks;  // the runes as JSON text; never parsed here
        QString positionPreference;
        std::int64_t skinId = 0;
        std::int64_t spell1 = 0;
        std::int64_t spell2 = 0;
        json::Json client = json::Json::object();  // the object as the client sent it
        TOVLIN_RECORD(championId, perks, positionPreference, skinId, spell1, spell2)

        // The six fields; the client's other keys do not count.
        friend bool operator==(const Slot& a, const Slot& b) {
            return a.championId == b.championId && a.perks == b.perks && a.positionPreference == b.positionPreference &&
                   a.skinId == b.skinId && a.spell1 == b.spell1 && a.spell2 == b.spell2;
        }

        // The slot with the build's runes and spells (each only when asked for).
        [[nodiscard]] Slot withSpellsAndPerks(const std::optional<league::Build>& build, bool perks, bool spells,
                                              FlashKey flashKey) const;
    };

    struct Member {
        std::optional<QString> firstPositionPreference;
        std::optional<QString> secondPositionPreference;
        std::optional<std::vector<Slot>> playerSlots;  // absent also when it does not decode
        friend bool operator==(const Member&, const Member&) = default;
    };

    struct Heads {
        std::int64_t members = 0;
        std::optional<std::int64_t> max;
        bool custom = false;
        friend bool operator==(const Heads&, const Heads&) = default;
    };

    std::optional<std::vector<Head>> members;
    std::optional<Config> gameConfig;
    std::optional<Member> localMember;
    TOVLIN_RECORD(members, gameConfig, localMember)
    friend bool operator==(const Lobby&, const Lobby&) = default;

    [[nodiscard]] Heads heads() const;
    [[nodiscard]] std::optional<ChampSelect::ModeKind> modeKind() const;
    [[nodiscard]] std::optional<QString> statsMode() const;
    [[nodiscard]] std::vector<Slot> quickPlaySlots() const;
    // The lanes the player is about to play (lane names; ["all"] without a position selector).
    [[nodiscard]] std::vector<QString> myPositions() const;
};

}  // namespace tovlin::client

namespace tovlin::json {

template <>
struct Codec<client::Lobby::Head> {
    static void decode(const Json&, client::Lobby::Head&, const Path&) {}
    static Json encode(const client::Lobby::Head&) { return Json::object(); }
};

// Strict on the six fields; keeps the whole object. Encodes the client's object with the six
// keys replaced.
template <>
struct Codec<client::Lobby::Slot> {
    static void decode(const Json& j, client::Lobby::Slot& out, const Path& path);
    static Json encode(const client::Lobby::Slot& slot);
};

// The two positions strictly; `playerSlots` leniently (absent when it does not decode).
template <>
struct Codec<client::Lobby::Member> {
    static void decode(const Json& j, client::Lobby::Member& out, const Path& path);
    static Json encode(const client::Lobby::Member& member);
};

}  // namespace tovlin::json
