// Time for waits: the system clock in the program, a clock moved by hand in tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace tovlin {

class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::steady_clock::time_point;
    using TimerId = std::uint64_t;

    virtual ~Clock() = default;

    [[nodiscard]] virtual TimePoint now() const = 0;
    // Runs `callback` on the main thread once `delay` has passed; the id cancels it.
    virtual TimerId schedule(Duration delay, std::function<void()> callback) = 0;
    virtual void cancel(TimerId id) = 0;

    // The steady system clock, timers on the Qt event loop.
    static Clock& system();

    // Expires with the clock: a wait that may outlive it (a test's clock going before the
    // tasks waiting on it) checks this before it cancels its timer.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return m_lifetime.token; }

private:
    struct Lifetime {
        std::shared_ptr<const void> token = std::make_shared<char>();
        Lifetime() = default;
        Lifetime(const Lifetime&) : Lifetime() {}  // a copy is another clock
        Lifetime& operator=(const Lifetime&) { return *this; }
    };
    Lifetime m_lifetime;
};

}  // namespace tovlin
