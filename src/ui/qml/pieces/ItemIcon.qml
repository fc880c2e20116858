pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The icon of an item, rune or summoner spell (an item record) with its hover card, which
// keyboard focus opens too, and its name as help text; its name is the spoken name and its
// text, price and source lines the spoken description.
Icon {
    id: icon
    objectName: "item." + (item ? item.name || "" : "")
    property var item: ({})
    // Whether the icon brings its own hover card; off where the row around it has one.
    property bool carded: true
    source: item && item.icon ? item.icon : ""
    Accessible.role: Accessible.Graphic
    Accessible.name: item ? item.name || "" : ""
    Accessible.description: item ? [item.text, item.detail, item.source ? item.source.text : ""].filter((t) => !!t).join("\n") : ""

    HoverCard {
        id: itemHover
        objectName: "itemCard"
        visible: icon.carded
        focusable: icon.carded
        anchors.fill: parent
        card: Component { ItemCard { width: 252; item: icon.item } }
    }
    // The name as help text, unless the row around it has the card; never beside the open card.
    HoverHandler { id: pointer; enabled: icon.carded }
    HelpTip { objectName: "itemTip"; shown: icon.carded && pointer.hovered && !itemHover.shown; text: icon.item?.name ?? "" }
}
