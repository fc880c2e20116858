// One load that follows a key: a new key cancels the last task and starts one for the new key
// (unless the data for it is already held); the same key again does nothing, so a load that
// failed is not repeated while its key stays.
#pragma once

#include "foundation/task.h"

#include <optional>
#include <utility>

namespace tovlin::model {

template <class Key>
class KeyedLoad {
public:
    // `start(key)` gives the task to keep. True when the key changed.
    template <class Start>
    bool update(const std::optional<Key>& key, bool held, Start&& start) {
        if (key == m_key) return false;
        m_key = key;
        m_task.cancel();
        m_task = TaskHandle();
        if (key && !held) m_task = std::forward<Start>(start)(*key);
        return true;
    }

    [[nodiscard]] const std::optional<Key>& key() const { return m_key; }
    [[nodiscard]] const TaskHandle& task() const { return m_task; }

private:
    std::optional<Key> m_key;
    TaskHandle m_task;
};

}  // namespace tovlin::model
