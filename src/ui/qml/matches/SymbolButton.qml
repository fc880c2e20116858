pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A borderless button that shows only a symbol, in the secondary text colour (brighter while
// hovered, faint while disabled); its label is its tooltip and its accessible name.
Item {
    id: button
    property string symbol
    property string label
    property real size: 16
    signal clicked()

    implicitWidth: 24
    implicitHeight: 24
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: if (button.enabled) button.clicked()

    PlainText {
        objectName: "symbolGlyph"
        anchors.centerIn: parent
        text: Icons.glyph(button.symbol)
        font.family: Icons.family
        font.pixelSize: button.size
        color: !button.enabled ? Theme.textFaint : hover.hovered ? Theme.text : Theme.textSecondary
    }
    HoverHandler { id: hover; cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    TapHandler { onTapped: button.clicked() }
    HelpTip { shown: hover.hovered; text: button.label }
}
