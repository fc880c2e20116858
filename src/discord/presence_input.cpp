/*
 * Fills the presence fields in two steps: the general ones for every phase, then the local
 * player's skin, scores, level and gold only while an arena or other game is in progress.
 * detailWanted applies the same conditions beforehand, so a detail is asked for just when fillSkin
 * could use it. Until it arrives the detail is null and the source's own lookups fill the gaps.
 */
#include "discord/presence_input.h"

#include <cmath>

namespace tovlin::discord {
namespace {

using client::ChampSelect::ModeKind;

const gamedata::ChampionDetail::Skin* skinNumbered(const gamedata::ChampionDetail& detail, std::int64_t number) {
    for (const auto& skin : detail.skins)
        if (skin.number == number) return &skin;
    return nullptr;
}

void fillSkin(PresenceInput& in, const PresenceSource& source, int championId, std::int64_t skinId,
              const gamedata::ChampionDetail* detail) {
    const gamedata::ChampionDetail::Skin* skin = detail ? skinNumbered(*detail, skinId) : nullptr;
    // A skin with a parent takes the parent's number and name. `detail` can be dereferenced here
    // because `skin` is set only when there is a detail.
    const gamedata::ChampionDetail::Skin* base = skin && skin->parent ? skinNumbered(*detail, *skin->parent) : nullptr;
    // With no parent found the id itself picks the tile, so this works before the detail has
    // arrived.
    if (source.tileURL) in.skinTile = source.tileURL(championId, base ? base->number : static_cast<int>(skinId));
    if (base)
        in.skinName = base->name;
    else if (skin)
        in.skinName = skin->name;
    else if (source.championName)
        in.skinName = source.championName(championId);
}

}  // namespace

QString detailKey(int championId, const QString& locale) {
    return QString::number(championId) + QLatin1Char('|') + locale;
}

std::optional<int> detailWanted(const PresenceSource& source, std::optional<ModeKind> mode) {
    if (source.phase != QLatin1String("InProgress") || !source.me) return std::nullopt;
    // An absent mode equals neither kind, so it ends here too.
    if (mode != ModeKind::arena && mode != ModeKind::other) return std::nullopt;
    if (source.me->championId < 1) return std::nullopt;
    return source.me->championId;
}

PresenceInput presenceInput(const PresenceSource& source, std::optional<ModeKind> mode, const PresenceTimes& times,
                            const std::optional<QString>& availability, const gamedata::ChampionDetail* detail) {
    PresenceInput in;
    in.phase = source.phase;
    if (source.clientRunning) in.availability = availability;
    in.mode = mode;
    in.queueName = source.queueName;
    if (source.lobbyHeads) {
        in.lobbyMembers = source.lobbyHeads->members;
        in.lobbyMax = source.lobbyHeads->max;
        in.customLobby = source.lobbyHeads->custom;
    }
    // The match's queue id goes first; queueNameId counts only when the match has none.
    in.rank = presenceRank(source.profile, source.matchQueueId ? source.matchQueueId : source.queueNameId);
    if (source.profile) in.profileIcon = source.profile->icon;
    in.start = times.startFor(source.phase);
    in.showRank = source.showRank;
    in.showStats = source.showStats;
    in.lang = source.lang;

    const bool liveGame = source.phase == QLatin1String("InProgress") && (mode == ModeKind::arena || mode == ModeKind::other);
    if (!liveGame || !source.me) return in;
    const auto& me = *source.me;
    // A player without a skin id is looked up as skin 0.
    if (me.championId >= 1) fillSkin(in, source, me.championId, me.skinId.value_or(0), detail);
    in.kills = me.kills;
    in.deaths = me.deaths;
    in.assists = me.assists;
    in.cs = me.creepScore;
    in.level = source.activeLevel ? source.activeLevel : me.level;
    // Casting NaN or a double beyond the integer's range is undefined, hence the checks first:
    // 9e18 lies just under the 64-bit limit of about 9.22e18. Gold of 1234.9 gives 1234.
    if (source.gold && std::isfinite(*source.gold) && std::fabs(*source.gold) < 9e18) in.gold = static_cast<std::int64_t>(std::trunc(*source.gold));
    return in;
}

}  // namespace tovlin::discord
