// The preview's in-process request source: every League client and Live Client Data request of
// a preview run is answered from a fixed table, and every write is refused.
#pragma once

#include "foundation/clock.h"
#include "foundation/http_transport.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tovlin::app::preview {

// Request path (percent-encoded, no query) to the body the real client would give.
using Answers = std::map<QString, QString>;
// The same table as the UTF-8 bytes the replies carry.
using AnswerBodies = std::map<QString, QByteArray>;

// A request the preview does not answer. For the OP.GG fake `method` may be a JSON-RPC method
// and `path` a tool name.
class Refused : public std::runtime_error {
public:
    Refused(QString method, QString path);

    [[nodiscard]] const QString& method() const { return m_method; }
    [[nodiscard]] const QString& path() const { return m_path; }
    // "Preview: <method> <path> refused, nothing is written"
    [[nodiscard]] QString description() const { return QString::fromUtf8(what()); }

    friend bool operator==(const Refused& a, const Refused& b) {
        return a.m_method == b.m_method && a.m_path == b.m_path;
    }

private:
    QString m_method;
    QString m_path;
};

// The ready check of the scene "ready-check": after the delay it reports a found match and
// takes the accept. Only `accepted` changes, and never back.
class ReadyCheckFake {
public:
    static constexpr Clock::Duration delay{8000};

    [[nodiscard]] bool accepted() const { return m_accepted.load(); }
    void accept() { m_accepted.store(true); }

    // The ready-check body, written exactly so.
    [[nodiscard]] QByteArray body() const;

private:
    std::atomic<bool> m_accepted{false};
};

// How the fake answers a write (the armed ready check's accept included): after `pause` and
// while held, the write waits (real time); then the accept is taken and anything else refused.
// `refuseAccept` refuses the accept too. Shared by every copy of the source.
class WriteGate {
public:
    explicit WriteGate(std::chrono::milliseconds pause = std::chrono::milliseconds(0)) : m_pause(pause) {}

    [[nodiscard]] std::chrono::milliseconds pause() const { return m_pause; }
    [[nodiscard]] bool held() const { return m_held.load(); }
    void hold() { m_held.store(true); }
    void release() { m_held.store(false); }
    [[nodiscard]] bool refusesAccept() const { return m_refuseAccept.load(); }
    void refuseAccept() { m_refuseAccept.store(true); }
    // The writes that are waiting now.
    [[nodiscard]] int waiting() const { return m_waiting.load(); }

    // Waits until the write may be answered.
    QCoro::Task<> pass();

private:
    std::chrono::milliseconds m_pause;
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_refuseAccept{false};
    std::atomic<int> m_waiting{0};
};

// One reply of the fake: the body's UTF-8 bytes with `status`, or 404 and nothing without a
// body. No header fields.
[[nodiscard]] http::Reply reply(const std::optional<QString>& body, int status);

// Immutable; copies share the table and the ready check.
class Source {
public:
    // `opened` on `clock` starts the ready check's delay; `check` only in "ready-check";
    // `gate` delays the writes (none: answered at once).
    Source(const Answers& answers, std::shared_ptr<ReadyCheckFake> check, Clock& clock, Clock::TimePoint opened,
           std::shared_ptr<WriteGate> gate = {});

    // The transport: GET answers from the table (404 when it lacks the path), the armed ready
    // check takes its three requests, anything else throws Refused. Never the network.
    [[nodiscard]] QCoro::Task<http::Reply> answer(http::Request request) const;
    // `answer` as a transport for the League client and the Live Client Data client alike.
    [[nodiscard]] http::Transport transport() const;

    // The bodies, held as UTF-8; texts that shared one copy share one body.
    [[nodiscard]] const AnswerBodies& bodies() const { return *m_bodies; }
    [[nodiscard]] const std::shared_ptr<ReadyCheckFake>& check() const { return m_check; }
    [[nodiscard]] const std::shared_ptr<WriteGate>& gate() const { return m_gate; }
    [[nodiscard]] bool armed() const;

    // The request's path as the table keys it: percent-encoded, without query or fragment;
    // "/" for a request without URL.
    [[nodiscard]] static QString pathOf(const QUrl& url);

private:
    [[nodiscard]] http::Reply answerNow(const http::Request& request) const;

    std::shared_ptr<const AnswerBodies> m_bodies;
    std::shared_ptr<ReadyCheckFake> m_check;
    std::shared_ptr<WriteGate> m_gate;
    Clock* m_clock;
    Clock::TimePoint m_opened;
};

}  // namespace tovlin::app::preview
