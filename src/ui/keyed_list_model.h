// A list for the views whose rows are known by a key: a new set of rows is applied as the
// fewest removes, moves and inserts that turn the old order into the new one, and a row whose
// key stays only reports the roles whose values changed, so delegates and scroll positions
// stay where they are.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the host")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Row {
        QString key;
        QVariantList values;  // one per role, in role order
        bool operator==(const Row&) const = default;
    };

    // The role names are fixed for the model's life; "key" is added as the last role.
    explicit KeyedListModel(QStringList roles, QObject* parent = nullptr);

    // Makes the rows `rows`; a repeated key is told apart by its occurrence number.
    void setRows(std::vector<Row> rows);

    [[nodiscard]] int count() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }
    [[nodiscard]] QStringList keys() const;

    // The row at `index` as a map of role name to value; empty outside the list.
    Q_INVOKABLE QVariantMap get(int index) const;
    // The row of `key`, or -1.
    Q_INVOKABLE int indexOf(const QString& key) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void removeMissing(const QHash<QString, qsizetype>& wanted);
    void moveToOrder(const std::vector<Row>& rows);
    void moveRow(qsizetype from, qsizetype to);
    void insertNew(std::vector<Row>& rows);
    void updateValues(const std::vector<Row>& rows);
    [[nodiscard]] qsizetype position(const QString& key) const;

    QStringList m_roles;
    std::vector<Row> m_rows;
};

}  // namespace tovlin::ui
