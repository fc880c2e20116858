// Keeps a copy of the interface state current: rounds that rebuild the whole tree and send it
// as a line only when its bytes changed, or hand it on in process only when its records
// changed; a round starts at most every interval (0.25 s),
// at least every longest wait (5 s), and soon after the model changes; only `soon` runs one
// inside the interval.
#pragma once

#include "foundation/clock.h"
#include "foundation/observed.h"
#include "shell/commands/outbound_lines.h"
#include "view/snapshot_line_filter.h"
#include "view/view_state.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::shell {

struct SenderTiming {
    Clock::Duration interval{250};
    Clock::Duration longestWait{5000};
};

class SnapshotSender : public QObject {
public:
    using Build = std::function<view::ViewState()>;
    using Send = std::function<void(std::string line)>;
    using Hand = std::function<void(const view::ViewState& state)>;

    // What a round does besides the snapshot; each part may be left out.
    struct Duties {
        // The time until the next timed duty; the wait is never shorter than the interval.
        std::function<Clock::Duration()> nextDue;
        // The media line: sent (through sendMedia, before the snapshot) when it differs from
        // the last one sent, starting from the empty line.
        std::function<MediaLine()> media;
        Send sendMedia;
        // Before the tree is built; after it is built (before any line); after the snapshot line.
        std::function<void()> beforeBuild;
        std::function<void(const view::ViewState&)> afterBuild;
        std::function<void(const view::ViewState&)> afterSnapshot;
    };

    SnapshotSender(Clock& clock, ChangeHub& hub, Build build, Send send, SenderTiming timing = {},
                   Duties duties = {}, QObject* parent = nullptr);
    // Hands each tree that differs from the last one handed (the first always) to `hand`,
    // compared as records: no line is made.
    SnapshotSender(Clock& clock, ChangeHub& hub, Build build, Hand hand, SenderTiming timing = {},
                   Duties duties = {}, QObject* parent = nullptr);
    ~SnapshotSender() override;

    // The first round runs at once.
    void start();
    // No round starts after this; a wait in progress ends.
    void stop();
    // A round at the next event-loop turn (with the hub's signal when a change is on its way),
    // inside the interval too; the interval then counts from it. Nothing when stopped.
    void soon();

    [[nodiscard]] bool running() const { return m_state != State::stopped; }
    [[nodiscard]] int rounds() const { return m_rounds; }
    // The trees sent or handed on, and the trees encoded as lines to compare them.
    [[nodiscard]] int handedOut() const { return m_handedOut; }
    [[nodiscard]] int encoded() const { return m_encoded; }

private:
    enum class State { stopped, waiting, pacing };
    void round();
    void wake();
    void pace();
    void cancelTimer();

    Clock& m_clock;
    ChangeHub& m_hub;
    Build m_build;
    Send m_send;
    Hand m_hand;
    SenderTiming m_timing;
    Duties m_duties;
    view::SnapshotLineFilter m_filter;
    std::optional<view::ViewState> m_lastHanded;
    MediaLine m_lastMedia;
    QMetaObject::Connection m_hubConnection;
    State m_state = State::stopped;
    Clock::TimePoint m_roundStart{};
    std::optional<Clock::TimerId> m_timer;
    // A round asked for with the hub's next signal, inside the interval too.
    bool m_soon = false;
    int m_rounds = 0;
    int m_handedOut = 0;
    int m_encoded = 0;
};

}  // namespace tovlin::shell
