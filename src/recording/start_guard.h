// The start guard: one attempt to start a recording at a time, and a failed attempt
// remembered until the recorder clears it. Main thread only.
#pragma once

#include <QCoroTask>

#include <functional>

namespace tovlin::recording {

struct StartOutcome {
    enum class Kind { started, failed, lowSpace, notStarted };

    Kind kind = Kind::notStarted;
    bool fellBack = false;  // for started and failed: the default folder stood in

    [[nodiscard]] static StartOutcome started(bool fellBack) { return {Kind::started, fellBack}; }
    [[nodiscard]] static StartOutcome failed(bool fellBack) { return {Kind::failed, fellBack}; }
    [[nodiscard]] static StartOutcome lowSpace() { return {Kind::lowSpace, false}; }
    [[nodiscard]] static StartOutcome notStarted() { return {Kind::notStarted, false}; }
    friend bool operator==(const StartOutcome&, const StartOutcome&) = default;
};

class Starter {
public:
    bool starting = false;  // an attempt is under way (the caller sets it before `run`)
    bool failed = false;    // an attempt failed; no other starts until cleared

    // Awaits the start operation, latches `failed` after failed or lowSpace, clears
    // `starting`, then hands the outcome to `completion`. An operation that throws (when
    // called or while awaited) counts as failed(false), with a log line.
    QCoro::Task<> run(std::function<QCoro::Task<StartOutcome>()> operation,
                      std::function<void(StartOutcome)> completion);
};

}  // namespace tovlin::recording
