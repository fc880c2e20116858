pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Tovlin

// The swaps a teammate's seat offers (its offers list): a small button that opens a menu of
// them; each entry sends the request. Shown only while the seat has offers; waits while a swap
// runs. The menu is made the first time it opens: most seats never offer a swap.
Item {
    id: swapMenu
    property KeyedListModel offers: null
    property string help
    // The seat's name, for the reader.
    property string seat
    property bool busy: false
    property var panel: null
    readonly property int count: offers ? offers.count : 0
    property PopoverMenu menu: null

    function open() {
        if (swapMenu.busy) return
        if (!swapMenu.menu) swapMenu.menu = offersMenu.createObject(swapMenu) as PopoverMenu
        swapMenu.menu.popup()
    }

    visible: count > 0
    implicitWidth: visible ? 26 : 0
    implicitHeight: 26

    Rectangle {
        objectName: "swapButton"
        anchors.fill: parent
        radius: 13
        // Borderless: only the symbol, on a ground while hovered.
        color: hover.hovered && !swapMenu.busy ? Theme.raised : "transparent"
        opacity: swapMenu.busy ? 0.5 : 1
        PlainText {
            anchors.centerIn: parent
            text: Icons.glyph("arrow.left.arrow.right")
            font.family: Icons.family
            font.pixelSize: 12
            color: Theme.text
        }
        Accessible.role: Accessible.Button
        Accessible.name: swapMenu.help + ": " + swapMenu.seat
        Accessible.onPressAction: swapMenu.open()
    }
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: swapMenu.help }
    TapHandler {
        enabled: !swapMenu.busy
        onTapped: swapMenu.open()
    }
    Component {
        id: offersMenu
        PopoverMenu {
            id: menu
            objectName: "swapOffers"
            parent: swapMenu
            Instantiator {
                model: swapMenu.offers
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
                delegate: PanelMenuItem {
                    id: entry
                    required property var model
                    objectName: "offer." + model.kind + "." + model.id
                    text: model.title
                    // The offer's kind symbol before its text.
                    contentItem: Row {
                        spacing: 8
                        leftPadding: 4
                        PlainText {
                            objectName: "offerKind"
                            anchors.verticalCenter: parent.verticalCenter
                            text: Icons.glyph(DraftLayout.swapKindSymbol(entry.model.kind))
                            font.family: Icons.family
                            font.pixelSize: 13
                            color: Theme.lavender
                            Accessible.ignored: true
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.text
                            font: Theme.bodyFont
                            color: entry.enabled ? Theme.text : Theme.textFaint
                        }
                    }
                    onTriggered: if (swapMenu.panel) swapMenu.panel.run("swap", { key: model.kind, swap: model.id, value: "request" })
                }
            }
        }
    }
}
