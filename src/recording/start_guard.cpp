/*
 * Runs one start attempt to its outcome and settles the guard's flags before reporting it.
 */
#include "recording/start_guard.h"

#include "foundation/log.h"

#include <exception>
#include <string>

namespace tovlin::recording {

QCoro::Task<> Starter::run(std::function<QCoro::Task<StartOutcome>()> operation,
                           std::function<void(StartOutcome)> completion) {
    // A start operation that throws is a failed attempt like any other.
    StartOutcome outcome = StartOutcome::failed(false);
    try {
        // The call itself sits inside the try, since the function may throw before it returns a
        // task.
        auto attempt = operation();
        outcome = co_await std::move(attempt);
    } catch (const std::exception& e) {
        log(std::string("recording: the start failed: ") + e.what());
    } catch (...) {
        log("recording: the start failed");
    }
    // An outcome of notStarted does not latch, so a later attempt stays possible.
    if (outcome.kind == StartOutcome::Kind::failed || outcome.kind == StartOutcome::Kind::lowSpace) failed = true;
    starting = false;
    completion(outcome);
}

}  // namespace tovlin::recording
