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
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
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

// The pieces as the module's singletons: each engine gets the one of the pieces installed on
// it (none when none are).
struct IconsPiece {
    Q_GADGET
    QML_FOREIGN(tovlin::ui::IconTable)
    QML_NAMED_ELEMENT(Icons)
    QML_SINGLETON
public:
    static IconTable* create(QQmlEngine* engine, QJSEngine*);
};
struct ArtGlowPiece {
    Q_GADGET
    QML_FOREIGN(tovlin::ui::ArtGlow)
    QML_NAMED_ELEMENT(ArtGlow)
    QML_SINGLETON
public:
    static ArtGlow* create(QQmlEngine* engine, QJSEngine*);
};
struct ClocksPiece {
    Q_GADGET
    QML_FOREIGN(tovlin::ui::CountdownClock)
    QML_NAMED_ELEMENT(Clocks)
    QML_SINGLETON
public:
    static CountdownClock* create(QQmlEngine* engine, QJSEngine*);
};
struct AlertsPiece {
    Q_GADGET
    QML_FOREIGN(tovlin::ui::SystemAlerts)
    QML_NAMED_ELEMENT(Alerts)
    QML_SINGLETON
public:
    static SystemAlerts* create(QQmlEngine* engine, QJSEngine*);
};
struct MotionPiece {
    Q_GADGET
    QML_FOREIGN(tovlin::ui::MotionPreference)
    QML_NAMED_ELEMENT(Motion)
    QML_SINGLETON
public:
    static MotionPreference* create(QQmlEngine* engine, QJSEngine*);
};

}  // namespace tovlin::ui
