/*
 * Copies of a token share one state, so cancelling through one copy is seen by the others.
 */
#include "foundation/cancel.h"

namespace tovlin {

CancelToken::CancelToken() : m_state(std::make_shared<State>()) {}

void CancelToken::cancel() {
    if (m_state->cancelled.exchange(true)) return;
    // Moved out before the loop, so a callback that adds or removes callbacks does not change the
    // map being walked.
    auto callbacks = std::move(m_state->callbacks);
    m_state->callbacks.clear();
    auto keep = m_state;  // a callback may drop the last other reference
    for (auto& [id, callback] : callbacks) callback();
}

std::uint64_t CancelToken::onCancel(std::function<void()> callback) {
    if (isCancelled()) {
        callback();
        return 0;
    }
    const auto id = m_state->nextId++;
    m_state->callbacks.emplace(id, std::move(callback));
    return id;
}

void CancelToken::removeCallback(std::uint64_t id) { m_state->callbacks.erase(id); }

}  // namespace tovlin
