// Cooperative cancellation shared by a task handle and the coroutine it runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace tovlin {

class CancelToken {
public:
    CancelToken();

    // Readable from any thread; cancel and the callbacks belong to the main thread.
    [[nodiscard]] bool isCancelled() const { return m_state->cancelled.load(); }
    void cancel();

    // Runs `callback` once on cancel (at once when already cancelled); 0 in that case.
    std::uint64_t onCancel(std::function<void()> callback);
    void removeCallback(std::uint64_t id);

    friend bool operator==(const CancelToken& a, const CancelToken& b) { return a.m_state == b.m_state; }

private:
    struct State {
        std::atomic<bool> cancelled{false};
        std::uint64_t nextId = 1;
        std::map<std::uint64_t, std::function<void()>> callbacks;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace tovlin
