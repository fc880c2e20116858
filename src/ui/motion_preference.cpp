/*
 * Works out one flag from a forced word or from the desktop's settings portal. With a word, the
 * constructor sets the flag and asks the portal nothing. Otherwise it subscribes to changes and
 * sends two reads without waiting for them. Replies and change signals both end in take, which
 * emits only when the flag flips; until an answer arrives, motion is full.
 */
#include "ui/motion_preference.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QtGlobal>

namespace tovlin::ui {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeKey = QStringLiteral("AnimationDurationFactor");

// The portal wraps a read value in one or two variants.
QVariant unwrapped(QVariant value) {
    // The limit of three bounds the loop; a value nested deeper stays wrapped and reducedBy then
    // finds no answer in it.
    for (int i = 0; i < 3 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<QString> environmentWord() {
    if (!qEnvironmentVariableIsSet("TOVLIN_REDUCED_MOTION")) return std::nullopt;
    return qEnvironmentVariable("TOVLIN_REDUCED_MOTION");
}

}  // namespace

MotionPreference::MotionPreference(QObject* parent)
    : MotionPreference(environmentWord(), QDBusConnection::sessionBus(), parent) {}

MotionPreference::MotionPreference(std::optional<QString> forced, QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {
    if (forced) {
        const QString word = forced->trimmed().toLower();
        // Any other word, "0" or a misspelled one, forces full motion, and the portal is still not
        // asked.
        m_reduced = word == QLatin1String("1") || word == QLatin1String("true") || word == QLatin1String("yes");
        return;
    }
    if (!m_bus.isConnected()) return;
    qRegisterMetaType<QDBusVariant>();  // the slot below is matched by its type names
    // Subscribing before the reads are sent means a change made while they are under way is still
    // heard.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask(gnomeGroup, gnomeKey);
    ask(kdeGroup, kdeKey);
}

std::optional<bool> MotionPreference::reducedBy(const QString& group, const QString& key, const QVariant& value) {
    const QVariant v = unwrapped(value);
    // The type is checked because toBool would also make a bool of numbers and text. The setting
    // says animations are on, so it is negated.
    if (group == gnomeGroup && key == gnomeKey && v.metaType() == QMetaType::fromType<bool>()) return !v.toBool();
    if (group == kdeGroup && key == kdeKey) {
        bool number = false;
        const double factor = v.toDouble(&number);
        // A factor of 0 is reduced, 0.5 or 1 is not. Text that holds a number converts too; other
        // text falls through to no answer.
        if (number) return factor <= 0.0;
    }
    return std::nullopt;
}

void MotionPreference::ask(const QString& group, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << group << key;
    // The watcher is a child of this object, so it goes with it if the reply has not come by then;
    // otherwise the handler deletes it.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        // A failed read, as when no portal is running, leaves the flag as it was.
        if (!reply.isError()) take(group, key, QVariant::fromValue(reply.value()));
    });
}

void MotionPreference::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    take(group, key, QVariant::fromValue(value));
}

void MotionPreference::take(const QString& group, const QString& key, const QVariant& value) {
    const std::optional<bool> reduced = reducedBy(group, key, value);
    // The change signal is not limited to the motion keys, so a setting that says nothing of
    // motion must leave the flag alone rather than count as full motion.
    if (!reduced || *reduced == m_reduced) return;
    m_reduced = *reduced;
    Q_EMIT reducedChanged();
}

}  // namespace tovlin::ui
