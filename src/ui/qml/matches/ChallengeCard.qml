pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A five-game challenge (a challenge record): running with one dot per counted game (green
// reached, red missed, empty not played yet), its progress and counts and the stop button;
// or suggested with its start button; or the line that there is none.
ColumnLayout {
    id: root
    property var challenge: ({})
    signal start()
    signal stop()
    spacing: 8

    PlainText { visible: text.length > 0; text: root.challenge.headline || ""; font: Theme.headlineFont; wrapMode: Text.Wrap; Layout.fillWidth: true }
    Row {
        objectName: "challengeDots"
        visible: !!root.challenge.dots && root.challenge.dots.length > 0
        spacing: 6
        Repeater {
            model: root.challenge.dots || []
            Rectangle {
                required property var modelData
                width: 14; height: 14; radius: 7
                color: modelData === true ? Theme.green : (modelData === false ? Theme.red : "transparent")
                border.color: modelData === null || modelData === undefined ? Theme.textTertiary : color
                border.width: 1.5
            }
        }
    }
    PlainText { visible: text.length > 0; text: root.challenge.progress || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText { visible: text.length > 0; text: root.challenge.line || ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText { visible: text.length > 0; text: root.challenge.counts || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText { visible: text.length > 0; text: root.challenge.none || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    RowLayout {
        spacing: 8
        PrimaryButton { objectName: "challengeStart"; visible: !!root.challenge.start; text: root.challenge.start || ""; onClicked: root.start() }
        SecondaryButton { objectName: "challengeStop"; visible: !!root.challenge.stop; text: root.challenge.stop || ""; onClicked: root.stop() }
    }
}
