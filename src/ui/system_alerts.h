// The system-level reactions to the model that live as long as the program: the ready-check
// and recordings-full notifications, the badge while a ready check waits, the window raise at
// the raise moments and the spoken announcements of the ready check.
#pragma once

#include "model/model_types.h"
#include "model/desktop_notifier.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class SystemAlerts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString badge READ badge NOTIFY badgeChanged)
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)
public:
    // Notifications go through `notifier` (none: no notifications) and only while the model's
    // notices are on (off in a preview); the badge, raises and announcements do not depend on it.
    SystemAlerts(model::TovlinModel& model, std::shared_ptr<model::DesktopNotifier> notifier, QObject* parent = nullptr);
    ~SystemAlerts() override;

    // Whether the main window is active and visible; without one it never is.
    void setWindowInFront(std::function<bool()> inFront) { m_inFront = std::move(inFront); }

    // Notes the present state; only later changes raise anything.
    void start();

    // "1" while a ready check waits for the player (open, accepting or failed), else empty.
    [[nodiscard]] QString badge() const { return m_badge; }
    [[nodiscard]] QString announcement() const { return m_announcement; }

    // The notification of a ready check and of a full recordings folder, in the settings language.
    [[nodiscard]] static model::DesktopNotifier::Notice readyCheckNotice(const model::TovlinModel& model);
    [[nodiscard]] static model::DesktopNotifier::Notice recordingsFullNotice(const model::TovlinModel& model);

Q_SIGNALS:
    void badgeChanged();
    // A raise moment came: show the main window and ask for attention.
    void raiseRequested();
    // The notice itself was clicked: show the main window.
    void openWindowRequested();
    void announced(const QString& text);

private:
    void follow();
    void phaseChanged();
    void readyCheckChanged(const std::optional<model::ReadyCheckState>& before);
    void actionInvoked(const QString& action);
    [[nodiscard]] bool noticesOn() const;
    void updateBadge();

    model::TovlinModel& m_model;
    std::shared_ptr<model::DesktopNotifier> m_notifier;
    std::function<bool()> m_inFront;
    QMetaObject::Connection m_hub;
    QMetaObject::Connection m_actions;
    bool m_started = false;

    QString m_phase;
    std::optional<model::ReadyCheckState> m_readyCheck;
    std::optional<model::RaiseMoment> m_raise;
    int m_fullNotices = 0;
    QString m_badge;
    QString m_announcement;
};

}  // namespace tovlin::ui
