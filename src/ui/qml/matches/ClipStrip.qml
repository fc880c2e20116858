pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A recording's clips as small cards in a row that scrolls sideways: each the symbol of its
// moment's kind (the film symbol without one) before its label, in the kind's colour; a click
// asks to play the clip.
Flickable {
    id: strip
    property KeyedListModel clips: null
    signal play(string clip)

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        spacing: 6
        Repeater {
            model: strip.clips
            Item {
                id: clip
                required property var model
                objectName: "clipChip"
                implicitWidth: label.implicitWidth + 16
                implicitHeight: label.implicitHeight + 8
                readonly property string kindSymbol: GameTexts.markerSymbol(clip.model.kind || "")
                readonly property color tone: Theme.tint(clip.model.tint || "mist")
                Accessible.role: Accessible.Button
                Accessible.name: clip.model.text
                Accessible.onPressAction: strip.play(clip.model.id)
                Panel { anchors.fill: parent; cornerRadius: 8; ground: hover.hovered ? Theme.raised : Theme.card }
                Row {
                    id: label
                    anchors.centerIn: parent
                    spacing: 4
                    PlainText {
                        objectName: "clipSymbol"
                        text: Icons.glyph(clip.kindSymbol.length > 0 ? clip.kindSymbol : "film")
                        font.family: Icons.family
                        font.pixelSize: 12
                        color: clip.tone
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PlainText { text: clip.model.text; font: Theme.captionFont; color: clip.tone }
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: strip.play(clip.model.id) }
            }
        }
    }
}
