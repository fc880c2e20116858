pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A five-game challenge (a challenge record): running with one dot per counted game (lavender
// reached, haze missed, an empty ring not played yet) before its progress, the counts and the
// stop link; or suggested with its start button; or the line that there is none.
ColumnLayout {
    id: root
    property var challenge: ({})
    signal start()
    signal stop()
    spacing: 8

    PlainText { objectName: "challengeHeadline"; visible: text.length > 0; text: root.challenge.headline || ""; font: Theme.headlineFont; wrapMode: Text.Wrap; Layout.fillWidth: true }
    // The slots and the progress text, read as the progress text alone.
    Row {
        objectName: "challengeProgressLine"
        visible: !!root.challenge.dots && root.challenge.dots.length > 0
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: root.challenge.progress || ""
        Row {
            objectName: "challengeDots"
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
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
                    Accessible.ignored: true
                }
            }
        }
        PlainText {
            objectName: "challengeProgress"
            leftPadding: 4
            anchors.verticalCenter: parent.verticalCenter
            text: root.challenge.progress || ""
            font: Theme.captionFont
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }
    PlainText { objectName: "challengeLine"; visible: text.length > 0; text: root.challenge.line || ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText { objectName: "challengeCounts"; visible: text.length > 0; text: root.challenge.counts || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText { objectName: "challengeNone"; visible: text.length > 0; text: root.challenge.none || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    SecondaryButton {
        objectName: "challengeStart"
        visible: !!root.challenge.start
        text: root.challenge.start || ""
        Layout.preferredWidth: implicitWidth
        onClicked: root.start()
    }
    // The stop as a link.
    PlainText {
        id: stopLink
        objectName: "challengeStop"
        visible: text.length > 0
        text: root.challenge.stop || ""
        font.family: Theme.family
        font.pixelSize: 12
        font.underline: stopHover.hovered
        color: Theme.lavender
        Accessible.role: Accessible.Link
        Accessible.name: stopLink.text
        Accessible.onPressAction: root.stop()
        HoverHandler { id: stopHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: root.stop() }
    }
}
