// Live following on and off.
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/tovlin_model.h"

#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

void TovlinModel::setLiveFollowing(bool on) {
    if (on == !liveLoop.task().isEmpty()) return;
    liveLoop.cancel();
    live.set(std::nullopt);
    me.set(std::nullopt);
    players.set({});
    gameTime.set(std::nullopt);
    gold.set(std::nullopt);
    gameMode.set(std::nullopt);
    objectives.set({});
    events.set({});
    minionsSpawned.set(false);
    ownSeen.set(false);
    liveFails.set(std::nullopt);
    if (!on) return;
    // A new game counts its own misses: the end of the last one must not end this one.
    liveMissed = {};
    incomplete = 0;
    liveLoop.replace(TaskHandle::start(QStringLiteral("live-client"), this,
                                       [this](TaskContext context) { return followLive(std::move(context)); }));
}

QCoro::Task<> TovlinModel::followLive(TaskContext context) {
    const ModelGuard alive(this);
    const Clock::Duration interval = timing.liveInterval;
    Clock& steady = *clock;
    while (context.alive()) {
        if (alive) {
            co_await livePoll();
            if (!alive || !context.alive()) co_return;
        }
        const bool slept = co_await sleepFor(interval, context.token(), steady);
        if (!slept) co_return;
    }
}

}  // namespace tovlin::model
