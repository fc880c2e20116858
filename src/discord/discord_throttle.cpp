// The driver's send rate limit.
#include "discord/discord_driver.h"

#include <algorithm>

namespace tovlin::discord {
namespace {

double secondsBetween(Clock::TimePoint from, Clock::TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// The longer of two waits in seconds, the gap since the newest send and the wait for a full
// window, held at 0 or more; without an activity there is no wait.
double DiscordDriver::Throttle::delay(Clock::TimePoint now, const std::optional<Activity>& activity) const {
    if (!activity) return 0;
    std::vector<Clock::TimePoint> recent;
    for (const auto& at : sends)
        if (secondsBetween(at, now) < window) recent.push_back(at);
    double d = recent.empty() ? 0 : gap - secondsBetween(recent.back(), now);
    // With limit 2, window 20 and gap 4, sends at 0 and 5 and now at 6, the gap asks for 3 but the
    // send at 0 leaves the window after 14, so 14 wins.
    if (limit > 0 && recent.size() >= static_cast<std::size_t>(limit))
        d = std::max(d, window - secondsBetween(recent[recent.size() - static_cast<std::size_t>(limit)], now));
    return std::max(d, 0.0);
}

void DiscordDriver::Throttle::record(Clock::TimePoint now) {
    std::erase_if(sends, [&](Clock::TimePoint at) { return secondsBetween(at, now) >= window; });
    sends.push_back(now);
}

}  // namespace tovlin::discord
