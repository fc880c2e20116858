#include "ui/settled_room.h"

namespace tovlin::ui {

namespace {

bool isLayout(const QQuickItem* item) { return item && item->inherits("QQuickLayout"); }

// Qt Quick Layouts work out their implicit sizes in their own polish; a layout under a plain item
// polishes on its own (with the layouts in it), so those are polished, the innermost first, each
// outer one then taking the new sizes. Nothing under `block` is: the block's own layouts are
// changed by the room it takes, and a pass forced on them just before leaves them to be laid out
// again inside the window's pass, which Qt counts towards a polish loop.
void layOut(QQuickItem* item, const QQuickItem* block) {
    if (item == block) return;
    for (QQuickItem* child : item->childItems()) layOut(child, block);
    if (isLayout(item) && !isLayout(item->parentItem())) item->ensurePolished();
}

}  // namespace

SettledRoom::SettledRoom(QQuickItem* parent) : QQuickItem(parent) {}

void SettledRoom::setRoom(qreal room) {
    if (qFuzzyCompare(room, m_room)) return;
    m_room = room;
    Q_EMIT roomChanged();
    settleLater();
}

void SettledRoom::setReady(bool ready) {
    if (ready == m_ready) return;
    m_ready = ready;
    Q_EMIT readyChanged();
    settleLater();
}

void SettledRoom::setLayout(QQuickItem* layout) {
    if (layout == m_layout) return;
    m_layout = layout;
    Q_EMIT layoutChanged();
    settleLater();
}

void SettledRoom::componentComplete() {
    QQuickItem::componentComplete();
    settleLater();
}

// A change the layout makes while this one settles is taken in the same pass.
void SettledRoom::settleLater() {
    if (!m_settling && isComponentComplete()) polish();
}

void SettledRoom::updatePolish() {
    m_settling = true;
    if (m_layout) layOut(m_layout, parentItem());
    m_settling = false;
    // Both taken before either is told, so no handler sees one new and one old.
    const bool roomMoved = !qFuzzyCompare(m_room, m_settledRoom);
    const bool readyMoved = m_ready != m_settledReady;
    m_settledRoom = m_room;
    m_settledReady = m_ready;
    if (roomMoved) Q_EMIT settledRoomChanged();
    if (readyMoved) Q_EMIT settledReadyChanged();
}

}  // namespace tovlin::ui
