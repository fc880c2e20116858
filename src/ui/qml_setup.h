// The interface's types for QML and the loading of the main window.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringView>
#include <QUrl>

#include <memory>

namespace tovlin::ui {

class NativePieces;
class SnapshotHost;

// Registers the module "Tovlin" (its C++ types; its files are found by its qmldir), once per
// process.
void registerQmlTypes();

// Keeps the script engines made after it from compiling scripts to machine code, unless the
// environment already says how the engine runs them (QV4_JIT_CALL_THRESHOLD,
// QV4_FORCE_INTERPRETER). The main window's loading does it first.
void keepScriptsFromMachineCode();

// The address of the module's file of the type `type` ("MainWindow"), for a component made
// from C++.
[[nodiscard]] QUrl qmlAddress(QStringView type);

// The main window over `host`, loaded from the resources; the engine owns it. Registers the
// types and installs `pieces` first (they must outlive the engine). Nothing when the window did
// not load (its warnings are logged). Its frame ends take turns with other windows' on a
// software rasteriser (frame_end_lock.h). The window's first click while inactive only focuses
// it, unless it lands on a control that takes it (FirstClickGuard).
struct LoadedWindow {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};
[[nodiscard]] LoadedWindow loadMainWindow(SnapshotHost& host, NativePieces& pieces);

}  // namespace tovlin::ui
