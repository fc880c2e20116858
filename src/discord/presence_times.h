// The parts of the presence input that need no model: the time bases kept between updates,
// the mode kind, and which rank entry a queue shows.
#pragma once

#include "client/mode_kind.h"
#include "client/profile.h"
#include "discord/discord_presence.h"
#include "discord/presence_source.h"
#include "foundation/date.h"

#include <optional>

namespace tovlin::discord {

// Since when the client runs, since when the stage lasts, when the running game started.
struct PresenceTimes {
    std::optional<Date> clientSince;
    std::optional<Stage> stage;
    std::optional<Date> stageSince;
    std::optional<Date> gameStart;

    // One update with presence on. `gameTime` is the game's clock in seconds, when known.
    void update(Date now, const QString& phase, bool clientRunning, std::optional<double> gameTime);
    // Presence switched off: the client time is forgotten, the rest stays.
    void switchedOff() { clientSince.reset(); }

    // The clock start shown for the stage of `phase`.
    [[nodiscard]] std::optional<Date> startFor(const QString& phase) const;
};

// `noData` when the running game's mode text is a brawl mode, else the match's kind.
[[nodiscard]] std::optional<client::ChampSelect::ModeKind> presenceMode(const std::optional<QString>& gameMode,
                                                                std::optional<client::ChampSelect::ModeKind> matchKind);

// The flex entry for queue 440, the solo/duo entry otherwise; none without a profile.
[[nodiscard]] std::optional<client::Profile::Rank> presenceRank(const std::optional<PresenceSource::Profile>& profile,
                                                                std::optional<std::int64_t> queueId);

}  // namespace tovlin::discord
