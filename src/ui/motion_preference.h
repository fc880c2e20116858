// Whether the desktop asks for reduced motion, as the "Motion" singleton's `reduced`. The
// environment's TOVLIN_REDUCED_MOTION ("1" or "0") decides when set; otherwise the desktop's
// settings portal: GNOME's enable-animations off, or KDE's animation speed factor 0, means
// reduced, and a change there is followed. Without either the motion is full.
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <optional>

namespace tovlin::ui {

class MotionPreference : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)
public:
    // The program's: the environment, else the session bus.
    explicit MotionPreference(QObject* parent = nullptr);
    // `forced` as the environment's word (none: unset); the portal is asked on `bus`.
    MotionPreference(std::optional<QString> forced, QDBusConnection bus, QObject* parent = nullptr);

    [[nodiscard]] bool reduced() const { return m_reduced; }

    // What a portal value says of the motion: none when the key is not one of motion.
    [[nodiscard]] static std::optional<bool> reducedBy(const QString& group, const QString& key, const QVariant& value);

Q_SIGNALS:
    void reducedChanged();

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void ask(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    bool m_reduced = false;
};

}  // namespace tovlin::ui
