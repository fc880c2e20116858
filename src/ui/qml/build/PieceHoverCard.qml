pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The item card over a whole piece that shows an item (a part chip, a choice row or tile): the
// pointer anywhere on the piece, or keyboard focus, opens it. Lay it over the piece.
HoverCard {
    id: hover
    property var item: ({})
    // An item choice's card, with the rate bar.
    property bool rated: false
    anchors.fill: parent
    focusable: true
    card: Component { ItemCard { width: 252; item: hover.item; rated: hover.rated } }
}
