// Runs an asynchronous operation on every item, at most `limit` at a time, and gives the
// results in completion order. Cancelling the token stops new starts; the running ones are
// still awaited and their results returned.
#pragma once

#include "foundation/task.h"

#include <deque>
#include <type_traits>
#include <vector>

namespace tovlin {
namespace detail {

template <class R>
struct Finished {
    std::deque<R> results;
    std::coroutine_handle<> waiter;

    void push(R r) {
        results.push_back(std::move(r));
        if (auto h = std::exchange(waiter, nullptr)) resumeLater(h);
    }

    struct Awaiter {
        Finished& f;
        bool await_ready() const noexcept { return !f.results.empty(); }
        void await_suspend(std::coroutine_handle<> h) { f.waiter = h; }
        R await_resume() {
            R r = std::move(f.results.front());
            f.results.pop_front();
            return r;
        }
    };
    Awaiter next() { return Awaiter{*this}; }
};

template <class R, class Op, class Item>
QCoro::Task<> runOne(std::shared_ptr<Finished<R>> finished, Op* op, Item item) {
    R r = co_await (*op)(std::move(item));
    finished->push(std::move(r));
}

}  // namespace detail

template <class Item, class Op,
          class R = typename std::invoke_result_t<Op&, Item>::value_type>
QCoro::Task<std::vector<R>> concurrentMap(std::vector<Item> items, int limit, Op op,
                                          CancelToken token = {}) {
    std::vector<R> results;
    if (items.empty()) co_return results;
    const std::size_t bound = limit < 1 ? 1 : static_cast<std::size_t>(limit);
    auto finished = std::make_shared<detail::Finished<R>>();
    std::size_t running = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (token.isCancelled()) break;
        if (running == bound) {
            results.push_back(co_await finished->next());
            --running;
            if (token.isCancelled()) break;
        }
        ++running;
        detail::runOne<R>(finished, &op, std::move(items[i]));
    }
    while (running > 0) {
        results.push_back(co_await finished->next());
        --running;
    }
    co_return results;
}

}  // namespace tovlin
