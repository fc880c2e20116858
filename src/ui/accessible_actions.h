// Named actions for the screen reader: an item laid over a control that stands for it in the
// accessibility tree, with its label and the actions `names` (Qt Quick 6.4 offers only the
// predefined actions by name), and reports the one a reader runs through `triggered`; when
// `pressable`, the reader's press comes first and is reported through `activated`.
#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class AccessibleActions : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY namesChanged)
    Q_PROPERTY(bool pressable READ pressable WRITE setPressable NOTIFY pressableChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    explicit AccessibleActions(QQuickItem* parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] QStringList names() const { return m_names; }
    void setNames(const QStringList& names);
    [[nodiscard]] bool pressable() const { return m_pressable; }
    void setPressable(bool pressable);
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);
    // The reader's press first when pressable, then the names.
    [[nodiscard]] QStringList actionNames() const;

    // Runs the action `name` as a reader would: false when none is so named.
    Q_INVOKABLE bool run(const QString& name);

Q_SIGNALS:
    void labelChanged();
    void descriptionChanged();
    void namesChanged();
    void pressableChanged();
    void selectedChanged();
    void triggered(const QString& name);
    void activated();

private:
    QString m_label;
    QString m_description;
    QStringList m_names;
    bool m_pressable = false;
    bool m_selected = false;
};

// Makes the accessibility tree answer for these items with their actions; once is enough.
void installAccessibleActions();

}  // namespace tovlin::ui
