pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The overview's words: the writing block while the run works; otherwise the run's note
// (stopped or failed, with Retry), the line (the engine is off, or the numbers are ready),
// the write button with what it sends, the checked lead and how many sentences were left out.
ColumnLayout {
    id: section
    objectName: "words"
    property var words: ({})
    property bool writes: false
    property var page: null
    // Champion select or a game: the run's note and its Retry wait.
    readonly property bool paused: section.page && section.page.host
        ? CoachLayout.pausedPhase(section.page.host.shell.phase || "") : false
    Layout.fillWidth: true
    spacing: 12

    // The writing block.
    ColumnLayout {
        objectName: "writing"
        visible: !!section.words.working
        Layout.fillWidth: true
        spacing: 8
        Skeleton {
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            implicitHeight: 16
            radius: 4
        }
        Skeleton {
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            implicitHeight: 16
            radius: 4
        }
        RowLayout {
            Layout.fillWidth: true
            CoachText {
                text: section.words.line || ""
                color: Theme.textSecondary
                Layout.alignment: Qt.AlignTop
            }
            CoachButton {
                objectName: "writingStop"
                text: section.words.stop || ""
                onClicked: section.page.run("stopOverview")
            }
        }
    }

    CoachNote {
        objectName: "runNote"
        visible: !section.words.working && !!section.words.note
        text: section.words.note || ""
        alert: !!section.words.alert
        button: section.words.retry || ""
        // Paused: only its Retry waits, the note stays readable.
        buttonEnabled: !section.paused
        onClicked: section.page.run("writeOverview")
    }
    CoachText {
        objectName: "wordsLine"
        visible: !section.words.working && !!section.words.line
        text: section.words.line || ""
        color: Theme.textSecondary
    }
    // The write button: the prominent style filled with the write tint, the sparkles before its text.
    Button {
        id: write
        objectName: "write"
        visible: !section.words.working && !!section.words.write
        text: section.words.write || ""
        enabled: section.writes
        font.family: Theme.family
        font.pixelSize: 13
        leftPadding: 12
        rightPadding: 12
        Layout.preferredWidth: implicitWidth
        Accessible.name: write.text
        contentItem: Row {
            spacing: 6
            opacity: write.enabled ? 1 : 0.45
            PlainText {
                objectName: "writeSymbol"
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph("sparkles")
                font.family: Icons.family
                font.pixelSize: 14
                color: Theme.text
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: write.text
                textFormat: Text.PlainText
                font: write.font
                color: Theme.text
            }
        }
        background: Rectangle {
            objectName: "writeGround"
            implicitHeight: 32
            radius: 8
            color: write.pressed ? Qt.lighter(Theme.lavenderDeep, 1.2) : Theme.lavenderDeep
            opacity: write.enabled ? 1 : 0.45
        }
        onClicked: section.page.run("writeOverview")
    }
    CoachText {
        objectName: "sends"
        visible: !section.words.working && !!section.words.sends
        text: section.words.sends || ""
        color: Theme.textSecondary
    }
    CoachText {
        objectName: "lead"
        visible: !section.words.working && !!section.words.lead
        text: section.words.lead || ""
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    DroppedLabel {
        objectName: "dropped"
        visible: !section.words.working && !!section.words.dropped
        Layout.fillWidth: true
        text: section.words.dropped || ""
        help: section.words.droppedHelp || ""
    }
}
