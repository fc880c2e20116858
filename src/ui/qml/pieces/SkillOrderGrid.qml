pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The skill order as a grid (the build's levels): a row per skill with its key first, a cell
// per level; in the plan form a level's skill is filled (the ultimate's in lavender) and the
// first three levels are tinted where empty. One element for the reader: "Skill order: Q › W…".
// The heads stand in a column of their own; a level is one column of its cells with the single
// letter of its skill, so that a long order makes few items.
Row {
    id: grid
    objectName: "skillGrid"
    property var levels: []
    property real cell: 22
    property string title
    property int taken: 0
    property bool plan: true
    property bool next: false
    // The champion's abilities by key, each an item record; a known one heads its row with its
    // square icon (the key letter under a cell of 16) and a hover card with its text.
    property var abilities: ({})
    readonly property list<string> skills: ["Q", "W", "E", "R"]
    readonly property int count: levels.length
    // An empty cell: the dim well on the solid card; on glass, whose tint is as dark as the well,
    // a shade that steps down from the tint as far as the well does from the card, so the cells
    // still show.
    readonly property color emptyCell: Theme.skin === "b" ? Qt.rgba(0, 0, 0, (Theme.card.r - Theme.well.r) / Theme.glassTint.r) : Theme.well

    function role(name) {
        switch (name) {
        case "lavender": return Theme.lavender
        case "violetDeep": return Theme.lavenderDeep
        case "raised": return Theme.wellRaised
        case "surfaceDim": return grid.emptyCell
        case "accent": return Theme.accent
        case "surface": return Theme.surface
        case "textMuted": return Theme.textFaint
        case "text": return Theme.text
        default: return "transparent"
        }
    }

    visible: count > 0
    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ": " + levels.join(" \u203a ")

    Column {
        spacing: 2
        Repeater {
            model: grid.count > 0 ? grid.skills : []
            Item {
                id: head
                required property string modelData
                readonly property string skill: modelData
                readonly property var ability: grid.abilities ? grid.abilities[skill] ?? null : null
                readonly property bool iconShown: ability !== null && !!ability.icon && grid.cell >= 16
                implicitWidth: iconShown ? grid.cell : 16
                implicitHeight: grid.cell
                width: implicitWidth
                height: implicitHeight
                Accessible.ignored: true
                Icon {
                    objectName: "abilityIcon." + head.skill
                    visible: head.iconShown
                    size: grid.cell
                    square: true
                    source: head.iconShown ? head.ability.icon : ""
                    HelpTip { shown: abilityHover.hovered && !abilityCard.shown; text: head.skill }
                    HoverHandler { id: abilityHover }
                }
                // A known ability's card, over its icon or its letter, also opens from the keyboard.
                HoverCard {
                    id: abilityCard
                    objectName: "abilityCard." + head.skill
                    anchors.fill: parent
                    visible: head.ability !== null
                    focusable: visible
                    card: Component { ItemCard { width: 252; item: head.ability } }
                }
                // The key letter of a row without its ability's icon: centred in 12, 4 after it.
                PlainText {
                    visible: !head.iconShown
                    x: (12 - implicitWidth) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: head.skill
                    font.family: Theme.monoFamily
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    color: Theme.textSecondary
                }
            }
        }
    }
    Repeater {
        model: grid.count
        Item {
            id: level
            required property int index
            readonly property string key: grid.levels[index] ?? ""
            // The row of the level's skill; -1 for a key that heads no row.
            readonly property int row: grid.skills.indexOf(key)
            width: grid.cell
            height: grid.skills.length * (grid.cell + 2) - 2
            Accessible.ignored: true
            Repeater {
                model: grid.skills
                Rectangle {
                    id: cell
                    required property int index
                    required property string modelData
                    readonly property var look: DraftLayout.skillCell(level.index, level.key, modelData, grid.taken, grid.plan, grid.next)
                    y: index * (grid.cell + 2)
                    width: grid.cell
                    height: grid.cell
                    radius: 4
                    color: grid.role(cell.look.fill)
                    border.width: cell.look.outline ? 1 : 0
                    border.color: Theme.line
                }
            }
            PlainText {
                readonly property var look: level.row >= 0 ? DraftLayout.skillCell(level.index, level.key, level.key, grid.taken, grid.plan, grid.next) : null
                visible: look !== null
                // Centred in its cell as an item centred in it would be (an odd cell's centre one lower).
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: Math.max(0, level.row) * (grid.cell + 2) + Math.ceil(grid.cell / 2)
                text: level.key
                font.family: Theme.monoFamily
                font.pixelSize: 11
                font.weight: Font.Bold
                color: look ? grid.role(look.letter) : Theme.textSecondary
            }
        }
    }
}
