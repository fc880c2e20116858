/*
 * Turns a new list of rows into the smallest practical set of model signals, so that views keep
 * the delegates of rows that stay. setRows makes the keys unique, then removes, moves, updates and
 * inserts in that order, each step relying on the one before. Rows are matched by key alone, and
 * every structural change to m_rows sits between its begin and end calls, as Qt's item views
 * require.
 */
#include "ui/keyed_list_model.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace tovlin::ui {

namespace {

// Roles are numbered in the order of m_roles, with the key one past them: three roles take 257 to
// 259 and the key 260.
constexpr int firstRole = Qt::UserRole + 1;

// Marks the members of the longest strictly increasing run of `values` (patience sorting).
std::vector<bool> longestIncreasingRun(const std::vector<qsizetype>& values) {
    // For the values 2, 0, 1, 3 the members 0, 1 and 3 are marked, so the row at position 2 is the
    // one left to move.
    std::vector<qsizetype> tails;  // index into values of the smallest tail of each length
    std::vector<qsizetype> before(values.size(), -1);
    for (qsizetype i = 0; i < static_cast<qsizetype>(values.size()); ++i) {
        // The tails hold indices, so the comparison looks up their values, which rise along the
        // list and allow the binary search. lower_bound lets an equal value replace a tail instead
        // of extending the run.
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[static_cast<std::size_t>(i)],
                                         [&](qsizetype t, qsizetype v) { return values[static_cast<std::size_t>(t)] < v; });
        if (at != tails.begin()) before[static_cast<std::size_t>(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(values.size(), false);
    // The links in `before` lead backwards from the end of the longest run, whose length is that
    // of `tails`.
    for (qsizetype i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[static_cast<std::size_t>(i)])
        kept[static_cast<std::size_t>(i)] = true;
    return kept;
}

}  // namespace

KeyedListModel::KeyedListModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles)) {}

QStringList KeyedListModel::keys() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_rows.size()));
    for (const Row& row : m_rows) out.push_back(row.key);
    return out;
}

qsizetype KeyedListModel::position(const QString& key) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].key == key) return static_cast<qsizetype>(i);
    return -1;
}

int KeyedListModel::indexOf(const QString& key) const { return static_cast<int>(position(key)); }

QVariantMap KeyedListModel::get(int index) const {
    QVariantMap out;
    if (index < 0 || index >= count()) return out;
    const Row& row = m_rows[static_cast<std::size_t>(index)];
    for (qsizetype r = 0; r < m_roles.size() && r < row.values.size(); ++r) out.insert(m_roles[r], row.values[r]);
    // Inserted last, so the row's key wins over a role that is itself named "key".
    out.insert(QStringLiteral("key"), row.key);
    return out;
}

// The list is flat: a valid parent is a row, and rows have no children.
int KeyedListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const int at = role - firstRole;
    // Tested before the bounds check, since the key's number lies past the roles and has no slot
    // in `values`.
    if (at == m_roles.size()) return row.key;
    if (at < 0 || at >= row.values.size()) return {};
    return row.values[at];
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (qsizetype r = 0; r < m_roles.size(); ++r) names.insert(firstRole + static_cast<int>(r), m_roles[r].toUtf8());
    names.insert(firstRole + static_cast<int>(m_roles.size()), QByteArrayLiteral("key"));
    return names;
}

void KeyedListModel::setRows(std::vector<Row> rows) {
    // A repeated key gets its occurrence number, so no row is lost.
    QHash<QString, qsizetype> wanted;
    QHash<QString, int> seen;
    for (Row& row : rows) {
        // Three rows keyed "a" become "a", "a#1" and "a#2". The numbers follow list order, so
        // swapping two such rows shows as changed values, not as a move.
        const int n = seen[row.key]++;
        if (n > 0) row.key += QStringLiteral("#") + QString::number(n);
        wanted.insert(row.key, 0);
    }
    const int before = count();
    // The values are updated before insertNew, which moves the new rows out of `rows`. Inserting
    // in turn needs the remaining rows to be in their final order.
    removeMissing(wanted);
    moveToOrder(rows);
    updateValues(rows);
    insertNew(rows);
    // Swapping one row for another leaves the count equal and emits no countChanged.
    if (count() != before) Q_EMIT countChanged();
}

