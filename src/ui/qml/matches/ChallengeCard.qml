pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A five-game challenge (a challenge record): running with one dot per counted game (lavender
// reached, haze missed, an empty ring not played yet), its progress and counts and the stop button;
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
                objectName: "challengeDot"
                readonly property bool played: modelData === true || modelData === false
                width: 12; height: 12; radius: 6
                color: modelData === true ? Theme.lavender : modelData === false ? Theme.textSecondary : "transparent"
                border.color: Theme.textSecondary
                border.width: played ? 0 : 1.5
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
