// Finding what a scene shows: a visible item by name, and the texts of the visible items.
#pragma once

#include <QLatin1Char>
#include <QQuickItem>
#include <QString>
#include <QVariant>

namespace tovlin::app {

// The first visible item named `name` under `under` (an invisible item's children are searched too).
inline QQuickItem* shownItem(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name && child->isVisible()) return child;
        if (QQuickItem* found = shownItem(child, name)) return found;
    }
    return nullptr;
}

// Every visible text under `under`, joined by newlines.
inline QString shownTexts(QQuickItem* under) {
    QString out;
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        const QVariant text = child->property("text");
        if (text.isValid() && !text.toString().isEmpty()) out += text.toString() + QLatin1Char('\n');
        out += shownTexts(child);
    }
    return out;
}

}  // namespace tovlin::app
