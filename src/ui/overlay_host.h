// The overlay over the game in the windowed program: a frameless, transparent window above
// every other that takes no focus and lets clicks through outside the card layout mode, its
// cards drawn from the host's game part; the controller that decides when it shows, fed from
// the model; and the window system through X11. Made only by the windowed program.
#pragma once

#include "ui/overlay_cards.h"
#include "ui/overlay_controller.h"
#include "ui/x11_game_window.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class SnapshotHost;

class OverlayHost : public QObject, public OverlayPlatform {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the windowed program")
    Q_PROPERTY(bool hotKeyRefused READ hotKeyRefused NOTIFY hotKeyRefusedChanged)
    Q_PROPERTY(QVariantMap timers READ timers NOTIFY timersChanged)
    Q_PROPERTY(QVariantMap buildParts READ buildParts NOTIFY buildPartsChanged)
public:
    // `x11` is the window system's side (none: no X11, the overlay only shows in layout mode
    // over the main screen). Everything given outlives the host.
    OverlayHost(model::TovlinModel& model, SnapshotHost& host, QQmlEngine& engine, Clock& clock,
                std::unique_ptr<X11GameWindow> x11, QObject* parent = nullptr);
    ~OverlayHost() override;

    [[nodiscard]] OverlayController& controller() { return m_controller; }
    [[nodiscard]] OverlayCards& cards() { return m_cards; }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    // The last grab of Ctrl+Alt+L was refused (the layout panel says so).
    [[nodiscard]] bool hotKeyRefused() const { return m_refused; }
    // The timers card as it shows now (the sample in layout mode).
    [[nodiscard]] QVariantMap timers() const { return m_timers; }
    // Which parts of the build card the settings switch on: {skills, items, matchup}.
    [[nodiscard]] QVariantMap buildParts() const { return m_buildParts; }
    // The text of one of the overlay's own keys in the settings' language ("" for another key).
    Q_INVOKABLE QString text(const QString& key) const;
    // The layout mode's sample build card: {icon, name, detail, max, levelUp, levelUpText,
    // then, itemsTitle, items [{name, icon}], next, matchup}, champion 103 at level 11.
    Q_INVOKABLE QVariantMap sampleBuild() const;
    // The layout mode's sample enemies: five [{name, icon}], champions 86, 19, 238, 145, 412.
    Q_INVOKABLE QVariantList sampleEnemies() const;
    // "Opacity · 94%" for the settings' language.
    Q_INVOKABLE QString opacityLabel() const;
    // The situation the model gives now.
    [[nodiscard]] OverlaySituation situation() const;
    // Which cards show now, by name.
    [[nodiscard]] QStringList shownCards() const;

    bool gameInFront() override;
    OverlayKeys keys() override;
    bool setHotKey(bool on) override;
    std::vector<overlay::Screen> screens() override;
    int primaryScreen() override;
    std::optional<overlay::Rect> gameWindow() override;
    bool shown() override;
    void show(const overlay::WindowFrames& frames, bool interactive) override;
    void place(const overlay::WindowFrames& frames) override;
    void hide() override;
    void log(const QString& line) override;

Q_SIGNALS:
    void hotKeyRefusedChanged();
    void timersChanged();
    void buildPartsChanged();

private:
    void follow();
    void makeWindow();
    // Cuts the window to what it draws when no compositing manager shows it transparent.
    void cut(const overlay::WindowFrames& frames);

    model::TovlinModel& m_model;
    SnapshotHost& m_host;
    QQmlEngine& m_engine;
    std::unique_ptr<X11GameWindow> m_x11;
    OverlayCards m_cards;
    OverlayController m_controller;
    QPointer<QQuickWindow> m_window;
    bool m_refused = false;
    QVariantMap m_timers;
    QVariantMap m_buildParts;
};

}  // namespace tovlin::ui