void KeyedListModel::removeMissing(const QHash<QString, qsizetype>& wanted) {
    // From the back, one signal per run of neighbouring rows.
    qsizetype i = static_cast<qsizetype>(m_rows.size()) - 1;
    while (i >= 0) {
        if (wanted.contains(m_rows[static_cast<std::size_t>(i)].key)) {
            --i;
            continue;
        }
        // Widens the run to the front: with a, b, c, d and only a and d wanted, rows 1 to 2 go in
        // one signal. Working from the back keeps the lower indices valid.
        qsizetype first = i;
        while (first > 0 && !wanted.contains(m_rows[static_cast<std::size_t>(first - 1)].key)) --first;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(i));
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + i + 1);
        endRemoveRows();
        i = first - 1;
    }
}

void KeyedListModel::moveToOrder(const std::vector<Row>& rows) {
    // The rows that stay, in their new order, with their present positions.
    QHash<QString, qsizetype> now;
    for (std::size_t i = 0; i < m_rows.size(); ++i) now.insert(m_rows[i].key, static_cast<qsizetype>(i));
    std::vector<QString> order;
    std::vector<qsizetype> present;
    for (const Row& row : rows) {
        const qsizetype at = now.value(row.key, -1);
        if (at < 0) continue;
        order.push_back(row.key);
        present.push_back(at);
    }
    // The longest run already in order stays put; every other row moves once, to just after
    // the row it follows in the new order.
    const std::vector<bool> kept = longestIncreasingRun(present);
    for (std::size_t j = 0; j < order.size(); ++j) {
        if (kept[j]) continue;
        // Looked up afresh because each move shifts other rows.
        const qsizetype from = position(order[j]);
        qsizetype to = 0;
        if (j > 0) {
            const qsizetype after = position(order[j - 1]);
            // Taking a row out from above its predecessor shifts that predecessor up by one, so
            // its old index is the place just after it. To turn c, a, b into a, b, c, the row c
            // goes from 0 to 2.
            to = from < after ? after : after + 1;
        }
        moveRow(from, to);
    }
}

void KeyedListModel::moveRow(qsizetype from, qsizetype to) {
    if (from == to) return;
    // beginMoveRows counts the destination before the row is taken out, so a move down names one
    // place further: from 0 to 2 is announced as 3.
    const int destination = static_cast<int>(to > from ? to + 1 : to);
    beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, destination);
    Row row = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(row));
    endMoveRows();
}

void KeyedListModel::updateValues(const std::vector<Row>& rows) {
    QHash<QString, qsizetype> now;
    for (std::size_t i = 0; i < m_rows.size(); ++i) now.insert(m_rows[i].key, static_cast<qsizetype>(i));
    for (const Row& row : rows) {
        const qsizetype at = now.value(row.key, -1);
        if (at < 0) continue;
        Row& mine = m_rows[static_cast<std::size_t>(at)];
        if (mine.values == row.values) continue;
        QList<int> changed;
        // Lists of different lengths are compared to the longer one, a missing value counting as
        // an invalid variant.
        const qsizetype n = std::max(mine.values.size(), row.values.size());
        for (qsizetype r = 0; r < n; ++r) {
            const QVariant old = r < mine.values.size() ? mine.values[r] : QVariant();
            const QVariant now = r < row.values.size() ? row.values[r] : QVariant();
            if (old != now) changed.push_back(firstRole + static_cast<int>(r));
        }
        // Stored before the signal, because views read the new values while handling it.
        mine.values = row.values;
        const QModelIndex index = createIndex(static_cast<int>(at), 0);
        Q_EMIT dataChanged(index, index, changed);
    }
}

void KeyedListModel::insertNew(std::vector<Row>& rows) {
    // The rows that stayed are in order now; each new row goes in at its final place, and
    // neighbouring new rows go in with one signal.
    QSet<QString> present;
    for (const Row& row : m_rows) present.insert(row.key);
    std::size_t i = 0;
    while (i < rows.size()) {
        // Up to i both lists hold the same keys, so a match needs no work.
        if (i < m_rows.size() && m_rows[i].key == rows[i].key) {
            ++i;
            continue;
        }
        // The run of new rows ends at the next row that stayed. With a, d present and a, b, c, d
        // wanted, i is 1 and end is 3, so b and c go in as rows 1 to 2 and d then matches at 3.
        std::size_t end = i;
        while (end < rows.size() && !present.contains(rows[end].key)) ++end;
        if (end == i) {  // cannot happen once the order is right; keep the list whole anyway
            ++i;
            continue;
        }
        beginInsertRows({}, static_cast<int>(i), static_cast<int>(end - 1));
        m_rows.insert(m_rows.begin() + static_cast<qsizetype>(i), std::make_move_iterator(rows.begin() + static_cast<qsizetype>(i)),
                      std::make_move_iterator(rows.begin() + static_cast<qsizetype>(end)));
        endInsertRows();
        i = end;
    }
}

}  // namespace tovlin::ui
