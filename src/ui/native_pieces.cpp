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

// The piece of the pieces installed on `engine`, left to C++ to own; none when none are.
template <typename T>
T* installedPiece(QQmlEngine* engine, T& (NativePieces::*part)()) {
    auto* pieces = engine ? qobject_cast<NativePieces*>(engine->property(piecesProperty).value<QObject*>()) : nullptr;
    if (!pieces) return nullptr;
    T* piece = &(pieces->*part)();
    QJSEngine::setObjectOwnership(piece, QJSEngine::CppOwnership);
    return piece;
}

}  // namespace

void NativePieces::install(QQmlEngine& engine) {
    // Each engine reaches the pieces installed on it, so windows made one after another (each
    // with its own pieces) never meet a gone instance.
    engine.setProperty(piecesProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // The engine owns the provider; its loads run on the main thread.
    engine.addImageProvider(QStringLiteral("champion"), new ChampionArtProvider(m_art, QCoreApplication::instance()));
}

IconTable* IconsPiece::create(QQmlEngine* engine, QJSEngine*) { return installedPiece(engine, &NativePieces::icons); }
ArtGlow* ArtGlowPiece::create(QQmlEngine* engine, QJSEngine*) { return installedPiece(engine, &NativePieces::artGlow); }
CountdownClock* ClocksPiece::create(QQmlEngine* engine, QJSEngine*) { return installedPiece(engine, &NativePieces::clock); }
SystemAlerts* AlertsPiece::create(QQmlEngine* engine, QJSEngine*) { return installedPiece(engine, &NativePieces::alerts); }
MotionPreference* MotionPiece::create(QQmlEngine* engine, QJSEngine*) { return installedPiece(engine, &NativePieces::motion); }

}  // namespace tovlin::ui
