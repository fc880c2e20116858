/*
 * Shows desktop notices through the freedesktop notification service on D-Bus and reports chosen
 * actions as a signal. Posting does not wait: the service's reply brings the notice's id, which is
 * kept in m_posted and, for a tagged notice, in m_tagged. Through the tag a later post replaces
 * the shown notice and withdraw closes it, even if the reply is still on its way. Signals from the
 * service are matched against these ids, and a closed notice drops out of both.
 */
#include "model/desktop_notifier.h"

#include "foundation/log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace tovlin::model {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(QObject* parent) : DesktopNotifier(parent) {}

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject* parent)
    : DesktopNotifier(parent), m_bus(std::move(bus)) {
    listen();
}

QDBusConnection& FreedesktopNotifier::bus() {
    // Without a session bus, reaching it first tries to launch one: not at start.
    if (!m_bus) {
        m_bus = QDBusConnection::sessionBus();
        listen();
    }
    return *m_bus;
}

// Needs m_bus set, and uses it directly. The slot signatures must match the signals' argument
// types, as the connection is made by text.
void FreedesktopNotifier::listen() {
    m_bus->connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString)));
    m_bus->connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifier::post(const Notice& notice) {
    QStringList actions;
    // The service takes actions as one flat list, key and label in turn.
    for (const auto& [key, label] : notice.actions) actions << key << label;
    QVariantMap hints;
    // The hint has to travel as a byte, hence uchar; 2 is the critical level.
    if (notice.urgent) hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    if (notice.silent) hints.insert(QStringLiteral("suppress-sound"), true);
    // Zero asks for a new notice, another id replaces that one.
    uint replaces = 0;
    if (!notice.tag.isEmpty()) {
        if (const auto shown = m_tagged.find(notice.tag); shown != m_tagged.end()) replaces = shown->second;
        // Counts the posts of this tag still without a reply. A new post also lifts an earlier
        // withdrawal, which was meant for the notices before it.
        ++m_pendingPosts[notice.tag];
        m_withdrawnPending.erase(notice.tag);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The closing -1 leaves the display time to the service.
    call << QStringLiteral("Tovlin") << replaces << QString() << notice.summary << notice.body << actions << hints
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), this);
    const QString tag = notice.tag;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, tag](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        bool withdrawn = false;
        if (!tag.isEmpty()) {
            // With two posts of a tag under way, the first reply brings the count to 1 and leaves
            // the withdrawal mark for the second, which brings it to 0 and clears it.
            if (--m_pendingPosts[tag] <= 0) m_pendingPosts.erase(tag);
            withdrawn = m_withdrawnPending.contains(tag);
            if (!m_pendingPosts.contains(tag)) m_withdrawnPending.erase(tag);
        }
        if (reply.isError()) {
            // One line for a desktop without the service, not one per notice.
            if (!m_failureLogged) tovlin::log(QStringLiteral("notification not shown: ") + reply.error().message());
            m_failureLogged = true;
            return;
        }
        // A success rearms the log, so the next failure is reported again.
        m_failureLogged = false;
        const std::uint32_t id = reply.value();
        m_posted.insert(id);
        if (tag.isEmpty()) return;
        m_tagged[tag] = id;
        // Withdrawn before the service named it: close it now.
        if (withdrawn) withdraw(tag);
    });
}

// Handles both cases: a post without a reply is marked for closing later, and a notice already
// shown is closed now.
void FreedesktopNotifier::withdraw(const QString& tag) {
    if (m_pendingPosts.contains(tag)) m_withdrawnPending.insert(tag);
    const auto shown = m_tagged.find(tag);
    if (shown == m_tagged.end()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call << uint(shown->second);
    // Forgotten without waiting for the service, so a late action on this notice is ignored.
    m_posted.erase(shown->second);
    m_tagged.erase(shown);
    // The answer carries nothing; a service that is gone has closed the notice anyway.
    bus().asyncCall(call);
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& action) {
    // Other programs' notices, and ours from an earlier run, carry ids we never got.
    if (!m_posted.contains(id)) return;
    Q_EMIT actionInvoked(action);
}

// An id that is not ours matches nothing. The tags are searched by value, since the signal carries
// only the id.
void FreedesktopNotifier::onClosed(uint id, uint) {
    m_posted.erase(id);
    for (auto it = m_tagged.begin(); it != m_tagged.end();) {
        if (it->second == id)
            it = m_tagged.erase(it);
        else
            ++it;
    }
}

}  // namespace tovlin::model
