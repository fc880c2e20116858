// The memory floor of the windowed program: a minimal QML window of the main window's size (one
// filled rectangle and a text) on whatever renderer and platform the environment selects
// (QT_QUICK_BACKEND, QT_QPA_PLATFORM). A click on its left edge swaps the page (a rectangle and
// a text) for another. With --busy it also shows a running busy indicator of the Qt Quick
// controls, the frames that indicator costs on its own. It runs until it is terminated.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstring>

int main(int argc, char** argv) {
    const bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(busy ? QByteArray(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 1200; height: 760; visible: true; title: "Baseline"
    Rectangle { anchors.fill: parent; color: "#10141c"
        BusyIndicator { x: 300; y: 300; width: 18; height: 18; running: true } }
}
)")
                         : QByteArray(R"(
import QtQuick
Window {
    width: 1200; height: 760; visible: true; title: "Baseline"
    property int page: 0
    Rectangle { anchors.fill: parent; color: "#10141c"
        Rectangle { x: 64; y: 49; width: parent.width - 64; height: parent.height - 49
            color: page % 2 ? "#181c26" : "#10141c"
            Text { anchors.centerIn: parent; color: "white"; text: "Baseline " + page } }
        MouseArea { width: 64; height: parent.height; onClicked: ++page } }
}
)"));
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}
