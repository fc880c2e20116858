#include "recording/start_guard.h"

namespace tovlin::recording {

QCoro::Task<> Starter::run(std::function<QCoro::Task<StartOutcome>()> operation,
                           std::function<void(StartOutcome)> completion) {
    const StartOutcome outcome = co_await operation();
    if (outcome.kind == StartOutcome::Kind::failed || outcome.kind == StartOutcome::Kind::lowSpace) failed = true;
    starting = false;
    completion(outcome);
}

}  // namespace tovlin::recording
