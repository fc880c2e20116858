// The desktop's settings portal on a private bus, for the tests of what follows its values.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace tovlin::ui::test {

// The settings portal's side: answers Read from its table (a missing key is an error, as the
// portal's), and sends SettingChanged when told.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::map<std::pair<QString, QString>, QVariant> values;
    QDBusConnection* bus = nullptr;

    bool serve(QDBusConnection& on) {
        bus = &on;
        return on.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               on.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    void change(const QString& group, const QString& key, const QVariant& value) {
        values[{group, key}] = value;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        bus->send(signal);
    }

public Q_SLOTS:
    // As the portal does, the value comes wrapped in a second variant.
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message) {
        const auto found = values.find({group, key});
        if (found == values.end()) {
            message.setDelayedReply(true);
            bus->send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no key")));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(found->second)));
    }
};

}  // namespace tovlin::ui::test
