/*
 * Keeps the time bases from one update to the next and picks the one that fits a phase. update
 * must run before startFor for a new phase, since startFor reads the stored times and takes only
 * the stage from its argument.
 */
#include "discord/presence_times.h"

#include "client/game_modes.h"

#include <cmath>

namespace tovlin::discord {

void PresenceTimes::update(Date now, const QString& phase, bool clientRunning, std::optional<double> gameTime) {
    if (clientRunning) {
        if (!clientSince) clientSince = now;
    } else {
        clientSince.reset();
    }
    const auto s = stageOf(phase);
    // Phases that share a stage keep its start time; only a change of stage restarts it.
    if (s != stage) {
        stage = s;
        stageSince = now;
    }
    if (phase == QLatin1String("InProgress")) {
        if (gameTime && std::isfinite(*gameTime)) {
            const Date candidate{now.sinceReference - *gameTime};
            // The start is derived anew each time but replaced only when it moves by more than 5
            // seconds, so small clock jitter does not shift it. At 1000 with a clock of 120 it is
            // 880; at 1010 with 127 the candidate 883 leaves 880 standing.
            if (!gameStart || std::fabs(gameStart->sinceReference - candidate.sinceReference) > 5.0) gameStart = candidate;
        }
    } else {
        gameStart.reset();
    }
}

std::optional<Date> PresenceTimes::startFor(const QString& phase) const {
    const auto s = stageOf(phase);
    if (!s) return std::nullopt;
    switch (*s) {
    case Stage::client:
    case Stage::lobby: return clientSince;
    case Stage::queue:
    case Stage::champSelect: return stageSince;
    case Stage::game: return gameStart;
    case Stage::spectating: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<client::ChampSelect::ModeKind> presenceMode(const std::optional<QString>& gameMode,
                                                  std::optional<client::ChampSelect::ModeKind> matchKind) {
    if (gameMode && client::isBrawlMode(*gameMode, 0, 0)) return client::ChampSelect::ModeKind::noData;
    return matchKind;
}

std::optional<client::Profile::Rank> presenceRank(const std::optional<PresenceSource::Profile>& profile,
                                                  std::optional<std::int64_t> queueId) {
    if (!profile) return std::nullopt;
    return queueId == 440 ? profile->flex : profile->rank;
}

}  // namespace tovlin::discord
