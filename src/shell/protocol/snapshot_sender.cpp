#include "shell/protocol/snapshot_sender.h"

#include <algorithm>
#include <utility>

namespace tovlin::shell {

SnapshotSender::SnapshotSender(Clock& clock, ChangeHub& hub, Build build, Send send, SenderTiming timing,
                               Duties duties, QObject* parent)
    : QObject(parent),
      m_clock(clock),
      m_hub(hub),
      m_build(std::move(build)),
      m_send(std::move(send)),
      m_timing(timing),
      m_duties(std::move(duties)) {
    m_hubConnection = QObject::connect(&hub, &ChangeHub::changed, this, [this] { wake(); });
}

SnapshotSender::SnapshotSender(Clock& clock, ChangeHub& hub, Build build, Hand hand, SenderTiming timing,
                               Duties duties, QObject* parent)
    : SnapshotSender(clock, hub, std::move(build), Send{}, timing, std::move(duties), parent) {
    m_hand = std::move(hand);
}

SnapshotSender::~SnapshotSender() {
    stop();
    QObject::disconnect(m_hubConnection);
}

void SnapshotSender::start() {
    if (m_state != State::stopped) return;
    round();
}

void SnapshotSender::stop() {
    cancelTimer();
    m_soon = false;
    m_state = State::stopped;
}

void SnapshotSender::cancelTimer() {
    if (m_timer) m_clock.cancel(*m_timer);
    m_timer.reset();
}

void SnapshotSender::round() {
    m_timer.reset();
    m_soon = false;
    m_roundStart = m_clock.now();
    ++m_rounds;
    if (m_duties.beforeBuild) m_duties.beforeBuild();
    view::ViewState state = m_build();
    if (m_duties.afterBuild) m_duties.afterBuild(state);
    if (m_duties.media && m_duties.sendMedia) {
        MediaLine media = m_duties.media();
        if (media != m_lastMedia) {
            m_duties.sendMedia(mediaLineText(media));
            m_lastMedia = std::move(media);
        }
    }
    if (m_hand) {
        if (!m_lastHanded || !(*m_lastHanded == state)) {
            ++m_handedOut;
            m_hand(state);
            m_lastHanded = state;
        }
    } else {
        ++m_encoded;
        if (auto line = m_filter.next(state)) {
            ++m_handedOut;
            m_send(std::move(*line));
        }
    }
    if (m_duties.afterSnapshot) m_duties.afterSnapshot(state);
    // A change made by the round itself (or by what it sent) arrives as a wake-up later and
    // is answered by the next round, no sooner than the interval.
    Clock::Duration wait = m_timing.longestWait;
    if (m_duties.nextDue) wait = std::min(wait, m_duties.nextDue());
    wait = std::max(wait, m_timing.interval);
    m_state = State::waiting;
    m_timer = m_clock.schedule(wait, [this] {
        m_timer.reset();
        pace();
    });
}

void SnapshotSender::soon() {
    if (m_state == State::stopped) return;
    // A change on its way: the round goes with its signal, so that it reads that change.
    if (m_hub.isPending()) {
        m_soon = true;
        return;
    }
    cancelTimer();
    m_state = State::pacing;
    m_timer = m_clock.schedule(Clock::Duration{0}, [this] {
        m_timer.reset();
        round();
    });
}

void SnapshotSender::wake() {
    if (m_soon && m_state != State::stopped) {
        cancelTimer();
        round();
        return;
    }
    if (m_state != State::waiting) return;  // pacing: the next round reads the change anyway
    cancelTimer();
    pace();
}

void SnapshotSender::pace() {
    m_state = State::pacing;
    const auto due = m_roundStart + m_timing.interval;
    const auto now = m_clock.now();
    if (due <= now) {
        // The interval is over: the round runs now, not a loop turn later.
        round();
        return;
    }
    const auto delay = std::chrono::duration_cast<Clock::Duration>(due - now);
    m_timer = m_clock.schedule(delay, [this] {
        m_timer.reset();
        round();
    });
}

}  // namespace tovlin::shell
