#include "ui/second_ticker.h"

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

SecondTicker::SecondTicker(Clock& clock, Now now, Show show)
    : m_clock(clock), m_now(std::move(now)), m_show(std::move(show)) {}

SecondTicker::~SecondTicker() { stop(); }

void SecondTicker::start(Date from, std::optional<Date> last) {
    stop();
    m_from = from;
    m_last = last;
    tick(from);
}

void SecondTicker::stop() {
    if (m_timer != 0) m_clock.cancel(m_timer);
    m_timer = 0;
}

void SecondTicker::tick(Date due) {
    m_timer = 0;
    // A late timer shows the present tick, never one already past.
    const double passed = std::floor(m_now().sinceReference - m_from.sinceReference);
    const Date shown = std::max(due, Date{m_from.sinceReference + std::max(0.0, passed)});
    m_show(shown);
    const Date next{shown.sinceReference + 1.0};
    if (m_last && next > *m_last) return;
    arm(next);
}

void SecondTicker::arm(Date next) {
    const double ahead = next.sinceReference - m_now().sinceReference;
    // A microsecond of slack: dates this far from 1970 carry rounding in their last digits.
    const double ms = std::ceil(ahead * 1000.0 - 1e-3);
    const auto delay = Clock::Duration(static_cast<Clock::Duration::rep>(std::max(0.0, ms)));
    m_timer = m_clock.schedule(delay, [this, next] { tick(next); });
}

}  // namespace tovlin::ui
