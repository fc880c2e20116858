pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// One page button of the rail: 40 x 40, its symbol brighter on the current page.
AbstractButton {
    id: item
    property string page
    property string symbol  // a symbol name, or empty for the helmet glyph
    property string title
    property bool current: false
    property string dot: ""  // a tint word, or empty for no dot
    property string value: "" // what the screen reader reads after the title
    property string bounceKey: ""
    property real bounceScale: 1

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    // Beside the button, centred on it: above or below it would cover the next button of the
    // stack, 6 away.
    HelpTip {
        objectName: "railTip"
        shown: item.hovered && item.title.length > 0
        text: item.title
        place: "after"
    }
    Accessible.name: item.title
    Accessible.role: Accessible.Button
    Accessible.selected: item.current
    Accessible.description: item.value

    // The rail draws the selection backdrop under the current page's button.
    background: null
    // The symbol bounces once for every change of this key after the first state (never under
    // reduced motion).
    property bool keyed: false
    onBounceKeyChanged: {
        if (item.keyed && !Theme.reduced) bounce.restart()
        item.keyed = true
    }
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: item; property: "bounceScale"; to: 1.25; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: item; property: "bounceScale"; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    contentItem: Item {
        PlainText {
            objectName: "railSymbol"
            scale: item.bounceScale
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
        // The dot's top-trailing corner 6 in from the item's.
        x: item.width - 6 - width
        y: 6
        color: Theme.tint(item.dot)
    }
}
