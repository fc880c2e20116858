/*
 * Builds the Discord activity from one snapshot of the player's state. The game phase is first
 * mapped to a stage, then a few gates decide whether to show anything; the stage picks the two
 * text lines, and the pictures are chosen last. Texts go through `clip`, which can drop them, so a
 * line may be absent from the result. Nothing is kept between calls, so equal input gives an equal
 * activity.
 */
#include "discord/discord_presence.h"

#include "foundation/characters.h"
#include "foundation/formatters.h"
#include "foundation/l10n.h"

#include <cmath>

namespace tovlin::discord {
namespace {

using L10n::Key;

std::optional<std::string> utf8(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

QString separator() { return QStringLiteral(" \u00B7 "); }

}  // namespace

// Matches the phase name exactly, case included. Several phases share a stage: the end-of-game
// ones count as being in the client, and GameStart still counts as champion select. An unlisted
// phase gives nothing, and so no activity.
std::optional<Stage> stageOf(const QString& phase) {
    static const std::pair<const char*, Stage> table[] = {
        {"None", Stage::client},          {"WaitingForStats", Stage::client},   {"PreEndOfGame", Stage::client},
        {"EndOfGame", Stage::client},     {"Lobby", Stage::lobby},              {"Matchmaking", Stage::queue},
        {"ReadyCheck", Stage::queue},     {"CheckedIntoTournament", Stage::queue}, {"ChampSelect", Stage::champSelect},
        {"GameStart", Stage::champSelect}, {"InProgress", Stage::game},         {"WatchInProgress", Stage::spectating},
        {"Watching", Stage::spectating},
    };
    for (const auto& [name, stage] : table)
        if (phase == QLatin1String(name)) return stage;
    return std::nullopt;
}

std::optional<QString> clip(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    // Counted after trimming, so " a " gives nothing; callers then leave the field out rather than
    // send a text that is too short.
    if (characterCount(trimmed) < 2) return std::nullopt;
    return firstCharacters(trimmed, 128);
}

QStringList statsParts(const PresenceInput& in) {
    // The score needs all three numbers; with one missing, the other figures are left out too. For
    // 3, 1 and 7 the first part is "3/1/7"; arena adds level and gold where known, any other or
    // unknown mode adds cs.
    if (!in.kills || !in.deaths || !in.assists) return {};
    QStringList parts{QStringLiteral("%1/%2/%3").arg(*in.kills).arg(*in.deaths).arg(*in.assists)};
    if (in.mode == client::ChampSelect::ModeKind::arena) {
        if (in.level) parts << L10n::text(Key::discordLevel, in.lang, {*in.level});
        if (in.gold) parts << L10n::text(Key::discordGold, in.lang, {L10n::number(*in.gold, in.lang)});
    } else if (in.cs) {
        parts << L10n::text(Key::discordCS, in.lang, {*in.cs});
    }
    return parts;
}

// Compares in lower case, so "GOLD" ends in "emblem-gold.png". A tier outside the list gives
// nothing, so no address is made up for it.
std::optional<QString> emblemURL(const QString& tier, const QString& host) {
    static const char* const tiers[] = {"iron", "bronze", "silver", "gold", "platinum",
                                        "emerald", "diamond", "master", "grandmaster", "challenger"};
    const QString lower = tier.toLower();
    for (const char* t : tiers)
        if (lower == QLatin1String(t))
            return host + QStringLiteral("/latest/plugins/rcp-fe-lol-static-assets/global/default/images/ranked-emblem/emblem-") +
                   lower + QStringLiteral(".png");
    return std::nullopt;
}

std::optional<Activity> buildActivity(const PresenceInput& in, const QString& emblemHost) {
    const auto stage = stageOf(in.phase);
    if (!stage) return std::nullopt;
    // Unknown availability hides the activity just as offline does.
    if (!in.availability || *in.availability == QLatin1String("offline")) return std::nullopt;
    if (in.mode == client::ChampSelect::ModeKind::noData) return std::nullopt;
    // A missing mode is accepted only in the client and while spectating, whereas `noData` above
    // hides every stage.
    if (!in.mode && *stage != Stage::client && *stage != Stage::spectating) return std::nullopt;

    Activity a;
    if (*stage == Stage::spectating) {
        // Spectating shows this one line only: no state, start time or pictures.
        a.details = L10n::text(Key::discordSpectating, in.lang).toStdString();
        return a;
    }
    // Clipped before use, so that in a custom lobby a blank or one-character queue name falls back
    // to the custom text.
    const auto queue = clip(in.queueName);
    std::optional<QString> details;
    QString state;
    switch (*stage) {
    case Stage::client:
        details = L10n::text(*in.availability == QLatin1String("away") ? Key::discordAway : Key::discordOnline, in.lang);
        state = L10n::text(Key::discordInClient, in.lang);
        break;
    case Stage::lobby:
        details = queue ? queue : (in.customLobby ? std::optional(L10n::text(Key::queueCustom, in.lang)) : std::nullopt);
        // The count needs both numbers and a maximum of at least 1; a custom lobby gets the plain
        // text even when they are known.
        if (!in.customLobby && in.lobbyMembers && in.lobbyMax && *in.lobbyMax >= 1)
            state = L10n::text(Key::discordInLobbyCount, in.lang, {*in.lobbyMembers, *in.lobbyMax});
        else
            state = L10n::text(Key::discordInLobby, in.lang);
        break;
    case Stage::queue:
        details = queue;
        state = L10n::text(Key::discordInQueue, in.lang);
        break;
    case Stage::champSelect:
        details = queue;
        state = L10n::text(Key::discordInChampSelect, in.lang);
        break;
    case Stage::game: {
        details = queue;
        QStringList parts{L10n::text(Key::discordInGame, in.lang)};
        if (in.showStats) parts << statsParts(in);
        // With no stats the join adds no separator. Stats come last, so they are what the
        // 128-character limit cuts first.
        state = parts.join(separator());
        break;
    }
    case Stage::spectating: break;
    }
    a.details = utf8(clip(details));
    a.state = utf8(clip(state));
    // Drops the fraction: 100.9 becomes 100.
    if (in.start) a.timestamps = Timestamps{static_cast<std::int64_t>(std::trunc(in.start->unix()))};

    // The skin picture is used only in a game; other stages, or a game without one, fall back to
    // the profile icon, which gets no hover text.
    const bool tile = *stage == Stage::game && in.skinTile;
    const std::optional<QString> picture = tile ? in.skinTile : in.profileIcon;
    const std::optional<QString> pictureText = tile ? clip(in.skinName) : std::nullopt;
    QString badge = QStringLiteral("tovlin");
    QString badgeText = QStringLiteral("Tovlin");
    if (in.showRank && in.rank) {
        // An unlisted tier keeps the default badge and its text together, so picture and text
        // always match.
        if (const auto emblem = emblemURL(in.rank->tier, emblemHost)) {
            badge = *emblem;
            badgeText = L10n::rankText(in.rank->tier, in.rank->division, in.rank->lp, in.lang);
        }
    }
    Assets assets;
    if (picture) {
        assets.largeImage = picture->toStdString();
        assets.largeText = utf8(pictureText);
        assets.smallImage = badge.toStdString();
        assets.smallText = utf8(clip(badgeText));
    } else {
        // Without a main picture the badge takes the large place, and the small one stays empty.
        assets.largeImage = badge.toStdString();
        assets.largeText = badgeText.toStdString();
    }
    a.assets = assets;
    return a;
}

}  // namespace tovlin::discord
