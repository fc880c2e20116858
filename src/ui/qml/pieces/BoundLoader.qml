pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A Loader for the components of bound files: Qt 6.4's Loader makes its item in a context of its
// own, which a bound component refuses, so this one makes it as a one-row Repeater does. While
// `active`, it holds one item of `sourceComponent`, sized to this piece (which a layout, anchors or
// a popup size), and takes that item's implicit size as its own; a new component or `active`
// going off destroys the item.
Item {
    id: loader
    property Component sourceComponent: null
    property bool active: true
    property bool fitsItem: false
    readonly property Item item: made.item

    implicitWidth: made.item ? made.item.implicitWidth : 0
    implicitHeight: made.item ? made.item.implicitHeight : 0

    QtObject {
        id: made
        property Item item: null
    }
    Repeater {
        model: loader.active && loader.sourceComponent !== null ? 1 : 0
        delegate: loader.sourceComponent
        onItemAdded: (index, added) => made.item = added
        onItemRemoved: (index, removed) => { if (made.item === removed) made.item = null }
    }
    Binding {
        when: made.item !== null && !loader.fitsItem
        target: made.item
        property: "width"
        value: loader.width
    }
    Binding {
        when: made.item !== null && !loader.fitsItem
        target: made.item
        property: "height"
        value: loader.height
    }
    Binding {
        when: made.item !== null && loader.fitsItem
        target: loader
        property: "width"
        value: made.item ? made.item.width : 0
    }
    Binding {
        when: made.item !== null && loader.fitsItem
        target: loader
        property: "height"
        value: made.item ? made.item.height : 0
    }
}
