#include "ui/native_pieces.h"

#include "model/tovlin_model.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace tovlin::ui {

NativePieces::NativePieces(model::TovlinModel& model, std::shared_ptr<ChampionArt> art,
                           std::shared_ptr<DesktopNotifier> notifier, QObject* parent)
    : QObject(parent),
      m_art(std::move(art)),
      m_glow(m_art),
      m_clock(model, *model.clock),
      m_alerts(model, std::move(notifier)) {}

NativePieces::~NativePieces() = default;

void NativePieces::install(QQmlEngine& engine) {
    const char* uri = "Tovlin";
    qmlRegisterSingletonInstance(uri, 1, 0, "Icons", &m_icons);
    qmlRegisterSingletonInstance(uri, 1, 0, "ArtGlow", &m_glow);
    qmlRegisterSingletonInstance(uri, 1, 0, "Clocks", &m_clock);
    qmlRegisterSingletonInstance(uri, 1, 0, "Alerts", &m_alerts);
    // The engine owns the provider; its loads run on the main thread.
    engine.addImageProvider(QStringLiteral("champion"), new ChampionArtProvider(m_art, QCoreApplication::instance()));
}

}  // namespace tovlin::ui
