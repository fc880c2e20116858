#include "ui/native_pieces.h"

#include "model/tovlin_model.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace tovlin::ui {

NativePieces::NativePieces(model::TovlinModel& model, std::shared_ptr<ChampionArt> art,
                           std::shared_ptr<model::DesktopNotifier> notifier, QObject* parent)
    : QObject(parent),
      m_art(std::move(art)),
      m_glow(m_art),
      m_clock(model, *model.clock),
      m_alerts(model, std::move(notifier)) {}

NativePieces::~NativePieces() = default;

namespace {

// The engine's property naming the pieces installed on it.
const char* const piecesProperty = "tovlinNativePieces";

// A singleton that each engine takes from the pieces installed on it (none: not installed).
template <typename T>
void registerPiece(const char* name, T& (NativePieces::*part)()) {
    qmlRegisterSingletonType<T>("Tovlin", 1, 0, name, [part](QQmlEngine* engine, QJSEngine*) -> QObject* {
        auto* pieces = qobject_cast<NativePieces*>(engine->property(piecesProperty).value<QObject*>());
        if (!pieces) return nullptr;
        QObject* piece = &(pieces->*part)();
        QJSEngine::setObjectOwnership(piece, QJSEngine::CppOwnership);
        return piece;
    });
}

}  // namespace

void NativePieces::install(QQmlEngine& engine) {
    // Registered once per process; each engine reaches the pieces installed on it, so windows
    // made one after another (each with its own pieces) never meet a gone instance.
    static const bool registered = [] {
        registerPiece("Icons", &NativePieces::icons);
        registerPiece("ArtGlow", &NativePieces::artGlow);
        registerPiece("Clocks", &NativePieces::clock);
        registerPiece("Alerts", &NativePieces::alerts);
        registerPiece("Motion", &NativePieces::motion);
        return true;
    }();
    (void)registered;
    engine.setProperty(piecesProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // The engine owns the provider; its loads run on the main thread.
    engine.addImageProvider(QStringLiteral("champion"), new ChampionArtProvider(m_art, QCoreApplication::instance()));
}

}  // namespace tovlin::ui
