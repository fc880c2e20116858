pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One rune or shard of the page (a rune record): its round icon on a disc of the panel's
// ground, in full colour while lit and fully grey at 0.28 otherwise; a solid lavender ring when
// chosen, a dashed one when it is on the recommended page but not chosen. Editable cells are
// buttons; the hover card tells the rune, its page and matchup lines.
Item {
    id: cell
    required property var rune
    property real size: 32
    property bool editable: false
    // An editable cell takes the click that brings the window forward.
    readonly property bool acceptsFirstClick: editable
    property bool lit: false
    signal chosen()

    objectName: "rune." + rune.id
    implicitWidth: size
    implicitHeight: size
    Accessible.role: editable ? Accessible.Button : Accessible.Graphic
    Accessible.name: rune.name
    Accessible.description: rune.note ?? ""
    Accessible.selected: rune.on
    Accessible.ignored: !editable && !rune.on
    Accessible.onPressAction: if (editable) cell.chosen()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.background
    }
    Icon {
        size: cell.size
        round: true
        source: cell.rune.icon ?? ""
        grey: !cell.lit
        opacity: cell.lit ? 1 : 0.28
    }
    Rectangle {
        objectName: "chosenRing"
        anchors.fill: parent
        visible: cell.rune.on
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.lavender
    }
    // The dashed ring of a recommended rune the page dropped: 3 on, 2 off.
    Repeater {
        model: cell.rune.recommended && !cell.rune.on ? Math.max(4, Math.floor(Math.PI * cell.size / 5)) : 0
        Rectangle {
            id: dash
            required property int index
            readonly property real angle: 2 * Math.PI * index / Math.max(4, Math.floor(Math.PI * cell.size / 5))
            width: 3
            height: 1.5
            radius: 0.75
            color: Theme.lavender
            x: cell.size / 2 + (cell.size / 2 - 0.75) * Math.cos(dash.angle) - dash.width / 2
            y: cell.size / 2 + (cell.size / 2 - 0.75) * Math.sin(dash.angle) - dash.height / 2
            rotation: dash.angle * 180 / Math.PI + 90
        }
    }
    HoverCard {
        anchors.fill: parent
        card: Component {
            ItemCard {
                width: 252
                wholeTone: true
                // The rune is null for a moment while its row goes.
                item: cell.rune ? { name: cell.rune.name, text: cell.rune.text, icon: cell.rune.icon, detail: cell.rune.note, source: cell.rune.source } : ({})
            }
        }
    }
    HoverHandler { enabled: cell.editable; cursorShape: Qt.PointingHandCursor }
    TapHandler { enabled: cell.editable; onTapped: cell.chosen() }
}
