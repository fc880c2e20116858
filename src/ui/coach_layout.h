// The coach page's measures and its question rule, for the views: when the page takes two
// columns, when the pattern rows drop their dots, the page's padding, and the question held
// to the size the coach takes.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class CoachLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal sideWidth READ sideWidth CONSTANT)
public:
    static constexpr qreal wideFrom = 1100;
    static constexpr qreal rowsWideFrom = 600;

    using QObject::QObject;

    // Two columns (the overview card beside the side column) from 1100 wide.
    Q_INVOKABLE static bool wide(qreal width) { return width >= wideFrom; }
    // The pattern rows' narrow form (no dots, no dates, two-line games) below 600.
    Q_INVOKABLE static bool narrowRows(qreal width) { return width < rowsWideFrom; }
    // The page's padding on every edge: 12 without the rail, 20 with it.
    Q_INVOKABLE static qreal padding(bool railless) { return railless ? 12 : 20; }
    [[nodiscard]] static qreal sideWidth() { return 360; }

    // The question as the field keeps it: 300 characters at most and 1,200 bytes of UTF-8,
    // never cut inside a character.
    Q_INVOKABLE static QString clipQuestion(const QString& text);
    // Whether the question has anything to send once its blanks are gone.
    Q_INVOKABLE static bool sendable(const QString& text);
};

}  // namespace tovlin::ui
