/*
 * Keeps pending timers in a map ordered by due time and then id, so timers due together fire in
 * the order they were scheduled.
 */
#include "support/fake_clock.h"

#include "support/coro_test.h"

namespace tovlin::test {

Clock::TimerId FakeClock::schedule(Duration delay, std::function<void()> callback) {
    const TimerId id = m_nextId++;
    m_timers.emplace(std::pair{m_now + std::max(delay, Duration{0}), id}, std::move(callback));
    return id;
}

void FakeClock::cancel(TimerId id) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
        if (it->first.second == id) {
            m_timers.erase(it);
            return;
        }
}

void FakeClock::advance(Duration by) {
    const TimePoint target = m_now + by;
    drainEvents();
    while (!m_timers.empty() && m_timers.begin()->first.first <= target) {
        // Out of the map before it runs, so its callback may schedule or cancel timers.
        auto node = m_timers.extract(m_timers.begin());
        m_now = node.key().first;
        node.mapped()();
        drainEvents();
    }
    m_now = target;
    drainEvents();
}

}  // namespace tovlin::test
