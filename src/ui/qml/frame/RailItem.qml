pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// One page button of the rail: 40 x 40, the selection backdrop on the current page.
AbstractButton {
    id: item
    property string page
    property string symbol  // a symbol name, or empty for the helmet glyph
    property string title
    property bool current: false
    property string dot: ""  // a tint word, or empty for no dot

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    HelpTip { shown: item.hovered && item.title.length > 0; text: item.title }
    Accessible.name: item.title
    Accessible.role: Accessible.PageTab
    Accessible.selected: item.current

    // The selection backdrop: a glowing rounded square under the current page's button.
    background: Item {
        Shadow {
            anchors.fill: parent
            visible: item.current
            color: Theme.glow
            blur: 9
            cornerRadius: 8
        }
        Rectangle {
            objectName: "railBackdrop"
            anchors.fill: parent
            radius: 8
            color: item.current ? Theme.selected : (item.hovered ? Theme.raised : "transparent")
            border.width: item.current ? 1 : 0
            border.color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.3)
        }
    }
    contentItem: Item {
        PlainText {
            objectName: "railSymbol"
            visible: item.symbol.length > 0
            anchors.centerIn: parent
            text: Icons.glyph(item.symbol)
            font.family: Icons.family
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: item.current ? Theme.text : Theme.textSecondary
        }
        BarbuteGlyph {
            objectName: "railGlyph"
            visible: item.symbol.length === 0
            anchors.centerIn: parent
            width: 22
            height: 22
            color: item.current ? Theme.text : Theme.textSecondary
        }
    }
    Rectangle {
        objectName: "railDot"
        visible: item.dot.length > 0
        width: 7
        height: 7
        radius: 3.5
        x: item.width - 6 - width / 2
        y: 6 - height / 2
        color: Theme.tint(item.dot)
    }
}
