pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One game behind a pattern: the result bar, the day, the champion, what happened and the
// result; narrow with an event it takes two lines.
Rectangle {
    id: game
    objectName: "patternGame"
    property var game: null
    property bool narrow: false
    signal clicked()

    readonly property bool twoLines: narrow && !!(game.game && game.game.event)
    readonly property string full: game.game ? game.game.head + (game.game.event ? " · " + game.game.event : "") : ""
    readonly property string result: game.game ? game.game.result + " ›" : ""

    implicitHeight: Math.max(36, line.implicitHeight + (twoLines ? 12 : 0))
    radius: 4
    color: Qt.rgba(20 / 255, 18 / 255, 27 / 255, 0.6)
    Accessible.role: Accessible.Button
    Accessible.name: game.game ? [game.game.when, game.full, game.game.result].join(", ") : ""
    Accessible.onPressAction: game.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: game.clicked()
    }

    RowLayout {
        id: line
        x: game.twoLines ? 8 : 0
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            objectName: "resultBar"
            implicitWidth: 3
            implicitHeight: game.twoLines ? 34 : 20
            radius: 2
            color: game.game && game.game.win ? Theme.green : Theme.red
        }
        Text {
            visible: !game.narrow
            Layout.preferredWidth: 52
            text: game.game ? game.game.when : ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
        }
        Icon {
            size: 20
            source: game.game && game.game.champion && game.game.champion.icon ? game.game.champion.icon : ""
        }
        Text {
            visible: !game.twoLines
            Layout.fillWidth: true
            text: game.full
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.text
            elide: Text.ElideRight
        }
        ColumnLayout {
            visible: game.twoLines
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: game.game ? game.game.head : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Text {
                    text: game.result
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
            }
            Text {
                Layout.fillWidth: true
                text: game.game && game.game.event ? game.game.event : ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 12
                color: Theme.text
                elide: Text.ElideRight
            }
        }
        Text {
            visible: !game.twoLines
            Layout.leftMargin: 8
            text: game.result
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
        }
    }
}
