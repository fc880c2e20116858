pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One lane's pick list (a list record): its champions in order, each with its place, tier,
// rank change, mastery and ownership, a remove button on hover and a context menu to move or
// remove it; a click plans the champion. While empty: the note and the usual champions as
// chips; full: the full note instead of the search field. The row of the lobby's pick is
// marked.
ColumnLayout {
    id: pickList
    // A list's row: null for a moment while the section lets the list go.
    property var record: ({})
    property var panel: null
    readonly property string lane: record?.lane || ""
    readonly property var editor: record?.editor ?? null
    readonly property KeyedListModel rows: record?.rows ?? null
    readonly property int count: rows ? rows.count : 0
    readonly property var usual: record?.usual ?? null
    // The champion under the pointer; a row's leave clears only its own.
    property var hovered: null

    spacing: 4

    function edit(fields) {
        fields.lane = lane
        return panel ? panel.run("list", fields) : "not offered"
    }
    function moveText(key) {
        const moves = editor?.moves
        if (!moves) return ""
        const i = moves.indexOf(key)
        return i < 0 ? "" : moves.get(i).title
    }
    function removeText(index) {
        const removes = editor?.removes
        // A row on its way out has no index.
        return removes && index >= 0 && index < removes.length ? (removes[index] ?? "") : ""
    }

    Repeater {
        model: pickList.rows
        delegate: Item {
            id: rowItem
            required property var model
            required property int index
            readonly property string removeText: pickList.removeText(index)
            readonly property bool hovered: pickList.hovered === model.id
            objectName: "pick." + model.id
            Layout.fillWidth: true
            implicitHeight: Math.max(36, line.implicitHeight + 4)
            readonly property bool selected: model.selected === true
            opacity: model.faint ? 0.4 : 1
            // The reader sees the row through its actions piece below.
            Accessible.ignored: true

            // The lobby's pick: a raised ground with a lavender bar along its leading edge.
            SelectedGround {
                objectName: "pickSelected"
                anchors.fill: parent
                on: rowItem.selected
            }
            RowLayout {
                id: line
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Item {
                    implicitWidth: 30
                    implicitHeight: 30
                    Icon { size: 30; round: true; source: rowItem.model.icon || "" }
                    NumberBadge { number: rowItem.index + 1 }
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    ChampionLine { row: rowItem.model }
                    PlainText {
                        visible: text.length > 0
                        text: rowItem.model.caption || ""
                        font: Theme.subheadlineFont
                        color: Theme.textSecondary
                    }
                }
                RemoveButton {
                    objectName: "pickRemove"
                    opacity: rowItem.hovered ? 1 : 0
                    enabled: rowItem.hovered
                    help: rowItem.removeText
                    Accessible.ignored: true
                    onActivated: pickList.edit({ key: "remove", champion: rowItem.model.id })
                }
            }
            TapHandler {
                acceptedButtons: Qt.LeftButton
                onTapped: pickList.panel.run("view", { champion: rowItem.model.id, lane: pickList.lane })
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: menu.popup()
            }
            HoverHandler {
                onHoveredChanged: {
                    if (hovered) pickList.hovered = rowItem.model.id
                    else if (pickList.hovered === rowItem.model.id) pickList.hovered = null
                }
            }
            // The row for the screen reader: a press plans the champion, and the menu's entries
            // that go somewhere are its named actions.
            AccessibleActions {
                objectName: "pickActions"
                anchors.fill: parent
                label: (rowItem.index + 1) + ". " + rowItem.model.name + (rowItem.model.caption ? ", " + rowItem.model.caption : "")
                selected: rowItem.selected
                pressable: true
                names: {
                    const names = []
                    if (rowItem.index > 0) names.push(pickList.moveText("first"), pickList.moveText("up"))
                    if (rowItem.index < pickList.count - 1) names.push(pickList.moveText("down"))
                    names.push(rowItem.removeText)
                    return names.filter((name) => name.length > 0)
                }
                Accessible.role: Accessible.Button
                onActivated: pickList.panel.run("view", { champion: rowItem.model.id, lane: pickList.lane })
                onTriggered: (name) => {
                    const moves = ["first", "up", "down"]
                    for (const move of moves)
                        if (name === pickList.moveText(move)) return pickList.edit({ key: "move", champion: rowItem.model.id, value: move })
                    if (name === rowItem.removeText) pickList.edit({ key: "remove", champion: rowItem.model.id })
                }
            }
            // The panel shown again: an open menu goes.
            Connections {
                target: pickList.panel
                ignoreUnknownSignals: true
                function onFreshened() { menu.close() }
            }
            PopoverMenu {
                id: menu
                objectName: "pickMenu"
                PanelMenuItem {
                    objectName: "moveFirst"
                    text: pickList.moveText("first")
                    enabled: rowItem.index > 0
                    onTriggered: pickList.edit({ key: "move", champion: rowItem.model.id, value: "first" })
                }
                PanelMenuItem {
                    objectName: "moveUp"
                    text: pickList.moveText("up")
                    enabled: rowItem.index > 0
                    onTriggered: pickList.edit({ key: "move", champion: rowItem.model.id, value: "up" })
                }
                PanelMenuItem {
                    objectName: "moveDown"
                    text: pickList.moveText("down")
                    enabled: rowItem.index < pickList.count - 1
                    onTriggered: pickList.edit({ key: "move", champion: rowItem.model.id, value: "down" })
                }
                PanelMenuItem {
                    objectName: "remove"
                    text: rowItem.removeText
                    onTriggered: pickList.edit({ key: "remove", champion: rowItem.model.id })
                }
            }
        }
    }
    Note {
        objectName: "pickListNote"
        visible: pickList.count === 0 && text.length > 0
        // A list under a lane picker has the picker's note there; its empty note stands here.
        text: (pickList.record?.lanePicker ?? null) === null ? pickList.record?.note || ""
                                                             : pickList.record?.empty || ""
    }
    ColumnLayout {
        visible: pickList.count === 0 && pickList.usual !== null
        spacing: 4
        Note { text: pickList.usual?.title ?? "" }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: pickList.usual?.champions ?? null
                delegate: Rectangle {
                    id: chip
                    required property var model
                    objectName: "usual." + model.id
                    implicitWidth: chipLine.implicitWidth + 12
                    implicitHeight: 24
                    width: implicitWidth
                    height: implicitHeight
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.line
                    Accessible.role: Accessible.Button
                    Accessible.name: chipName.text
                    Accessible.onPressAction: pickList.edit({ key: "add", champion: chip.model.id })
                    Row {
                        id: chipLine
                        anchors.centerIn: parent
                        spacing: 4
                        Icon { size: 18; round: true; source: chip.model.icon || ""; anchors.verticalCenter: parent.verticalCenter }
                        PlainText {
                            id: chipName
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.model.name + " +"
                            font: Theme.subheadlineFont
                        }
                    }
                    TapHandler { onTapped: pickList.edit({ key: "add", champion: chip.model.id }) }
                }
            }
        }
    }
    Note {
        objectName: "pickListFull"
        text: pickList.editor?.full || ""
    }
    onLaneChanged: laneSearch.reset()

    ChampionSearch {
        id: laneSearch
        visible: !pickList.editor?.full
        Layout.fillWidth: true
        editor: pickList.editor
        lane: pickList.lane
        panel: pickList.panel
        // Above the field stand the list's rows or its suggestion chips.
        tipPlace: "inside"
    }
}
