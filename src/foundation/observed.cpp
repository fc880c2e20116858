/*
 * Delivers change notifications in two ways: ChangeHub folds many marks into one queued signal,
 * while Listeners calls its functions directly.
 */
#include "foundation/observed.h"

#include <QMetaObject>

namespace tovlin {

void ChangeHub::markChanged() {
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a slot that marks the model again schedules another
            // turn.
            m_pending = false;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

Listeners::Id Listeners::add(std::function<void()> listener) {
    const Id id = m_nextId++;
    m_entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

// Clearing active reaches the copy that a running notify holds, since both share the entry;
// erasing alone would not.
void Listeners::remove(Id id) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if ((*it)->id == id) {
            (*it)->active = false;
            m_entries.erase(it);
            return;
        }
}

void Listeners::notify() const {
    // A copy: a listener may add or remove listeners, or drop the observed value's owner.
    const auto entries = m_entries;
    for (const auto& entry : entries)
        if (entry->active) entry->call();
}

void Connection::disconnect() {
    if (const auto listeners = m_listeners.lock()) listeners->remove(m_id);
    m_listeners.reset();
    m_id = 0;
}

bool sameText(const QString& a, const QString& b) {
    if (a == b) return true;
    if (a.isEmpty() || b.isEmpty()) return false;
    // Both sides are composed first, so "e" + U+0301 matches the precomposed letter.
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

}  // namespace tovlin
