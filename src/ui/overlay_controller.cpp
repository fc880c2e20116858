/*
 * Decides whether the overlay window is shown, from the model's situation, the window in front,
 * the Tab key and a timed peek. Updates, refreshes, Tab changes and the end of a peek all lead to
 * `decide`, which works everything out again and calls the platform's show or hide only when the
 * window's state must change. The order of its steps matters, since the mode, layout and polling
 * steps reset state that the final choice reads. Changed card frames skip the decision and only
 * move a window already shown.
 */
#include "ui/overlay_controller.h"

namespace tovlin::ui {

using settings::InGameMode;

OverlayController::OverlayController(OverlayPlatform& platform, Clock& clock) : m_platform(platform), m_clock(clock) {}

// Both timer callbacks hold `this`, so neither may outlive the controller.
OverlayController::~OverlayController() {
    if (m_poll) m_clock.cancel(m_poll);
    if (m_peek) m_clock.cancel(m_peek);
    if (m_layoutKey) m_platform.setHotKey(false);
}

void OverlayController::update(const OverlaySituation& situation) {
    m_situation = situation;
    decide();
}

void OverlayController::refresh() { decide(); }

void OverlayController::hotKeyPressed() {
    if (toggleLayout) toggleLayout();
}

void OverlayController::cardsChanged(std::optional<overlay::Rect> cards) {
    m_cards = cards && !cards->null ? cards : std::nullopt;
    if (m_platform.shown()) m_platform.place(frames());
}

overlay::WindowFrames OverlayController::frames() {
    // The layout mode gets the whole screen, so cards can be dragged beyond their present union.
    // This reads `m_lastLayout`, which `decide` must set before it shows the window.
    const std::optional<overlay::Rect> cards = m_lastLayout ? std::nullopt : m_cards;
    const overlay::Rect screen =
        overlay::overlayScreen(m_platform.screens(), m_platform.primaryScreen(), m_platform.gameWindow());
    return overlay::windowFrames(cards, screen.null ? overlay::Rect{} : screen);
}

void OverlayController::decide() {
    const OverlaySituation& s = m_situation;
    const bool keyed = s.mode == InGameMode::hold || s.mode == InGameMode::toggle;

    // The hot key: wanted in a game unless off or previewing; a refused grab is not retried
    // until the wanted state changes.
    const bool wanted = s.inGame && s.mode != InGameMode::off && !s.previewing;
    if (m_layoutKey != wanted) {
        m_layoutKey = wanted;
        if (!m_platform.setHotKey(wanted)) m_platform.log(QStringLiteral("Ctrl+Alt+L is held by another app"));
    }

    if (!m_lastMode || *m_lastMode != s.mode) {
        // Stopping the poll clears `m_held` and `m_toggled`, so a Tab state from the old mode does
        // not carry over; polling resumes below if still wanted.
        if (m_poll) setPolling(false);
        m_lastMode = s.mode;
    }

    if (s.layout != m_lastLayout) {
        // The window takes input flags only while hidden, so a layout change hides it first and
        // the end of this function shows it again.
        if (m_platform.shown()) m_platform.hide();
        m_lastLayout = s.layout;
    }

    if (!s.inGame) {
        m_lastUnspent = 0;
        stopPeek();
    } else if (s.unspent) {
        // Only a rise starts a peek: 0 to 1 does, 1 to 1 does not, and a fall to 0 lets the next
        // point count again.
        if (m_lastUnspent < *s.unspent && keyed) peek();
        m_lastUnspent = *s.unspent;
    }

    // While a preview runs, the test is inverted so that the overlay shows over any window.
    const bool front = m_platform.gameInFront();
    const bool away = s.previewing ? front : !front;

    setPolling(s.inGame && !away && keyed && !s.layout);

    bool show = s.layout;
    if (!show && s.inGame && !away && s.hasBuild) {
        show = s.mode == InGameMode::always || (s.mode == InGameMode::hold && (m_held || m_peeking)) ||
               (s.mode == InGameMode::toggle && (m_toggled || m_peeking));
    }
    if (!show) {
        if (m_platform.shown()) m_platform.hide();
        return;
    }
    if (m_platform.shown()) return;
    m_platform.show(frames(), s.layout);
}

void OverlayController::setPolling(bool on) {
    if (on && !m_poll) {
        // A Tab already down when polling starts is taken as known and does not count as a press.
        m_lastTab = m_platform.keys().tab;
        schedulePoll();
    } else if (!on && m_poll) {
        m_clock.cancel(m_poll);
        m_poll = 0;
        m_held = false;
        m_toggled = false;
    }
}

void OverlayController::schedulePoll() {
    m_poll = m_clock.schedule(pollEvery, [this] { pollPass(); });
}

bool OverlayController::pressed(const OverlayKeys& keys) { return keys.tab && !keys.alt && !keys.super; }

void OverlayController::pollPass() {
    // Scheduled first so that `decide` can cancel it; scheduled last, it would restart a poll that
    // `decide` had just stopped.
    schedulePoll();
    const OverlayKeys keys = m_platform.keys();
    if (keys.tab == m_lastTab) return;
    m_lastTab = keys.tab;
    // Tab with Alt or Super is window switching and never counts.
    const bool down = pressed(keys);
    if (m_situation.mode == InGameMode::hold)
        m_held = down;
    else if (down)
        m_toggled = !m_toggled;
    decide();
}

void OverlayController::peek() {
    if (m_peek) m_clock.cancel(m_peek);
    m_peeking = true;
    m_peek = m_clock.schedule(peekFor, [this] {
        // The timer has fired, so its id is dropped before `decide` can try to cancel it.
        m_peek = 0;
        m_peeking = false;
        decide();
    });
}

void OverlayController::stopPeek() {
    if (m_peek) m_clock.cancel(m_peek);
    m_peek = 0;
    m_peeking = false;
}

}  // namespace tovlin::ui
