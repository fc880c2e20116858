// The desktop's folder dialog for the settings' folder rows, as the "FolderChooser" singleton.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class FolderChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The folder the player chose, or an empty address when cancelled; waits for the dialog,
    // which opens at `start` when that folder exists, else at the home folder.
    Q_INVOKABLE QUrl choose(const QString& title, const QString& start = {}) const;
};

}  // namespace tovlin::ui
