pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A tier badge: the text on the tier's fill (the tier clamped to 0…5), bold, padded 6 by 1 in a
// rounded rectangle of radius 4; only the top tier casts a soft lavender glow.
Item {
    id: badge
    objectName: "tierBadge"
    property int tier: 0
    property string text
    readonly property int index: BuildLayout.tierIndex(tier)
    readonly property bool glows: BuildLayout.tierGlows(tier)

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 2
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // A soft shadow of radius 5, no offset, lavender at 0.25.
    Shadow {
        objectName: "tierGlow"
        visible: badge.glows
        anchors.fill: parent
        color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.25)
        blur: 5
        layers: 5
        cornerRadius: 4
    }
    Rectangle {
        objectName: "tierFill"
        anchors.fill: parent
        radius: 4
        color: Theme.tierColors[badge.index].fill
    }
    PlainText {
        id: label
        anchors.centerIn: parent
        text: badge.text
        // The subheadline face, bold.
        font.family: Theme.subheadlineFont.family
        font.pixelSize: Theme.subheadlineFont.pixelSize
        font.weight: Font.Bold
        color: Theme.tierColors[badge.index].text
    }
}
