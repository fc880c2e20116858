/*
 * Posts notices over D-Bus without blocking and passes the user's button choices on. The reply to
 * each Notify call brings an id, which is kept in m_posted; the service's signals are then checked
 * against that set, and a closed notice leaves it. Replies and signals arrive through the event
 * loop, so one has to be running.
 */
#include "app/desktop_notifier.h"

#include "foundation/log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace tovlin::app {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject* parent)
    : DesktopNotifier(parent), m_bus(std::move(bus)) {
    // These connections are matched by text at run time: a renamed slot or changed argument types
    // would still compile, but the signal would no longer arrive.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifier::post(const Notice& notice) {
    QStringList actions;
    // The service takes one flat list with keys and labels in turn, so two actions make four
    // entries.
    for (const auto& [key, label] : notice.actions) actions << key << label;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The explicit uint and int fix the D-Bus types of the arguments. Zero means that no earlier
    // notice is replaced, and -1 leaves the display time to the service.
    call << QStringLiteral("Tovlin") << uint(0) << QString() << notice.summary << notice.body << actions
         << QVariantMap() << int(-1);
    // Owned by the notifier, so a reply that comes after its destruction is not handled.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            // One line for a desktop without the service, not one per notice.
            if (!m_failureLogged) tovlin::log(QStringLiteral("notification not shown: ") + reply.error().message());
            m_failureLogged = true;
            return;
        }
        // A success arms the log line again, so a later failure is reported once more.
        m_failureLogged = false;
        m_posted.insert(reply.value());
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& action) {
    // Other programs' notices, and ours from an earlier run, carry ids we never got.
    if (!m_posted.contains(id)) return;
    Q_EMIT actionInvoked(action);
}

void FreedesktopNotifier::onClosed(uint id, uint) { m_posted.erase(id); }

}  // namespace tovlin::app
