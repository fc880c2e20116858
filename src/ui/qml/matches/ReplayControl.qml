pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The client's replay of the game (a replay record): the button to watch or download it when
// the client offers one, else the state line with the download's progress.
RowLayout {
    id: root
    property var replay: ({})
    signal run(string action)
    spacing: 10

    SecondaryButton {
        objectName: "replayButton"
        visible: !!root.replay.action && !!root.replay.button
        text: root.replay.button || ""
        onClicked: root.run(root.replay.action)
    }
    Rectangle {
        objectName: "replayProgress"
        visible: root.replay.progress !== null && root.replay.progress !== undefined
        implicitWidth: 120
        implicitHeight: 6
        radius: 3
        color: Theme.line
        Rectangle {
            height: parent.height
            radius: 3
            color: Theme.lavender
            width: parent.width * Math.max(0, Math.min(100, Number(root.replay.progress) || 0)) / 100
        }
    }
    PlainText {
        objectName: "replayText"
        visible: text.length > 0
        text: root.replay.text || ""
        font: Theme.captionFont
        color: Theme.textSecondary
    }
}
