import QtQuick
import Tovlin
import "../pieces"

// The icon of an item, rune or summoner spell (an item record) with its name as tooltip and
// spoken name, and its text as spoken description.
Icon {
    id: icon
    property var item: ({})
    source: item && item.icon ? item.icon : ""
    Accessible.role: Accessible.Graphic
    Accessible.name: item ? item.name || "" : ""
    Accessible.description: item ? [item.text, item.detail, item.source ? item.source.text : ""].filter((t) => !!t).join("\n") : ""
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: icon.item ? icon.item.name || "" : "" }
}
