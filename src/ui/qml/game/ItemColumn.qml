pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's items in the game: the starting items, the core items with the owned ones
// ticked and the next one marked, and the line that names the next item and its gold to go.
// `items` is the game part's items record.
ColumnLayout {
    id: column
    objectName: "itemColumn"
    property var items: null
    readonly property bool hasStarter: (items?.starter.count ?? 0) > 0

    spacing: 12

    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        visible: column.hasStarter
        Layout.fillWidth: true
        title: column.items?.starterTitle ?? ""
        titleColor: Theme.textSecondary
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: column.hasStarter ? column.items.starter : null
                ItemIcon { required property var model; size: 32; item: model }
            }
        }
    }
    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "coreItems"
        Layout.fillWidth: true
        title: column.items?.title ?? ""
        titleColor: Theme.textSecondary
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: column.items?.core ?? null
                Item {
                    id: cell
                    required property var item
                    required property bool owned
                    required property bool next
                    objectName: "coreItem"
                    width: 40
                    height: 40
                    ItemIcon {
                        anchors.centerIn: parent
                        size: 36
                        item: cell.item
                        opacity: cell.owned ? 0.4 : 1
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: cell.next
                        color: "transparent"
                        radius: 9
                        border.color: Theme.lavender
                        border.width: 2
                    }
                    PlainText {
                        objectName: "ownedMark"
                        visible: cell.owned
                        anchors.centerIn: parent
                        text: Icons.glyph("checkmark")
                        font.family: Icons.family
                        font.pixelSize: 20
                        color: Theme.green
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: cell.item.name
                }
            }
        }
        // The note under the items: it cross-fades when the next item changes; its gold to go
        // changes in place, without motion when motion is reduced.
        Item {
            id: note
            objectName: "nextItem"
            readonly property string text: column.items?.next ?? ""
            readonly property string nextName: {
                const core = column.items?.core
                for (let i = 0; core && i < core.count; ++i)
                    if (core.get(i).next) return core.get(i).item.name
                return ""
            }
            property string shownName
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: shown.implicitHeight
            onNextNameChanged: {
                if (shownName.length > 0 && nextName !== shownName) {
                    leaving.text = shown.text
                    fade.restart()
                }
                shownName = nextName
            }
            Component.onCompleted: shownName = nextName
            NumberText {
                id: shown
                objectName: "nextItemText"
                width: note.width
                text: note.text
                key: note.text
                font: Theme.bodyFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            PlainText {
                id: leaving
                width: note.width
                opacity: 0
                font: shown.font
                color: shown.color
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            ParallelAnimation {
                id: fade
                NumberAnimation { target: leaving; property: "opacity"; from: 1; to: 0; duration: Theme.motion("snap", Theme.reduced); easing.type: Easing.InOutQuad }
                NumberAnimation { target: shown; property: "opacity"; from: 0; to: 1; duration: Theme.motion("snap", Theme.reduced); easing.type: Easing.InOutQuad }
            }
        }
        // The parts of the next item: what each still costs against the gold in hand, a held
        // part faded with a tick.
        Row {
            objectName: "itemParts"
            visible: partsRepeater.count > 0
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                id: partsRepeater
                model: column.items?.parts ?? null
                ItemPartCell {
                    required property var model
                    part: model
                }
            }
        }
    }
}
