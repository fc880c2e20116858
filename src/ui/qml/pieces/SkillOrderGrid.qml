pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The skill order as a grid (the build's levels): a row per skill with its key first, a cell
// per level; in the plan form a level's skill is filled (the ultimate's in lavender) and the
// first three levels are tinted where empty. One element for the reader: "Skill order: Q › W…".
GridLayout {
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

    function role(name) {
        switch (name) {
        case "lavender": return Theme.lavender
        case "violetDeep": return Theme.lavenderDeep
        case "raised": return Theme.wellRaised
        case "surfaceDim": return Theme.well
        case "accent": return Theme.accent
        case "surface": return Theme.surface
        case "textMuted": return Theme.textFaint
        case "text": return Theme.text
        default: return "transparent"
        }
    }

    visible: count > 0
    columns: count + 1
    rowSpacing: 2
    columnSpacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ": " + levels.join(" \u203a ")

    Repeater {
        model: grid.count > 0 ? grid.skills.length * grid.columns : 0
        Item {
            id: cell
            required property int index
            readonly property int row: Math.floor(index / grid.columns)
            readonly property int level: index % grid.columns - 1
            readonly property string skill: grid.skills[row]
            readonly property var look: level < 0 ? null : DraftLayout.skillCell(level, grid.levels[level], skill, grid.taken, grid.plan, grid.next)
            readonly property var ability: level < 0 && grid.abilities ? grid.abilities[skill] ?? null : null
            readonly property bool iconShown: ability !== null && !!ability.icon && grid.cell >= 16
            implicitWidth: level >= 0 || iconShown ? grid.cell : 16
            implicitHeight: grid.cell
            Accessible.ignored: true
            // The head of a row (its icon with its card, or its key letter) is made only in the
            // first column; the level cells hold just their fill and letter.
            BoundLoader {
                anchors.fill: parent
                active: cell.level < 0
                sourceComponent: Item {
                    Icon {
                        objectName: "abilityIcon." + cell.skill
                        visible: cell.iconShown
                        size: grid.cell
                        square: true
                        source: cell.iconShown ? cell.ability.icon : ""
                        HelpTip { shown: abilityHover.hovered && !abilityCard.shown; text: cell.skill }
                        HoverHandler { id: abilityHover }
                    }
                    // A known ability's card, over its icon or its letter, also opens from the keyboard.
                    HoverCard {
                        id: abilityCard
                        objectName: "abilityCard." + cell.skill
                        anchors.fill: parent
                        visible: cell.ability !== null
                        focusable: visible
                        card: Component { ItemCard { width: 252; item: cell.ability } }
                    }
                    // The key letter of a row without its ability's icon: centred in 12, 4 after it.
                    PlainText {
                        visible: cell.level < 0 && !cell.iconShown
                        x: (12 - implicitWidth) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: cell.skill
                        font.family: Theme.monoFamily
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: Theme.textSecondary
                    }
                }
            }
            Rectangle {
                visible: cell.look !== null
                anchors.fill: parent
                radius: 4
                color: cell.look ? grid.role(cell.look.fill) : "transparent"
                border.width: cell.look && cell.look.outline ? 1 : 0
                border.color: Theme.line
            }
            PlainText {
                anchors.centerIn: parent
                visible: cell.look !== null && cell.look.filled
                text: cell.skill
                font.family: Theme.monoFamily
                font.pixelSize: 11
                font.weight: Font.Bold
                color: cell.look ? grid.role(cell.look.letter) : Theme.textSecondary
            }
        }
    }
}
