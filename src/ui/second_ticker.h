// A redraw once per whole second counted from a start date: each tick shows the latest tick
// date not after the present, on an injected clock, until a last date worth showing.
#pragma once

#include "foundation/clock.h"
#include "foundation/date.h"

#include <functional>
#include <optional>

namespace tovlin::ui {

class SecondTicker {
public:
    using Now = std::function<Date()>;
    using Show = std::function<void(Date)>;

    SecondTicker(Clock& clock, Now now, Show show);
    ~SecondTicker();
    SecondTicker(const SecondTicker&) = delete;
    SecondTicker& operator=(const SecondTicker&) = delete;

    // Shows the present tick of `from` + k seconds at once, then each later one; none after
    // `last`. Replaces a running count.
    void start(Date from, std::optional<Date> last = std::nullopt);
    void stop();
    [[nodiscard]] bool running() const { return m_timer != 0; }

private:
    void tick(Date due);
    void arm(Date next);

    Clock& m_clock;
    Now m_now;
    Show m_show;
    Date m_from;
    std::optional<Date> m_last;
    Clock::TimerId m_timer = 0;
};

}  // namespace tovlin::ui
