/*
 * Turns the lobby's JSON into records and back, then answers questions from the decoded lobby. A
 * slot must be complete, while a member tolerates missing parts and drops a slot list that does
 * not decode. The queries read the optional parts with fallbacks, so a lobby without a config
 * gives an empty mode and 0 for map and queue. The quick-play slots feed the lane list, and a slot
 * can be copied with a build's runes and spells before it is encoded again.
 */
#include "client/lobby.h"

#include "client/flash_order.h"
#include "client/game_modes.h"
#include "league/lane_names.h"

namespace tovlin::json {

void Codec<client::Lobby::Slot>::decode(const Json& j, client::Lobby::Slot& out, const Path& path) {
    if (!j.is_object()) fail(path, "expected an object, got " + describe(j));
    // The walk covers the fields listed in the slot's TOVLIN_RECORD, so a field added there
    // becomes a required key here and is also written by encode.
    client::Lobby::Slot::visitFields(out, [&](const char* key, auto& member) {
        const Path here = path.field(key);
        const auto it = j.find(key);
        if (it == j.end()) fail(here, "missing key");
        if (it->is_null()) fail(here, "null for a required key");
        decodeInto(*it, member, here);
    });
    out.client = j;
}

Json Codec<client::Lobby::Slot>::encode(const client::Lobby::Slot& slot) {
    // Starting from the kept object carries unknown keys through; the fields are written after it
    // so that edited values win over the old ones still in `client`.
    Json o = slot.client.is_object() ? slot.client : Json::object();
    client::Lobby::Slot::visitFields(slot, [&](const char* key, const auto& member) { o[key] = encodeValue(member); });
    return o;
}

void Codec<client::Lobby::Member>::decode(const Json& j, client::Lobby::Member& out, const Path& path) {
    if (!j.is_object()) fail(path, "expected an object, got " + describe(j));
    const auto text = [&](const char* key, std::optional<QString>& to) {
        const auto it = j.find(key);
        if (it == j.end() || it->is_null()) to.reset();
        else {
            QString v;
            decodeInto(*it, v, path.field(key));
            to = v;
        }
    };
    text("firstPositionPreference", out.firstPositionPreference);
    text("secondPositionPreference", out.secondPositionPreference);
    out.playerSlots.reset();
    const auto slots = j.find("playerSlots");
    // One bad slot drops the whole list but leaves the lobby readable; a position of the wrong
    // type fails the decode instead.
    if (slots != j.end() && !slots->is_null()) out.playerSlots = tryDecode<std::vector<client::Lobby::Slot>>(*slots);
}

Json Codec<client::Lobby::Member>::encode(const client::Lobby::Member& m) {
    Json o = Json::object();
    if (m.firstPositionPreference) o["firstPositionPreference"] = encodeValue(*m.firstPositionPreference);
    if (m.secondPositionPreference) o["secondPositionPreference"] = encodeValue(*m.secondPositionPreference);
    if (m.playerSlots) o["playerSlots"] = encodeValue(*m.playerSlots);
    return o;
}

}  // namespace tovlin::json

namespace tovlin::client {

namespace {

QString configMode(const Lobby& l) { return l.gameConfig ? l.gameConfig->gameMode.value_or(QString()) : QString(); }
std::int64_t configMap(const Lobby& l) { return l.gameConfig ? l.gameConfig->mapId.value_or(0) : 0; }
std::int64_t configQueue(const Lobby& l) { return l.gameConfig ? l.gameConfig->queueId.value_or(0) : 0; }

}  // namespace

Lobby::Heads Lobby::heads() const {
    Heads h;
    h.members = members ? static_cast<std::int64_t>(members->size()) : 0;
    if (!gameConfig) return h;
    h.max = gameConfig->maxLobbySize;
    // Comparing an absent mode with text gives false, so a config without either key counts as not
    // custom.
    h.custom = gameConfig->isCustom.value_or(false) || gameConfig->gameMode == QStringLiteral("PRACTICETOOL");
    return h;
}

std::optional<ChampSelect::ModeKind> Lobby::modeKind() const {
    return modeKindFor(configMode(*this), configMap(*this), configQueue(*this));
}

std::optional<QString> Lobby::statsMode() const {
    return opggGameMode(configMode(*this), configMap(*this), configQueue(*this));
}

std::vector<Lobby::Slot> Lobby::quickPlaySlots() const {
    if (!gameConfig) return {};
    const bool quickPlay = gameConfig->queueId == 480 || gameConfig->gameMode == QStringLiteral("SWIFTPLAY");
    if (!quickPlay || !localMember || !localMember->playerSlots) return {};
    return *localMember->playerSlots;
}

std::vector<QString> Lobby::myPositions() const {
    std::vector<QString> out;
    const auto keep = [&](const QString& position) {
        const QString l = league::normalizedPosition(position);
        if (l != league::lane::all) out.push_back(l);
    };
    if (const auto slots = quickPlaySlots(); !slots.empty()) {
        // Quick-play slots decide alone: the two position preferences are not consulted, and the
        // result is empty when every slot normalizes to "all". Repeated lanes are kept.
        for (const auto& s : slots) keep(s.positionPreference);
        return out;
    }
    if (!gameConfig || !gameConfig->showPositionSelector.value_or(false)) return {league::lane::all};
    keep(localMember ? localMember->firstPositionPreference.value_or(QString()) : QString());
    keep(localMember ? localMember->secondPositionPreference.value_or(QString()) : QString());
    return out;
}

Lobby::Slot Lobby::Slot::withSpellsAndPerks(const std::optional<league::Build>& build, bool withPerks, bool withSpells,
                                            FlashKey flashKey) const {
    Slot out = *this;
    if (!build) return out;
    if (withPerks) {
        // The values are matched by position, so their order must follow the field order of Perks.
        const Perks p{build->perkIds, build->primaryStyleId, build->subStyleId};
        out.perks = QString::fromStdString(json::encodeText(p));
    }
    // Both spells change together or not at all: without a pair the slot keeps the ones it had.
    if (withSpells)
        if (const auto pair = spellsInFlashOrder(build->spellIds, flashKey)) {
            out.spell1 = pair->first;
            out.spell2 = pair->second;
        }
    return out;
}

}  // namespace tovlin::client
