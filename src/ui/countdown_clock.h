// The per-second clocks of the window: the countdown to the champion-select deadline (with the
// ring's fill) and the time in the queue. Reads the model's exact deadline and phase start,
// redraws once per whole second on an injected clock, and stands still while the window is
// not shown.
#pragma once

#include "foundation/clock.h"
#include "foundation/date.h"
#include "foundation/lang.h"
#include "ui/second_ticker.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class CountdownClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool hasDeadline READ hasDeadline NOTIFY deadlineChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY deadlineChanged)
    Q_PROPERTY(int startSeconds READ startSeconds NOTIFY deadlineChanged)
    Q_PROPERTY(QString deadlineText READ deadlineText NOTIFY deadlineChanged)
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY deadlineChanged)
    Q_PROPERTY(bool hasRing READ hasRing NOTIFY deadlineChanged)
    Q_PROPERTY(double ringFill READ ringFill NOTIFY deadlineChanged)
    Q_PROPERTY(bool queueing READ queueing NOTIFY queueChanged)
    Q_PROPERTY(int queueSeconds READ queueSeconds NOTIFY queueChanged)
    Q_PROPERTY(QString queueText READ queueText NOTIFY queueChanged)
public:
    // `now` is the wall clock (the model's own when none is given); `clock` times the redraws.
    CountdownClock(model::TovlinModel& model, Clock& clock, std::function<Date()> now = {}, QObject* parent = nullptr);
    ~CountdownClock() override;

    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);

    [[nodiscard]] bool hasDeadline() const { return m_deadline.has_value(); }
    // The seconds left at the shown tick; the ring's number and its spoken label.
    [[nodiscard]] int secondsLeft() const { return static_cast<int>(m_left); }
    [[nodiscard]] QString deadlineText() const;
    // The seconds left at the current deadline's aligned start: the largest value its countdown
    // shows, which sizes the clock. Taken anew for every new deadline, lower ones too.
    [[nodiscard]] int startSeconds() const { return static_cast<int>(m_start); }
    // The countdown's spoken label: the clock text of the seconds strictly left when the
    // deadline came, kept while the count falls (it does not tick).
    [[nodiscard]] QString spokenText() const;
    // Whether the countdown draws a ring (a phase longer than one second), and its fill.
    [[nodiscard]] bool hasRing() const { return m_fill.has_value(); }
    [[nodiscard]] double ringFill() const { return m_fill.value_or(0.0); }

    [[nodiscard]] bool queueing() const { return m_queueing; }
    [[nodiscard]] int queueSeconds() const { return static_cast<int>(m_queued); }
    // "In queue · 1:05" in the settings language.
    [[nodiscard]] QString queueText() const;

    // The point size of the ring's number for a ring of this diameter.
    Q_INVOKABLE static int ringNumberSize(double ringSize);

    // Reads the model again (also run on every change of the model).
    void follow();

Q_SIGNALS:
    void shownChanged();
    void deadlineChanged();
    void queueChanged();

private:
    void showDeadline(Date shown);
    void showQueue(Date shown);
    void restartDeadline();
    void restartQueue();

    model::TovlinModel& m_model;
    std::function<Date()> m_now;
    SecondTicker m_deadlineTicker;
    SecondTicker m_queueTicker;
    QMetaObject::Connection m_hub;
    bool m_shown = true;

    std::optional<Date> m_deadline;
    std::optional<double> m_total;
    std::int64_t m_left = 0;
    std::int64_t m_start = 0;
    std::int64_t m_spoken = 0;
    std::optional<double> m_fill;
    bool m_announcedDeadline = false;

    bool m_queueing = false;
    Date m_since;
    std::int64_t m_queued = 0;
    bool m_announcedQueueing = false;
    Lang m_lang = Lang::en;
};

}  // namespace tovlin::ui
