// The native pieces beside the views, made once for the window and handed to its QML engine:
// the "champion" image provider, and the singletons "Icons", "ArtGlow", "Clocks", "Alerts" and
// "Motion" of the module "Tovlin" 1.0.
#pragma once

#include "ui/champion_art.h"
#include "ui/champion_art_provider.h"
#include "ui/countdown_clock.h"
#include "model/desktop_notifier.h"
#include "ui/icon_table.h"
#include "ui/motion_preference.h"
#include "ui/system_alerts.h"

#include <QObject>

#include <memory>

class QQmlEngine;

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class NativePieces : public QObject {
    Q_OBJECT
public:
    // `notifier` none: no desktop notifications.
    NativePieces(model::TovlinModel& model, std::shared_ptr<ChampionArt> art, std::shared_ptr<model::DesktopNotifier> notifier,
                 QObject* parent = nullptr);
    ~NativePieces() override;

    // Gives the engine the singletons and the image provider; once per engine, which must go
    // before these pieces do.
    void install(QQmlEngine& engine);

    [[nodiscard]] IconTable& icons() { return m_icons; }
    [[nodiscard]] ArtGlow& artGlow() { return m_glow; }
    [[nodiscard]] CountdownClock& clock() { return m_clock; }
    [[nodiscard]] SystemAlerts& alerts() { return m_alerts; }
    [[nodiscard]] MotionPreference& motion() { return m_motion; }

private:
    std::shared_ptr<ChampionArt> m_art;
    IconTable m_icons;
    ArtGlow m_glow;
    CountdownClock m_clock;
    SystemAlerts m_alerts;
    MotionPreference m_motion;
};

}  // namespace tovlin::ui
