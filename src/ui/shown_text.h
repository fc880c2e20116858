// The views' own joins of outside texts: each outside piece isolated (bidi_isolation.h), as the
// snapshot's builders do.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class ShownText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The outside piece isolated.
    Q_INVOKABLE static QString isolated(const QString& piece);
    // A Riot ID ("name#tag") with its name and tag each isolated.
    Q_INVOKABLE static QString riotId(const QString& riotId);
};

}  // namespace tovlin::ui
