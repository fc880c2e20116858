import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM build's popular augments (an augments record, champion select only): six bars while
// they load, else the failure line, the augments numbered from 1 with their text (two lines,
// all of it as help), and the note on where the order comes from.
BuildSection {
    id: card
    objectName: "augmentsCard"
    property var augments: null
    readonly property int count: augments && augments.rows ? augments.rows.count : 0
    readonly property bool loading: !!augments && count === 0 && !augments.failed

    visible: !!augments
    title: augments ? augments.title : ""
    titleColor: Theme.lavender

    Repeater {
        model: card.loading ? 6 : 0
        Skeleton { Layout.fillWidth: true; implicitHeight: 40; radius: 8 }
    }
    PlainText {
        objectName: "augmentsFailed"
        visible: text.length > 0
        Layout.fillWidth: true
        text: card.augments && card.augments.failed ? card.augments.failed : ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Repeater {
        model: card.loading ? null : card.count > 0 ? card.augments.rows : null
        RowLayout {
            required property var model
            required property int index
            objectName: "augment." + index
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: (index + 1) + ". " + model.name
            Accessible.description: model.text
            PlainText {
                text: (index + 1) + "."
                font.family: Theme.family
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.lavender
                Layout.alignment: Qt.AlignTop
                Accessible.ignored: true
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                PlainText { text: model.name; font.family: Theme.family; font.pixelSize: 13; font.weight: Font.Bold; Accessible.ignored: true }
                PlainText {
                    id: augmentText
                    Layout.fillWidth: true
                    text: model.text
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    HoverHandler { id: hover }
                    HelpTip { shown: hover.hovered; text: model.text }
                }
            }
        }
    }
    PlainText {
        visible: !card.loading && text.length > 0
        Layout.fillWidth: true
        text: card.augments ? card.augments.note : ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
