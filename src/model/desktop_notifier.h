// Desktop notifications: a small interface the program posts through, and its form over the
// freedesktop notification service on the session bus.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    struct Notice {
        QString summary{};
        QString body{};
        // Action keys with their button labels ("default" is the click on the notice itself).
        std::vector<std::pair<QString, QString>> actions{};
        // A notice with a tag replaces the shown one of the same tag; empty: no tag.
        QString tag{};
        bool urgent = false;
        bool silent = false;
        bool operator==(const Notice&) const = default;
    };

    using QObject::QObject;

    // Shows the notice; a failure to show it is only logged.
    virtual void post(const Notice& notice) = 0;
    // Closes the shown notices of this tag; nothing when none is shown.
    virtual void withdraw(const QString& tag) = 0;

Q_SIGNALS:
    // The user chose one of the actions of a notice this object posted.
    void actionInvoked(const QString& action);
};

class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    // On the session bus, reached only once the first notice is posted or withdrawn.
    explicit FreedesktopNotifier(QObject* parent = nullptr);
    explicit FreedesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    void post(const Notice& notice) override;
    void withdraw(const QString& tag) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection& bus();
    void listen();

    std::optional<QDBusConnection> m_bus;
    // The ids the service gave to this object's notices still shown.
    std::set<std::uint32_t> m_posted;
    // The shown notice of each tag.
    std::map<QString, std::uint32_t> m_tagged;
    // Tags withdrawn while their notice's id was still on its way.
    std::map<QString, int> m_pendingPosts;
    std::set<QString> m_withdrawnPending;
    bool m_failureLogged = false;
};

}  // namespace tovlin::model
