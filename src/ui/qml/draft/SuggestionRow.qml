pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One suggested champion (a row record) of a draft list: the ban, pick, counter, pool or search
// rows, named by `kind`. On the player's own turn a button with the "Select" capsule, or, on the
// champion already on the action, the raised "Lock in" row; a click goes to the shell's click
// command. A click that selected the row while the window was not active never counts as the
// lock-in's first click. Otherwise a plain row with its rates, form or detail at the end. In the
// wide form the rates stand in columns: the toned win rate with its bar, then the pick rate.
Item {
    id: suggestion
    // A list's row: null for a moment while the list lets the row go.
    property var row: ({})
    property bool ban: false
    // The list the row belongs to: "ban", "pick", "counter", "mine" or "search".
    property string kind: ban ? "ban" : "pick"
    property bool clickable: false
    property bool busy: false
    property bool selected: false
    property bool tipBelow: false  // the help shows under the row instead of over the row above
    property bool wide: false
    // The width class asks for the larger icon of pick rows.
    property bool large: false
    // The step, which keeps for all its rows the one hovered and the one a click from an
    // inactive window selected.
    property var panel: null
    // A click is about to go to the shell (the search rows empty their field on it).
    signal picked()
    readonly property var hoverKey: panel ? panel.hoveredRow : null
    readonly property var armedKey: panel ? panel.armedRow : null
    // Rows of different lists never share a key, so a champion hovered in one list stays dark
    // in the others.
    readonly property string key: kind + "|" + (row?.name ?? "")
    readonly property bool button: clickable && row?.id >= 1
    readonly property bool dimmed: row?.dim ?? false
    readonly property bool canClick: button && !busy && !dimmed
    readonly property bool hovered: hoverKey === key && canClick
    readonly property string actionText: Texts.label(selected ? "draft.lock" : "draft.select")
    // The whole action with the champion's name, the first line of the row's help on a turn.
    readonly property string actionLabel: {
        const help = row?.help ?? ""
        const end = help.indexOf("\n")
        return end > 0 ? help.substring(0, end) : actionText
    }
    readonly property bool hasMeta: !!row?.rate
    readonly property bool columns: wide && hasMeta
    readonly property color toneColor: Theme.tone(row?.tone || "muted")
    readonly property real barFill: Math.min(Math.max(((row?.winRate ?? 0) - 0.44) / 0.14, 0), 1)
    // The caption line: the row's caption, then on the player's turn the detail, else the two
    // rate texts when the rates stand nowhere else.
    readonly property string detailPart: !button || columns ? ""
                                         : (row?.detail || (hasMeta ? row.rate + " · " + (row.pick || "") : ""))
    readonly property string captionLine: [row?.caption || "", detailPart].filter((t) => t.length > 0).join(" · ")
    readonly property var form: row?.form ?? null
    readonly property bool hasForm: form !== null && form.length > 0
    // The end of a plain row: nothing beside the rate columns, else the form rings, else the
    // detail, else the toned win rate over the pick rate.
    readonly property string trailing: button ? "action" : columns ? "none" : hasForm ? "form"
                                       : (!!row?.detail || !hasMeta) ? "detail" : "rates"

    // How far the row has come into its selected look and its hover look, 0 to 1: the selection
    // on the selection spring, the hover on an ease-out of 120 ms (200 ms in and out under
    // reduced motion).
    readonly property SpringProgress selection: SpringProgress { on: suggestion.button && suggestion.selected }
    readonly property real springLift: selection.springValue
    readonly property real easedLift: selection.easedValue
    readonly property real lift: selection.value
    property real hoverLift: hovered ? 1 : 0
    Behavior on hoverLift {
        NumberAnimation { duration: Theme.reduced ? 200 : 120; easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutQuad }
    }
    function mix(a, b, t) {
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t)
    }
    readonly property color labelColor: mix(Theme.text, Theme.surface, lift)

    objectName: (ban ? "banRow." : "pickRow.") + row?.id
    readonly property real restHeight: line.implicitHeight + 8
    implicitHeight: restHeight + Math.max(0, 62 - restHeight) * lift
    z: selected ? 1 : 0
    opacity: dimmed ? 0.4 : busy && button ? 0.5 : 1
    // The button's press shrink, also while it is disabled.
    scale: button ? PressFeedback.scale(rowButton.pressed, Theme.reduced) : 1
    Behavior on scale {
        NumberAnimation { duration: PressFeedback.duration(Theme.reduced); easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutQuad }
    }

    function hoverTo(key) { if (panel) panel.hoveredRow = key }
    function arm(key) { if (panel) panel.armedRow = key }
    function press(activeAtPress) {
        if (!canClick) return ""
        const rule = DraftLayout.suggestionClick(selected, activeAtPress, armedKey === key)
        if (rule.armInactive) arm(key)
        else if (rule.clearArmed && armedKey === key) arm(null)
        if (!rule.send) return ""
        picked()
        return panel ? panel.run("click", { champion: row.id, ban: ban }) : "not offered"
    }

    Accessible.role: button ? Accessible.Button : Accessible.StaticText
    Accessible.name: button ? actionLabel : row?.name ?? ""
    Accessible.description: [row?.caption || "", row?.detail ?? ""].filter((t) => t.length > 0).join(", ")
    Accessible.selected: selected

    Accessible.onPressAction: press(true)

    Item {
        id: ground
        visible: suggestion.lift > 0
        opacity: suggestion.lift
        anchors.fill: parent
        Shadow {
            objectName: "selectedShadow"
            anchors.fill: selectedGround
            color: Qt.rgba(0, 0, 0, 0.45)
            blur: 10
            offsetY: 4
            cornerRadius: 8
        }
        SelectedGround {
            id: selectedGround
            objectName: "selectedGround"
            anchors.fill: parent
            on: true
        }
    }
    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            objectName: "rowIcon"
            // The larger icon is the pick list's alone, never the search results'.
            implicitWidth: suggestion.large && suggestion.kind === "pick" ? 32 : 26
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
                objectName: "synergyNote"
                visible: text.length > 0
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: suggestion.row?.synergy || ""
                font: Theme.captionFont
                color: Theme.green
            }
            PlainText {
                objectName: "captionLine"
                visible: text.length > 0
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: suggestion.captionLine
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            BoundLoader {
                Layout.topMargin: 3
                Layout.fillWidth: true
                Layout.maximumWidth: 200
                active: suggestion.kind === "pick" && !suggestion.columns && suggestion.hasMeta
                visible: active
                sourceComponent: RateFill {
                    objectName: "rateBar"
                    fill: suggestion.barFill
                    fillColor: suggestion.toneColor
                }
            }
        }
        BoundLoader {
            active: suggestion.columns
            visible: active
            sourceComponent: RowLayout {
                objectName: "rateColumns"
                spacing: 8
                RowLayout {
                    spacing: 8
                    Layout.preferredWidth: 140
                    Layout.maximumWidth: 140
                    PlainText {
                        objectName: "winRateCell"
                        text: suggestion.row?.rate || ""
                        horizontalAlignment: Text.AlignRight
                        font.family: Theme.family
                        font.pixelSize: Theme.subheadlineFont.pixelSize
                        color: suggestion.toneColor
                        Layout.preferredWidth: 48
                    }
                    RateFill {
                        objectName: "columnBar"
                        fill: suggestion.barFill
                        fillColor: suggestion.toneColor
                        Layout.fillWidth: true
                    }
                }
                PlainText {
                    objectName: "pickShare"
                    text: suggestion.row?.share || ""
                    horizontalAlignment: Text.AlignRight
                    font.family: Theme.family
                    font.pixelSize: Theme.subheadlineFont.pixelSize
                    color: Theme.textTertiary
                    Layout.preferredWidth: 104
                }
            }
        }
        BoundLoader {
            active: suggestion.trailing === "form"
            visible: active
            sourceComponent: FormRings {
                form: suggestion.hasForm ? suggestion.form : []
            }
        }
        BoundLoader {
            active: suggestion.trailing === "detail"
            visible: active
            sourceComponent: PlainText {
                objectName: "rowDetail"
                text: suggestion.row?.detail || ""
                font: Theme.subheadlineFont
                color: Theme.textSecondary
            }
        }
        BoundLoader {
            active: suggestion.trailing === "rates"
            visible: active
            sourceComponent: ColumnLayout {
                objectName: "toneRates"
                spacing: -2
                property string layoutOverlay: "the win rate and the pick rate stand 2 closer than their line boxes"
                PlainText {
                    Layout.alignment: Qt.AlignRight
                    text: suggestion.row?.rate || ""
                    font.family: Theme.family
                    font.pixelSize: Theme.subheadlineFont.pixelSize
                    color: suggestion.toneColor
                }
                PlainText {
                    Layout.alignment: Qt.AlignRight
                    text: suggestion.row?.pick || ""
                    font.family: Theme.family
                    font.pixelSize: Theme.subheadlineFont.pixelSize
                    color: Theme.textTertiary
                }
            }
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
                width: actions.width + 16 + 8 * suggestion.lift
                height: actions.height + 6 + (26 - actions.height) * suggestion.lift
                radius: height / 2
                color: suggestion.mix(suggestion.mix(Qt.rgba(Theme.line.r, Theme.line.g, Theme.line.b, 0), Theme.line, suggestion.hoverLift),
                                      suggestion.mix(Theme.accent, Theme.accentLight, suggestion.hoverLift), suggestion.lift)
                border.width: 1
                border.color: suggestion.mix(Theme.line, Theme.accent, suggestion.lift)
                // Both labels lie on each other, so the capsule keeps the size of the larger one
                // when "Select" turns into "Lock in".
                Item {
                    id: actions
                    anchors.centerIn: parent
                    width: Math.max(selectLabel.implicitWidth, lockLabel.implicitWidth)
                    height: Math.max(selectLabel.implicitHeight, lockLabel.implicitHeight)
                    Row {
                        id: selectLabel
                        anchors.centerIn: parent
                        opacity: 1 - suggestion.lift
                        spacing: 4
                        PlainText {
                            visible: suggestion.ban
                            anchors.verticalCenter: parent.verticalCenter
                            text: Icons.glyph("nosign")
                            font.family: Icons.family
                            font.pixelSize: 11
                            color: suggestion.labelColor
                        }
                        PlainText {
                            objectName: !suggestion.selected ? "actionLabel" : ""
                            text: Texts.label("draft.select")
                            font.family: Theme.family
                            font.pixelSize: Theme.subheadlineFont.pixelSize
                            font.weight: Font.Bold
                            color: suggestion.labelColor
                        }
                    }
                    Row {
                        id: lockLabel
                        anchors.centerIn: parent
                        opacity: suggestion.lift
                        spacing: 4
                        PlainText {
                            visible: suggestion.ban
                            anchors.verticalCenter: parent.verticalCenter
                            text: Icons.glyph("nosign")
                            font.family: Icons.family
                            font.pixelSize: 11
                            color: suggestion.labelColor
                        }
                        PlainText {
                            objectName: suggestion.selected ? "actionLabel" : ""
                            text: Texts.label("draft.lock")
                            font.family: Theme.family
                            font.pixelSize: Theme.subheadlineFont.pixelSize
                            font.weight: Font.Bold
                            color: suggestion.labelColor
                        }
                    }
                }
            }
        }
    }
    MouseArea {
        id: rowButton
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
    HelpTip { shown: tipHover.hovered; place: suggestion.tipBelow ? "below" : "above"; text: suggestion.row?.help || "" }
}
