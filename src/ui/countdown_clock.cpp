/*
 * Turns the model's deadline and queue start into the counts and texts on show. A change of the
 * model runs follow, which compares what it reads with the copies kept here and restarts the
 * ticker concerned. Ticks land in showDeadline or showQueue, which store the new count and signal
 * only when something on show differs. Hiding stops both tickers after one last draw.
 */
#include "ui/countdown_clock.h"

#include "foundation/l10n.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "ui/clock_texts.h"

namespace tovlin::ui {

CountdownClock::CountdownClock(model::TovlinModel& model, Clock& clock, std::function<Date()> now, QObject* parent)
    : QObject(parent),
      m_model(model),
      m_now(now ? std::move(now) : model.functions.now),
      m_deadlineTicker(clock, m_now, [this](Date d) { showDeadline(d); }),
      m_queueTicker(clock, m_now, [this](Date d) { showQueue(d); }) {
    m_hub = QObject::connect(&m_model.changeHub(), &ChangeHub::changed, this, [this] { follow(); });
    follow();
}

// Cuts the hub off while the members still exist; QObject's own disconnect would come after they
// are destroyed.
CountdownClock::~CountdownClock() { QObject::disconnect(m_hub); }

void CountdownClock::setShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    restartDeadline();
    restartQueue();
    Q_EMIT shownChanged();
}

void CountdownClock::follow() {
    const model::Match& match = m_model.current();
    const std::optional<Date> deadline = match.deadline.get();
    std::optional<double> total;
    if (const auto& session = match.session.get()) total = phaseTotal(*session);
    if (deadline != m_deadline || total != m_total) {
        const bool newDeadline = deadline != m_deadline;
        m_deadline = deadline;
        m_total = total;
        // An unchanged deadline keeps its start and spoken values, so a change of the total alone
        // refills the ring without resizing the clock.
        const std::int64_t start = !newDeadline ? m_start
                                   : deadline   ? ui::secondsLeft(*deadline, alignedStart(*deadline, m_now()))
                                                : 0;
        const std::int64_t spoken = !newDeadline ? m_spoken : deadline ? ui::secondsLeft(*deadline, m_now()) : 0;
        const bool startMoved = start != m_start || spoken != m_spoken;
        m_start = start;
        m_spoken = spoken;
        restartDeadline();
        // showDeadline compares just the count, the fill and the presence, so a moved start or
        // spoken value needs a signal of its own.
        if (startMoved) Q_EMIT deadlineChanged();
    }
    const bool queueing = m_model.gameflow().phase() == model::phases::matchmaking;
    const Date since = m_model.gameflow().phaseSince();
    if (queueing != m_queueing || since != m_since) {
        m_queueing = queueing;
        m_since = since;
        restartQueue();
    }
    // The queue text is the one text here that depends on the language, so a switch signals the
    // queue alone.
    const Lang lang = m_model.settings().lang();
    if (lang != m_lang) {
        m_lang = lang;
        Q_EMIT queueChanged();
    }
}

void CountdownClock::restartDeadline() {
    // Stopped first on every path, so no tick for the old deadline can follow the new one.
    m_deadlineTicker.stop();
    if (!m_deadline) {
        showDeadline(m_now());
        return;
    }
    // The aligned start is the latest tick date not after now: hidden, it is drawn once.
    const Date start = alignedStart(*m_deadline, m_now());
    if (!m_shown) {
        showDeadline(start);
        return;
    }
    // The last tick worth showing is the one that reads 0.
    m_deadlineTicker.start(start, Date{m_deadline->sinceReference - 1.0});
}

void CountdownClock::restartQueue() {
    m_queueTicker.stop();
    if (!m_queueing || !m_shown) {
        // With no queue this resets the count to 0; hidden, it leaves the present count standing.
        showQueue(m_now());
        return;
    }
    m_queueTicker.start(m_since);
}

void CountdownClock::showDeadline(Date shown) {
    const std::int64_t left = m_deadline ? ui::secondsLeft(*m_deadline, shown) : 0;
    const std::optional<double> fill = m_deadline ? ui::ringFill(left, m_total) : std::nullopt;
    const bool has = m_deadline.has_value();
    if (left == m_left && fill == m_fill && has == m_announcedDeadline) return;
    m_left = left;
    m_fill = fill;
    m_announcedDeadline = has;
    Q_EMIT deadlineChanged();
}

void CountdownClock::showQueue(Date shown) {
    const std::int64_t queued = m_queueing ? secondsSince(m_since, shown) : 0;
    // The queueing flag is compared too: a queue entered this very second still counts 0, yet the
    // views must learn of it.
    if (queued == m_queued && m_queueing == m_announcedQueueing) return;
    m_queued = queued;
    m_announcedQueueing = m_queueing;
    Q_EMIT queueChanged();
}

QString CountdownClock::deadlineText() const { return clockText(m_left); }

QString CountdownClock::spokenText() const { return clockText(m_spoken); }

QString CountdownClock::queueText() const {
    return L10n::text(L10n::Key::inQueue, m_model.settings().lang()) + QStringLiteral(" · ") + clockText(m_queued);
}

int CountdownClock::ringNumberSize(double ringSize) { return ringNumberPointSize(ringSize); }

}  // namespace tovlin::ui
