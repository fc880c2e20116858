// The keyed lists of the host, one per place in the tree: the same place keeps the same list
// object from one update to the next, and a list whose place is gone is deleted after the
// update that no longer made it.
#pragma once

#include "ui/keyed_list_model.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tovlin::ui {

class ListPool {
public:
    explicit ListPool(QObject* owner) : m_owner(owner) {}
    ListPool(const ListPool&) = delete;
    ListPool& operator=(const ListPool&) = delete;

    // The list at `place` (made with `roles` the first time); marked as used in this round.
    KeyedListModel* list(const QString& place, const QStringList& roles);

    // Every list under `prefix` that the round did not use is deleted (later, on the event loop).
    void beginRound();
    void endRound(const QString& prefix);
    // Every list under `prefix` is deleted (later, on the event loop).
    void drop(const QString& prefix);

    [[nodiscard]] qsizetype size() const { return m_lists.size(); }

private:
    QObject* m_owner;
    QHash<QString, KeyedListModel*> m_lists;
    QSet<QString> m_used;
};

}  // namespace tovlin::ui
