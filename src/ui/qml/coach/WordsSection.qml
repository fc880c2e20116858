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
        enabled: section.writes || !section.words.retry
        onClicked: section.page.run("writeOverview")
    }
    CoachText {
        objectName: "wordsLine"
        visible: !section.words.working && !!section.words.line
        text: section.words.line || ""
        color: Theme.textSecondary
    }
    Button {
        id: write
        objectName: "write"
        visible: !section.words.working && !!section.words.write
        text: section.words.write || ""
        enabled: section.writes
        font.family: Theme.family
        font.pixelSize: 13
        font.weight: Font.DemiBold
        Layout.preferredWidth: implicitWidth
        contentItem: Text {
            text: write.text
            textFormat: Text.PlainText
            font: write.font
            color: Theme.surface
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 32
            radius: 8
            color: Theme.lavender
            opacity: write.enabled ? (write.pressed ? 0.8 : 1) : 0.45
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
    RowLayout {
        objectName: "dropped"
        visible: !section.words.working && !!section.words.dropped
        Layout.fillWidth: true
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: section.words.dropped || ""
        Accessible.description: section.words.droppedHelp || ""
        Text {
            Layout.alignment: Qt.AlignTop
            text: Icons.glyph("info.circle")
            font.family: Icons.family
            font.pixelSize: 14
            color: Theme.textSecondary
        }
        CoachText {
            text: section.words.dropped || ""
            color: Theme.textSecondary
            HoverHandler { id: droppedHover }
            ToolTip.visible: droppedHover.hovered
            ToolTip.text: section.words.droppedHelp || ""
        }
    }
}
