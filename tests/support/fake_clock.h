// A clock that moves only when the test says so; due timers fire in time order.
#pragma once

#include "foundation/clock.h"

#include <map>
#include <optional>
#include <utility>

namespace tovlin::test {

class FakeClock final : public Clock {
public:
    TimePoint now() const override { return m_now; }
    TimerId schedule(Duration delay, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    // Moves time forward, firing every timer that falls due (and running the posted
    // continuations they cause) before returning.
    void advance(Duration by);
    [[nodiscard]] std::size_t pendingTimers() const { return m_timers.size(); }
    // When the earliest pending timer falls due, or nothing.
    [[nodiscard]] std::optional<TimePoint> nextDue() const {
        if (m_timers.empty()) return std::nullopt;
        return m_timers.begin()->first.first;
    }

private:
    TimePoint m_now{};
    TimerId m_nextId = 1;
    std::multimap<std::pair<TimePoint, TimerId>, std::function<void()>> m_timers;
};

}  // namespace tovlin::test
