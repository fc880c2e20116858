import QtQuick
import QtQuick.Layouts
import Tovlin
import "../panel"
import "../pieces"

// The rating of one game (a rating record): the place among the ten players, the best players,
// one row per area with the score against the player's median, the focus areas, and the notes;
// the notes stand beside the rating from `sideBySideFrom` wide, else under it.
GridLayout {
    id: root
    property var rating: ({})
    property real sideBySideFrom: 1100
    signal writeNote(string key, string text)

    readonly property bool sideBySide: width >= sideBySideFrom
    columns: sideBySide ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    Card {
        objectName: "ratingCard"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 12
        PlainText { text: root.rating.title || ""; font: Theme.headingFont }
        PlainText { text: root.rating.sub || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        RowLayout {
            spacing: 12
            PlainText { objectName: "ratingPlace"; text: root.rating.place || ""; font: Theme.scoreFont }
            PlainText { text: root.rating.placeSub || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: root.rating.best || null
                RowLayout {
                    required property var model
                    spacing: 6
                    Icon { visible: !!model.champion; size: 22; round: true; source: model.champion && model.champion.icon ? model.champion.icon : "" }
                    PlainText { text: model.title; font: Theme.captionFont; color: Theme.textSecondary }
                    PlainText { text: model.text; font: Theme.captionFont }
                }
            }
        }
        Repeater {
            model: root.rating.rows || null
            RowLayout {
                required property var model
                objectName: "ratingRow"
                Layout.fillWidth: true
                spacing: 10
                ColumnLayout {
                    spacing: 1
                    Layout.preferredWidth: 180
                    Layout.fillWidth: false
                    PlainText { text: model.title; font.pixelSize: 13; font.weight: Font.DemiBold }
                    PlainText { text: model.measure; font: Theme.captionFont; color: Theme.textTertiary; elide: Text.ElideRight; Layout.fillWidth: true }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 10
                    Rectangle { anchors.fill: parent; radius: 5; color: Theme.line }
                    Rectangle {
                        height: parent.height
                        radius: 5
                        width: parent.width * Math.max(0, Math.min(100, model.score)) / 100
                        color: model.score >= 60 ? Theme.green : (model.score >= 40 ? Theme.lavender : Theme.red)
                    }
                    Rectangle {
                        visible: model.median !== null && model.median !== undefined
                        x: parent.width * Math.max(0, Math.min(100, model.median || 0)) / 100 - 1
                        y: -3
                        width: 2
                        height: parent.height + 6
                        color: Theme.text
                    }
                }
                PlainText { text: String(model.score); font: Theme.headlineFont; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 32 }
                PlainText {
                    text: model.delta || ""
                    font: Theme.captionFont
                    color: model.up === true ? Theme.green : (model.up === false ? Theme.red : Theme.textSecondary)
                    Layout.preferredWidth: 48
                }
            }
        }
        PlainText { text: root.rating.legend || ""; font: Theme.captionFont; color: Theme.textTertiary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        PlainText { text: root.rating.focusTitle || ""; font: Theme.labelFont; color: Theme.textSecondary }
        PlainText { visible: text.length > 0; text: root.rating.focusNone || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        Repeater {
            model: root.rating.focus || null
            ColumnLayout {
                required property var model
                spacing: 2
                Layout.fillWidth: true
                RowLayout {
                    spacing: 8
                    PlainText { text: model.title; font.pixelSize: 13; font.weight: Font.DemiBold }
                    PlainText { text: model.score; color: Theme.textSecondary }
                }
                PlainText { visible: text.length > 0; text: model.sentence || ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
                PlainText { visible: text.length > 0; text: model.options || ""; font: Theme.captionFont; color: Theme.textTertiary; wrapMode: Text.Wrap; Layout.fillWidth: true }
            }
        }
        PlainText { text: root.rating.focusFrom || ""; font: Theme.captionFont; color: Theme.textTertiary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }
    NotesBox {
        objectName: "notesBox"
        visible: !!root.rating.notes
        notes: root.rating.notes || ({})
        Layout.fillWidth: true
        Layout.preferredWidth: root.sideBySide ? 420 : -1
        Layout.maximumWidth: root.sideBySide ? 460 : Number.POSITIVE_INFINITY
        Layout.alignment: Qt.AlignTop
        onWrite: (key, text) => root.writeNote(key, text)
    }
}
