// What Discord shows for the player at one moment: pure functions from the gathered input to
// the activity, or to none (Discord then shows nothing).
#pragma once

#include "client/mode_kind.h"
#include "client/profile.h"
#include "discord/discord_activity.h"
#include "foundation/date.h"
#include "foundation/lang.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin::discord {

enum class Stage { client, lobby, queue, champSelect, game, spectating };

struct PresenceInput {
    QString phase;
    std::optional<QString> availability;
    std::optional<client::ChampSelect::ModeKind> mode;
    std::optional<QString> queueName;
    std::optional<std::int64_t> lobbyMembers;
    std::optional<std::int64_t> lobbyMax;
    bool customLobby = false;
    std::optional<client::Profile::Rank> rank;
    std::optional<QString> profileIcon;  // image address
    std::optional<QString> skinTile;     // image address
    std::optional<QString> skinName;
    std::optional<std::int64_t> kills;
    std::optional<std::int64_t> deaths;
    std::optional<std::int64_t> assists;
    std::optional<std::int64_t> cs;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> gold;
    std::optional<Date> start;
    bool showRank = false;
    bool showStats = false;
    Lang lang = Lang::en;
    bool operator==(const PresenceInput&) const = default;
};

// The Community Dragon host of the ranked emblems.
inline constexpr const char* defaultEmblemHost = "https://raw.communitydragon.org";

[[nodiscard]] std::optional<Stage> stageOf(const QString& phase);
// Trimmed; absent below 2 characters; at most 128 user-perceived characters.
[[nodiscard]] std::optional<QString> clip(const std::optional<QString>& text);
[[nodiscard]] QStringList statsParts(const PresenceInput& input);
[[nodiscard]] std::optional<QString> emblemURL(const QString& tier, const QString& host = QString::fromLatin1(defaultEmblemHost));
[[nodiscard]] std::optional<Activity> buildActivity(const PresenceInput& input,
                                                    const QString& emblemHost = QString::fromLatin1(defaultEmblemHost));

}  // namespace tovlin::discord
