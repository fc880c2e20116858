// The memory floor of the windowed program: a minimal QML window of the main window's size (one
// filled rectangle and a text) on whatever renderer and platform the environment selects
// (QT_QUICK_BACKEND, QT_QPA_PLATFORM). It runs until it is terminated.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 1200; height: 760; visible: true; title: "Baseline"
    Rectangle { anchors.fill: parent; color: "#10141c"
        Text { anchors.centerIn: parent; color: "white"; text: "Baseline" } }
}
)");
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}
