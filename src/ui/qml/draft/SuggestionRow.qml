pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One suggested champion (a row record) of the ban or pick list. On the player's own turn a
// button with the "Select" capsule, or, on the champion already on the action, the raised
// "Lock in" row; a click goes to the shell's click command. A click that selected the row
// while the window was not active never counts as the lock-in's first click. Otherwise a plain
// row with its rates, form or detail.
Item {
    id: suggestion
    // A list's row: null for a moment while the list lets the row go.
    property var row: ({})
    property bool ban: false
    property bool clickable: false
    property bool busy: false
    property bool selected: false
    property bool wide: false
    property bool large: false
    // The step, which keeps for all its rows the one hovered and the one a click from an
    // inactive window selected.
    property var panel: null
    readonly property var hoverKey: panel ? panel.hoveredRow : null
    readonly property var armedKey: panel ? panel.armedRow : null
    readonly property string key: (ban ? "ban." : "pick.") + row?.id
    readonly property bool button: clickable && row?.id >= 1
    readonly property bool dimmed: row?.dim ?? false
    readonly property bool canClick: button && !busy && !dimmed
    readonly property bool hovered: hoverKey === key && canClick
    readonly property string actionText: Texts.label(selected ? "draft.lock" : "draft.select")

    objectName: (ban ? "banRow." : "pickRow.") + row?.id
    implicitHeight: Math.max(button && selected ? 62 : 0, line.implicitHeight + 8)
    z: selected ? 1 : 0
    opacity: dimmed ? 0.4 : busy && button ? 0.5 : 1

    function hoverTo(key) { if (panel) panel.hoveredRow = key }
    function arm(key) { if (panel) panel.armedRow = key }
    function press(activeAtPress) {
        if (!canClick) return ""
        const rule = DraftLayout.suggestionClick(selected, activeAtPress, armedKey === key)
        if (rule.armInactive) arm(key)
        else if (rule.clearArmed && armedKey === key) arm(null)
        if (!rule.send) return ""
        return panel ? panel.run("click", { champion: row.id, ban: ban }) : "not offered"
    }

    Accessible.role: button ? Accessible.Button : Accessible.StaticText
    Accessible.name: button ? actionText : row?.name ?? ""
    Accessible.description: [row?.caption || "", row?.detail ?? ""].filter((t) => t.length > 0).join(", ")
    Accessible.selected: selected
    Accessible.onPressAction: press(true)

    Rectangle {
        objectName: "selectedGround"
        visible: suggestion.button && suggestion.selected
        anchors.fill: parent
        anchors.leftMargin: -6
        anchors.rightMargin: -6
        radius: 8
        color: Theme.cardEdge
        clip: true
        Rectangle { width: 2; height: parent.height; color: Theme.lavender }
    }
    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            implicitWidth: suggestion.large ? 32 : 26
            implicitHeight: implicitWidth
            Icon { size: parent.implicitWidth; round: true; source: suggestion.row?.icon || "" }
            NumberBadge {
                visible: (suggestion.row?.place ?? null) !== null
                number: suggestion.row?.place || 0
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            ChampionLine { row: suggestion.row }
            PlainText {
                visible: text.length > 0
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: suggestion.row?.caption || ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        PlainText {
            objectName: "rates"
            visible: suggestion.wide && !!suggestion.row?.rate
            text: (suggestion.row?.rate || "") + (suggestion.row?.pick ? "   " + suggestion.row.pick : "")
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
        }
        PlainText {
            visible: !suggestion.button && !suggestion.wide && text.length > 0
            text: suggestion.row?.detail || suggestion.row?.rate || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        Item {
            visible: suggestion.button
            implicitWidth: suggestion.wide ? 96 : capsule.width
            implicitHeight: capsule.height
            Rectangle {
                id: capsule
                objectName: "actionCapsule"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                opacity: suggestion.dimmed ? 0 : 1
                width: action.implicitWidth + (suggestion.selected ? 24 : 16)
                height: suggestion.selected ? 32 : action.implicitHeight + 6
                radius: height / 2
                color: suggestion.selected ? (suggestion.hovered ? Theme.accentLight : Theme.accent)
                                           : suggestion.hovered ? Theme.line : "transparent"
                border.width: 1
                border.color: suggestion.selected ? Theme.accent : Theme.line
                Behavior on color { ColorAnimation { duration: Theme.reduced ? 200 : 120 } }
                Row {
                    id: action
                    anchors.centerIn: parent
                    spacing: 4
                    PlainText {
                        visible: suggestion.ban
                        anchors.verticalCenter: parent.verticalCenter
                        text: Icons.glyph("nosign")
                        font.family: Icons.family
                        font.pixelSize: 11
                        color: actionLabel.color
                    }
                    PlainText {
                        id: actionLabel
                        objectName: "actionLabel"
                        text: suggestion.actionText
                        font.family: Theme.family
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        color: suggestion.selected ? Theme.surface : Theme.text
                    }
                }
            }
        }
    }
    MouseArea {
        objectName: "rowButton"
        anchors.fill: parent
        enabled: suggestion.button
        hoverEnabled: true
        cursorShape: suggestion.canClick ? Qt.PointingHandCursor : Qt.ArrowCursor
        property bool activeAtPress: true
        onPressed: activeAtPress = suggestion.Window.active
        onClicked: suggestion.press(activeAtPress)
        onContainsMouseChanged: {
            if (containsMouse) suggestion.hoverTo(suggestion.key)
            else if (suggestion.hoverKey === suggestion.key) suggestion.hoverTo(null)
        }
    }
    HoverHandler { id: tipHover }
    HelpTip { shown: tipHover.hovered; text: suggestion.row?.help || "" }
}
