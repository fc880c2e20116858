#include "foundation/observed.h"

#include <QMetaObject>

namespace tovlin {

void ChangeHub::markChanged() {
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

bool sameText(const QString& a, const QString& b) {
    if (a == b) return true;
    if (a.isEmpty() || b.isEmpty()) return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

}  // namespace tovlin
