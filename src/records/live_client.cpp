// Reading the four Live Client Data endpoints, and the player helpers.
#include "records/live_client.h"

#include "foundation/checked_number.h"

#include <cmath>
#include <set>

namespace tovlin::records {
namespace {

// The event as the API spells its keys.
struct WireEvent {
    // These names are the JSON keys themselves, so renaming a member changes what is read and
    // written.
    QString EventName;
    double EventTime = 0;
    std::optional<QString> DragonType, KillerName, InhibKilled, InhibRespawned, TurretKilled, VictimName;
    std::optional<std::vector<QString>> Assisters;
    TOVLIN_RECORD(EventName, EventTime, DragonType, KillerName, InhibKilled, InhibRespawned, TurretKilled, VictimName,
                  Assisters)
};

// The elements are LiveClient::Event, so each goes through the Event codec at the end of the file
// and by way of WireEvent.
struct WireEvents {
    std::vector<LiveClient::Event> Events;
    TOVLIN_RECORD(Events)
};

// A failed request or an unreadable body becomes nothing, so one endpoint cannot spoil the others.
// The arguments are taken by value because the coroutine can outlive the caller's own.
template <class T>
QCoro::Task<std::optional<T>> quietGet(client::LCUClient client, QString path) {
    try {
        co_return co_await client.get<T>(std::move(path));
    } catch (...) {
        co_return std::nullopt;
    }
}

const QString displayPrefix = QStringLiteral("game_character_displayname_");

}  // namespace

// Sets the client up for the live endpoints: no password, and their own time-out and size limit.
LiveClient LiveClient::atPort(int port) {
    LiveClient live;
    live.client.port = port;
    live.client.password.reset();
    live.client.timeout = client::LCUClient::liveTimeout;
    live.client.maxBytes = client::LCUClient::liveMaxBytes;
    return live;
}

// Each part of the reading is filled or missing independently of the rest, so callers may get
// players without events. The client is copied into the four tasks before the first wait, and
// `this` is not used after that.
QCoro::Task<LiveClient::Reading> LiveClient::fetch() const {
    // Tasks start at once; awaiting them in order keeps the four requests in flight together.
    auto active = quietGet<Active>(client, QStringLiteral("/liveclientdata/activeplayer"));
    auto players = quietGet<std::vector<Player>>(client, QStringLiteral("/liveclientdata/playerlist"));
    auto events = quietGet<Events>(client, QStringLiteral("/liveclientdata/eventdata"));
    auto stats = quietGet<Stats>(client, QStringLiteral("/liveclientdata/gamestats"));
    Reading reading;
    reading.active = co_await std::move(active);
    reading.players = co_await std::move(players);
    reading.events = co_await std::move(events);
    reading.stats = co_await std::move(stats);
    co_return reading;
}

std::optional<std::int64_t> LiveClient::Player::respawnSeconds() const {
    // An absent isDead counts as alive. The negated comparison also turns away NaN, which `<= 0`
    // would let through.
    if (isDead != true || !respawnTimer || !(*respawnTimer > 0)) return std::nullopt;
    // Rounds up, so 12.1 shows as 13, and 0.2 as 1 while the player is still dead.
    return truncatedInteger(std::ceil(*respawnTimer));
}

// Prefers the raw name without its prefix: "game_character_displayname_Ahri" gives "Ahri". Any
// other raw name falls back to championName, which may be absent.
std::optional<QString> LiveClient::Player::championKey() const {
    if (rawChampionName && rawChampionName->startsWith(displayPrefix)) return rawChampionName->mid(displayPrefix.size());
    return championName;
}

// Keeps order and duplicates and ignores each item's count; a missing list gives an empty one.
std::vector<std::int64_t> LiveClient::Player::itemIDs() const {
    std::vector<std::int64_t> ids;
    if (items) {
        for (const Item& item : *items) ids.push_back(item.itemID);
    }
    return ids;
}

// Drops the two fields that change with each death, so copies taken before and after one do not
// differ in them. Without a game name all four name fields go, even when riotId or summonerName
// holds text.
LiveClient::Player LiveClient::Player::identity() const {
    Player copy = *this;
    copy.isDead.reset();
    copy.respawnTimer.reset();
    if (!riotIdGameName || riotIdGameName->isEmpty()) {
        copy.riotId.reset();
        copy.summonerName.reset();
        copy.riotIdGameName.reset();
        copy.riotIdTagLine.reset();
    }
    return copy;
}

std::optional<LiveClient::Player> LiveClient::player(const std::optional<QString>& name,
                                                     const std::vector<Player>& players) {
    // A lone "#" is a Riot ID with nothing on either side of the separator, so it identifies
    // nobody.
    if (!name || *name == QLatin1String("#")) return std::nullopt;
    for (const Player& p : players) {
        if (p.riotId == *name || p.summonerName == *name) return p;
    }
    return std::nullopt;
}

// Also matches the bare game name, which several players can share. The teams of all matches are
// therefore collected, and only a single common team is an answer: two matches on one team give
// that team, one on each side gives nothing.
std::optional<QString> LiveClient::teamOf(const std::optional<QString>& name, const std::vector<Player>& players) {
    if (!name || name->isEmpty()) return std::nullopt;
    std::set<QString> teams;
    for (const Player& p : players) {
        if (p.riotIdGameName == *name || p.riotId == *name || p.summonerName == *name) {
            if (p.team) teams.insert(*p.team);
        }
    }
    if (teams.size() != 1) return std::nullopt;
    return *teams.begin();
}

// `skills` gets all four keys whatever the input holds, with 0 for an ability or level that is
// absent.
ActivePlayer::ActivePlayer(std::int64_t level, const std::map<std::string, LiveClient::Active::Ability>& abilities)
    : level(level) {
    for (const char* key : {"Q", "W", "E", "R"}) {
        const auto it = abilities.find(key);
        skills[QString::fromLatin1(key)] = it == abilities.end() ? 0 : it->second.abilityLevel.value_or(0);
    }
}

}  // namespace tovlin::records

void tovlin::json::Codec<tovlin::records::LiveClient::Event>::decode(const Json& j, tovlin::records::LiveClient::Event& out,
                                                            const Path& path) {
    tovlin::records::WireEvent wire;
    decodeInto(j, wire, path);
    // Filled by position, so the order must follow Event's members. Most are optional strings, and
    // two swapped ones would still compile.
    out = {wire.EventName,    wire.EventTime,      wire.DragonType, wire.KillerName, wire.InhibKilled,
           wire.InhibRespawned, wire.TurretKilled, wire.VictimName, wire.Assisters};
}

tovlin::json::Json tovlin::json::Codec<tovlin::records::LiveClient::Event>::encode(const tovlin::records::LiveClient::Event& e) {
    // Must list the fields in WireEvent's order, mirroring decode, or a written event would not
    // read back the same.
    return encodeValue(tovlin::records::WireEvent{e.name, e.time, e.dragonType, e.killer, e.inhibitor, e.inhibitorBack, e.turret,
                                         e.victim, e.assisters});
}

// Decodes into a local first, so `out` keeps its old events if decoding throws.
void tovlin::json::Codec<tovlin::records::LiveClient::Events>::decode(const Json& j, tovlin::records::LiveClient::Events& out,
                                                             const Path& path) {
    tovlin::records::WireEvents wire;
    decodeInto(j, wire, path);
    out.events = std::move(wire.Events);
}

tovlin::json::Json tovlin::json::Codec<tovlin::records::LiveClient::Events>::encode(
    const tovlin::records::LiveClient::Events& e) {
    return encodeValue(tovlin::records::WireEvents{e.events});
}
