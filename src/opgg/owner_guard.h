// The owner guard of OP.GG calls: a call checks after every wait that the object it runs on
// still exists; when it is gone the call ends with `OwnerGone` and touches nothing of it.
#pragma once

#include "foundation/task.h"

#include <exception>

namespace tovlin::opgg {

struct OwnerGone : std::exception {
    [[nodiscard]] const char* what() const noexcept override { return "OP.GG call outlived its owner"; }
};

// The context of one call on `owner` (never cancelled by itself).
[[nodiscard]] inline TaskContext ownerContext(QObject* owner) { return TaskContext(CancelToken(), owner); }

inline void ensureAlive(const TaskContext& context) {
    if (!context.alive()) throw OwnerGone();
}

}  // namespace tovlin::opgg
