// Desktop notifications: a small interface the delegate posts through, and its form over the
// freedesktop notification service on the session bus.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::app {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    struct Notice {
        QString summary;
        QString body;
        // Action keys with their button labels.
        std::vector<std::pair<QString, QString>> actions;
        bool operator==(const Notice&) const = default;
    };

    using QObject::QObject;

    // Shows the notice; a failure to show it is only logged.
    virtual void post(const Notice& notice) = 0;

Q_SIGNALS:
    // The user chose one of the actions of a notice this object posted.
    void actionInvoked(const QString& action);
};

class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    void post(const Notice& notice) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    // The ids the service gave to this object's notices still shown.
    std::set<std::uint32_t> m_posted;
    bool m_failureLogged = false;
};

}  // namespace tovlin::app
