/*
 * Hands out one list object per place and sweeps out those a round did not ask for: beginRound
 * empties the used set, list adds each place to it, and endRound removes the lists under its
 * prefix that are not in it.
 */
#include "ui/list_pool.h"

namespace tovlin::ui {

KeyedListModel* ListPool::list(const QString& place, const QStringList& roles) {
    m_used.insert(place);
    auto it = m_lists.find(place);
    if (it != m_lists.end()) return *it;
    // The roles matter only here: a later call for the same place gets the existing list, whatever
    // roles it passes.
    auto* made = new KeyedListModel(roles, m_owner);
    m_lists.insert(place, made);
    return made;
}

void ListPool::beginRound() { m_used.clear(); }

void ListPool::endRound(const QString& prefix) {
    for (auto it = m_lists.begin(); it != m_lists.end();) {
        if (it.key().startsWith(prefix) && !m_used.contains(it.key())) {
            (*it)->deleteLater();
            it = m_lists.erase(it);
        } else {
            ++it;
        }
    }
}

void ListPool::drop(const QString& prefix) {
    for (auto it = m_lists.begin(); it != m_lists.end();) {
        if (it.key().startsWith(prefix)) {
            (*it)->deleteLater();
            it = m_lists.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tovlin::ui
