pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The help text of a piece, shown while `shown` holds, as plain text: the one hover help of the
// views. The tip belongs to the item this is declared in and is made the first time it is
// wanted: most pieces are never hovered. The holder itself is hidden, so positioners and
// layouts leave it out.
Item {
    id: holder
    property bool shown: false
    property string text
    property int delay: 500
    // Where the tip stands: "above" the piece (the default), "below" it, "after" it at its
    // trailing side, where above would cover a control next to the piece, or "inside" it at its
    // trailing end, centred on its height, where every side has other content next to it.
    property string place: "above"
    // After the piece, the tip is centred on this item's height (the block the piece stands
    // in, a row of two lines) where set, else on the piece's; it ends within the block's width,
    // wrapping where it must (never narrower than `least`, then standing back over the line). Above, it stands over the block
    // (the grid the piece is one cell of) and within its width.
    property Item band: null
    // After the piece, the tip stands after this item (the last piece of the piece's row) where
    // set, else right after the piece.
    property Item beside: null
    // Inside the piece, the tip stands `inset` over this item (content under it that it leaves
    // clear) where set, else centred on the piece's height.
    property Item clearOf: null
    readonly property real inset: 4
    property real least: 96
    readonly property bool wanted: shown && text.length > 0 && !pressed
    property ToolTip tip: null
    // A press on the piece ends the tip until the pointer leaves it: what the press opens
    // (a player, a question, a menu) comes over the piece, and the tip is not left over it.
    property bool pressed: false

    visible: false
    property PointHandler pressWatch: null
    onShownChanged: {
        if (!shown) pressed = false
        // On the piece itself, the first time it is hovered: the holder is hidden and takes
        // no pointer events.
        else if (!pressWatch && holder.parent) pressWatch = press.createObject(holder.parent, { parent: holder.parent })
    }
    // Inside the piece the tip is drawn on it, taking no pointer, so a press where it stands
    // still reaches the piece; elsewhere it is a popup.
    property Item spot: null
    onWantedChanged: {
        if (!wanted || tip || spot) return
        if (place === "inside") spot = inPlace.createObject(holder.parent)
        else tip = bubble.createObject(holder)
    }
    Component {
        id: inPlace
        Rectangle {
            id: spotTip
            objectName: "helpTipInside"
            property bool ripe: false
            readonly property real room: Math.max(0, (parent ? parent.width : 0) - 8)
            z: 100
            visible: holder.wanted && ripe
            width: Math.min(spotText.implicitWidth + 16, room)
            height: spotText.height + 8
            x: parent ? parent.width - width - holder.inset : 0
            y: !parent ? 0
               : holder.clearOf && holder.wanted
                 ? Math.max(holder.inset, parent.mapFromItem(holder.clearOf, 0, 0).y - holder.inset - height)
               : (parent.height - height) / 2
            radius: 6
            // Drawn on the piece's own content (art, a field): a ground and an edge apart from it.
            color: Theme.surface
            border.width: 1
            border.color: Theme.textTertiary
            Timer {
                interval: holder.delay
                running: holder.wanted && !spotTip.ripe
                onTriggered: spotTip.ripe = true
            }
            Connections {
                target: holder
                function onWantedChanged() { if (!holder.wanted) spotTip.ripe = false }
            }
            PlainText {
                id: spotText
                x: 8
                y: 4
                width: Math.min(implicitWidth, Math.max(0, spotTip.room - 16))
                text: holder.text
                font: Theme.captionFont
                wrapMode: Text.Wrap
            }
        }
    }
    Component {
        id: press
        PointHandler {
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onActiveChanged: if (active) holder.pressed = true
        }
    }

    Component {
        id: bubble
        ToolTip {
            id: bubbleTip
            parent: holder.parent
            // Bound once made: a tip made shown would open at once, past its delay.
            visible: false
            Component.onCompleted: bubbleTip.visible = Qt.binding(() => holder.wanted)
            delay: holder.delay
            text: holder.text
            // The block's left and right edges in the piece's frame, read as the tip shows.
            readonly property real bandLeft: holder.band && holder.wanted && holder.parent
                                             ? holder.parent.mapFromItem(holder.band, 0, 0).x : 0
            readonly property real bandRight: holder.band ? bandLeft + holder.band.width : 0
            readonly property real afterX: !holder.parent ? 0
                                           : holder.beside && holder.wanted
                                             ? holder.parent.mapFromItem(holder.beside, holder.beside.width, 0).x + 6
                                           : holder.parent.width + 6
            // After the piece; short of room in its block, moved back over the line's own
            // pieces so it still ends within the block.
            x: !holder.parent ? 0
               : holder.place === "after" && holder.band ? Math.max(bandLeft, Math.min(afterX, bandRight - width))
               : holder.place === "after" ? afterX
               : holder.place === "above" && holder.band
                 ? Math.max(bandLeft, Math.min((holder.parent.width - width) / 2, bandRight - width))
               : (holder.parent.width - implicitWidth) / 2
            // The text's one-line width, measured apart: the wrapped text's own implicit width
            // follows the width given to it, and a width bound to it loops.
            readonly property PlainText measure: PlainText { visible: false; text: bubbleTip.text; font: Theme.captionFont }
            width: !holder.band ? implicitWidth
                   : holder.place === "after"
                     ? Math.min(implicitWidth, Math.max(bandRight - afterX, holder.least))
                   : holder.place === "above"
                     ? Math.min(measure.implicitWidth + leftPadding + rightPadding, holder.band.width)
                   : implicitWidth
            // Wrapped to its block, the tip keeps within a two-line block's height.
            readonly property bool wrapped: width < implicitWidth
            topPadding: wrapped ? 3 : padding
            bottomPadding: wrapped ? 3 : padding
            y: !holder.parent ? 0
               : holder.place === "below" ? holder.parent.height + 3
               : holder.place === "after" && holder.band && holder.wanted
                 ? holder.parent.mapFromItem(holder.band, 0, holder.band.height / 2).y - implicitHeight / 2
               : holder.place === "after" ? (holder.parent.height - implicitHeight) / 2
               : holder.place === "above" && holder.band && holder.wanted
                 ? holder.parent.mapFromItem(holder.band, 0, 0).y - implicitHeight - 3
               : -implicitHeight - 3
            contentItem: PlainText {
                text: bubbleTip.text
                font: Theme.captionFont
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                radius: 6
                color: Theme.popover
                border.width: 1
                border.color: Theme.line
            }
        }
    }
}
