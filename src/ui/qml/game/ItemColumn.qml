import QtQuick
import QtQuick.Layouts
import Tovlin
import "../panel"

// The build's items in the game: the starting items, the core items with the owned ones
// ticked and the next one marked, and the line that names the next item and its gold to go.
// `items` is the game part's items record.
ColumnLayout {
    id: column
    objectName: "itemColumn"
    property var items: ({})
    property string skin: "a"
    readonly property bool hasStarter: !!items.starter && items.starter.count > 0

    spacing: 12

    SectionCard {
        visible: column.hasStarter
        Layout.fillWidth: true
        skin: column.skin
        title: column.items.starterTitle || ""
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
    SectionCard {
        objectName: "coreItems"
        Layout.fillWidth: true
        skin: column.skin
        title: column.items.title || ""
        titleColor: Theme.textSecondary
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: column.items.core || null
                Item {
                    id: cell
                    required property var model
                    objectName: "coreItem"
                    width: 40
                    height: 40
                    ItemIcon {
                        anchors.centerIn: parent
                        size: 36
                        item: cell.model.item
                        opacity: cell.model.owned ? 0.4 : 1
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: cell.model.next
                        color: "transparent"
                        radius: 9
                        border.color: Theme.lavender
                        border.width: 2
                    }
                    PlainText {
                        objectName: "ownedMark"
                        visible: cell.model.owned
                        anchors.centerIn: parent
                        text: Icons.glyph("checkmark")
                        font.family: Icons.family
                        font.pixelSize: 20
                        color: Theme.green
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: cell.model.item.name
                }
            }
        }
        PlainText {
            objectName: "nextItem"
            visible: text.length > 0
            Layout.fillWidth: true
            text: column.items.next || ""
            font: Theme.bodyFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
