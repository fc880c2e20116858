#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace tovlin::test {

// A callback that, once called, holds its thread until released: for checking that withdrawing
// a callback from another thread waits for a call that is still running.
class HeldCallback {
public:
    // The callback to hand over; it holds on its first call only (later calls return at once).
    std::function<void()> callback() {
        return [this, released = released_] {
            if (++calls_ > 1) return;
            entered_.set_value();
            released.wait();
            ended_ = true;
        };
    }

    void waitUntilEntered() { entered_.get_future().wait(); }

    // Runs `withdraw` on another thread while the callback holds, releases the callback after a
    // wait long enough for a withdrawal that does not wait to have returned, and tells whether
    // the call had ended when `withdraw` returned.
    bool withdrawalWaited(const std::function<void()>& withdraw) {
        std::atomic<bool> endedAtReturn{false};
        std::thread owner([&] {
            withdraw();
            endedAtReturn = ended_.load();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release_.set_value();
        owner.join();
        return endedAtReturn.load();
    }

    int calls() const { return calls_.load(); }

private:
    std::promise<void> entered_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::atomic<bool> ended_{false};
    std::atomic<int> calls_{0};
};

}  // namespace tovlin::test
