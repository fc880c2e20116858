// A stand-in for the host's command entry that keeps every command a view sends.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace tovlin::ui {

// Keeps every command the view sends.
class CommandLog : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString command(const QString& name, const QVariantMap& fields = {}) {
        sent.push_back({name, fields});
        return {};
    }
    std::vector<std::pair<QString, QVariantMap>> sent;
};

}  // namespace tovlin::ui
