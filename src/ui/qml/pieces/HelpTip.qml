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
    // in, a row of two lines) where set, else on the piece's.
    property Item band: null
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
            x: parent ? parent.width - width - 4 : 0
            y: parent ? (parent.height - height) / 2 : 0
            radius: 6
            color: Theme.popover
            border.width: 1
            border.color: Theme.line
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
            visible: holder.wanted
            delay: holder.delay
            text: holder.text
            x: holder.place === "after" && holder.parent ? holder.parent.width + 6
               : holder.parent ? (holder.parent.width - implicitWidth) / 2 : 0
            y: !holder.parent ? 0
               : holder.place === "below" ? holder.parent.height + 3
               : holder.place === "after" && holder.band && holder.wanted
                 ? holder.parent.mapFromItem(holder.band, 0, holder.band.height / 2).y - implicitHeight / 2
               : holder.place === "after" ? (holder.parent.height - implicitHeight) / 2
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
