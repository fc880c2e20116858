pragma ComponentBehavior: Bound
// A champion's name, its tier chip when a tier is known, and its mastery text.
import QtQuick
import QtQuick.Controls
import Tovlin

Row {
    id: root
    property string name
    property bool hasTier: false
    property int tier: 0
    property string tierText
    property string mastery
    property string masteryHelp

    spacing: 6

    Text { text: root.name; font.pixelSize: Theme.bodyFont.pixelSize; font.bold: true; color: Theme.text }
    TierChip { visible: root.hasTier; tier: root.tier; text: root.tierText; anchors.verticalCenter: parent.verticalCenter }
    Text {
        visible: root.mastery.length > 0
        text: root.mastery
        font.pixelSize: Theme.bodyFont.pixelSize
        font.bold: true
        color: Theme.lavender
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered && root.masteryHelp.length > 0
        ToolTip.text: root.masteryHelp
    }
}
