pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The client's replay of the game (a replay record): the button to watch or download it when
// the client offers one, else the state line with the download's progress, whose help is the
// client's state word.
RowLayout {
    id: root
    property var replay: ({})
    signal run(string action)
    spacing: 6

    SecondaryButton {
        id: button
        objectName: "replayButton"
        visible: !!root.replay.action && !!root.replay.button
        text: root.replay.button || ""
        enabled: !root.replay.disabled
        leftPadding: 12
        rightPadding: 12
        Accessible.name: button.text
        contentItem: Row {
            spacing: 6
            opacity: button.enabled ? 1 : 0.45
            PlainText {
                objectName: "replaySymbol"
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph(root.replay.action === "watch" ? "play.rectangle.fill" : "arrow.down.circle")
                font.family: Icons.family
                font.pixelSize: 16
                color: button.textColor
                Accessible.ignored: true
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.textColor
            }
        }
        onClicked: root.run(root.replay.action)
    }
    RowLayout {
        id: progressLine
        objectName: "replayProgressLine"
        readonly property bool shown: root.replay.progress !== null && root.replay.progress !== undefined
        visible: shown || replayText.visible
        spacing: 6
        Rectangle {
            objectName: "replayProgress"
            visible: progressLine.shown
            implicitWidth: 80
            implicitHeight: 6
            radius: 3
            color: Theme.line
            Layout.alignment: Qt.AlignVCenter
            Rectangle {
                height: parent.height
                radius: 3
                color: Theme.lavender
                width: parent.width * Math.max(0, Math.min(100, Number(root.replay.progress) || 0)) / 100
            }
        }
        PlainText {
            id: replayText
            objectName: "replayText"
            visible: text.length > 0
            text: root.replay.text || ""
            font: Theme.captionFont
            color: Theme.textSecondary
            Layout.alignment: Qt.AlignVCenter
        }
        HoverHandler { id: progressHover; enabled: progressLine.shown }
        HelpTip { shown: progressHover.hovered; text: progressLine.shown ? (root.replay.state || "") : "" }
    }
}
