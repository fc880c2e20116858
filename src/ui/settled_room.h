// The room a block is given, as it stands once a change has settled: `settledRoom` and
// `settledReady` take over `room` and `ready` in the polish pass, after every binding of the
// change has run and `layout` (the layout the room is measured under) and every layout in it but
// the block's own (this item's parent) have been laid out, so a block that makes its pieces by
// them never sees a room taken back after.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class SettledRoom : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal room READ room WRITE setRoom NOTIFY roomChanged)
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)
    Q_PROPERTY(QQuickItem* layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(qreal settledRoom READ settledRoom NOTIFY settledRoomChanged)
    Q_PROPERTY(bool settledReady READ settledReady NOTIFY settledReadyChanged)
public:
    explicit SettledRoom(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal room() const { return m_room; }
    void setRoom(qreal room);
    [[nodiscard]] bool ready() const { return m_ready; }
    void setReady(bool ready);
    [[nodiscard]] QQuickItem* layout() const { return m_layout; }
    void setLayout(QQuickItem* layout);
    [[nodiscard]] qreal settledRoom() const { return m_settledRoom; }
    [[nodiscard]] bool settledReady() const { return m_settledReady; }

Q_SIGNALS:
    void roomChanged();
    void readyChanged();
    void layoutChanged();
    void settledRoomChanged();
    void settledReadyChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    void settleLater();

    qreal m_room = 0;
    bool m_ready = false;
    QPointer<QQuickItem> m_layout;
    qreal m_settledRoom = 0;
    bool m_settledReady = false;
    bool m_settling = false;
};

}  // namespace tovlin::ui
