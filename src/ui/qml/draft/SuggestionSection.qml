pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ban or the pick section (a card record), highlighted while it is the player's turn: the
// title and the turn-state line (the done mark in green, two lines high). The ban section then
// has its suggestions, the search field with the found champions (typing searches, Return
// selects the best match and never locks in) and the note; the pick section the no-list note,
// in the wide form the rate columns' header, the pick rows and the search field with the found
// champions. Once the pick is locked in, the pick section shows only the chosen build's row,
// and that only while the build stands beside the draft (`beside`).
Item {
    id: section
    // Rows made with the list are there from the start; only rows added later come in.
    property bool settled: false
    Timer { running: true; interval: 0; onTriggered: section.settled = true }
    property var card: ({})
    property bool ban: false
    property bool wide: false
    property bool large: false
    property bool beside: false
    property var panel: null
    // The build's pending line (the draft's), shown by the chosen build's row while it has no build.
    property var pending: null
    // The turn highlight: on while it is the player's turn, swelling at each new `trigger`.
    property bool turn: false
    property int trigger: 0
    readonly property var editor: card.search || null
    // The shown search was emptied on a return to the page: its results stay hidden (the
    // panel's flag, until the shown search is empty or the player types again).
    property bool searchCleared: false
    readonly property bool searching: !!editor && editor.search.length > 0 && !searchCleared
    readonly property bool busy: !!card.status?.busy
    readonly property var selectedId: card.selected === undefined ? null : card.selected
    // Where the selected row (the one with "Lock in") stands among the rows; -1 for none. The
    // rows after it show their help below them, so that no help covers its "Lock in".
    readonly property int selectedIndex: {
        const rows = section.card.rows
        if (section.selectedId === null || !rows || rows.count === undefined) return -1
        for (let i = 0; i < rows.count; ++i)
            if (rows.get(i).id === section.selectedId) return i
        return -1
    }
    readonly property bool shown: !!card && card.title !== undefined && card.title.length > 0
    readonly property bool locked: !section.ban && section.card.done === true
    readonly property var chosen: section.card.chosen ?? null

    visible: shown

    // Empties the search, in the field and in the shell.
    function clearSearch() {
        field.clear()
        if (panel) panel.typeSearch(ban, "")
    }
    // Empties the field alone (the shell's text is emptied by the caller).
    function clearField() { field.clear() }
    objectName: ban ? "banSection" : "pickSection"
    implicitHeight: face.implicitHeight

    PulseCard {
        objectName: "turnPulse"
        anchors.fill: parent
        active: section.turn
        trigger: section.trigger
        // The card's own corner: the glass card's is rounder.
        radius: Theme.skin === "b" ? 20 : 16
    }
    Card {
        id: face
        anchors.fill: parent
        ground: section.turn ? Theme.edge : Theme.card
        padding: 12
        spacing: 6
        titleGap: 6
        titleStyle: "section"
        title: section.card.title || ""
        TurnStateLine {
            objectName: "turnState"
            Layout.fillWidth: true
            status: section.card.status ?? null
            bold: section.card.bold === true
            done: section.card.done === true
        }
        // The chosen build beside the draft, made only once the pick is locked.
        BoundLoader {
            Layout.fillWidth: true
            active: section.locked && section.beside && !!section.chosen
            visible: active
            sourceComponent: RowLayout {
                objectName: "chosenBuild"
                spacing: 10
                Icon {
                    visible: !!section.chosen?.icon
                    size: 34
                    square: true
                    source: section.chosen?.icon ?? ""
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    PlainText {
                        visible: text.length > 0
                        text: section.chosen?.champion ?? ""
                        font.family: Theme.family
                        font.pixelSize: Theme.calloutFont.pixelSize
                        font.weight: Font.Bold
                    }
                    PlainText {
                        visible: text.length > 0 && !chosenLoad.visible
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: section.chosen?.loading || section.chosen?.caption || ""
                        font: Theme.subheadlineFont
                        color: Theme.textSecondary
                    }
                    // Without its build: the failure in red with Retry, or the loading text.
                    BuildLoadingState {
                        id: chosenLoad
                        objectName: "chosenLoadState"
                        visible: !!section.chosen?.loading && section.pending !== null
                        Layout.fillWidth: true
                        pending: section.pending
                        panel: section.panel
                    }
                }
                PlainText {
                    objectName: "chosenApplied"
                    visible: text.length > 0
                    text: section.chosen?.applied ?? ""
                    font.family: Theme.family
                    font.pixelSize: Theme.subheadlineFont.pixelSize
                    font.weight: Font.Bold
                    color: Theme.green
                }
            }
        }
        Note {
            objectName: "pickNote"
            visible: !section.ban && !section.locked && text.length > 0
            text: section.ban ? "" : section.card.note || ""
        }
        RowLayout {
            objectName: "rateHeader"
            visible: section.wide && !section.ban && !section.locked
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            PlainText {
                text: section.card.heads?.[0] ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.preferredWidth: 140
            }
            PlainText {
                text: section.card.heads?.[1] ?? ""
                horizontalAlignment: Text.AlignRight
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.preferredWidth: 104
            }
            // Over the rows' action slot while the rows have one.
            Item {
                visible: section.card.clickable === true
                implicitWidth: 96
                implicitHeight: 1
            }
        }
        Repeater {
            model: section.locked ? null : section.card.rows ?? null
            // Each row comes in as it is inserted, on an item around it, so that the row's own
            // opacity (a dimmed or waiting row) stays its own.
            delegate: Item {
                id: entry
                required property var model
                required property int index
                Layout.fillWidth: true
                implicitWidth: cardRow.implicitWidth
                implicitHeight: cardRow.implicitHeight
                z: cardRow.z
                transform: RowEntrance { row: entry; index: entry.index; atMaking: section.settled }
                SuggestionRow {
                    id: cardRow
                    width: entry.width
                    row: entry.model
                    ban: section.ban
                    clickable: section.card.clickable === true
                    busy: section.busy
                    selected: section.selectedId !== null && entry.model.id === section.selectedId
                    tipBelow: section.selectedIndex >= 0 && entry.index > section.selectedIndex
                    wide: section.wide
                    large: section.large
                    panel: section.panel
                }
            }
        }
        SearchField {
            id: field
            objectName: "draftSearch." + (section.ban ? "ban" : "pick")
            visible: !!section.editor && !section.locked
            Layout.fillWidth: true
            placeholder: section.editor ? section.editor.placeholder : ""
            hint: section.editor && section.editor.returnHint && !section.searchCleared ? section.editor.returnHint : ""
            Accessible.name: section.editor ? section.editor.label : ""
            Component.onCompleted: text = section.searching ? section.editor.search : ""
            onTextEdited: if (section.panel) section.panel.typeSearch(section.ban, text)
            // The shell's text is the old search's while it is hidden: Return selects nothing.
            onAccepted: {
                if (section.searchCleared) return
                if (section.panel && section.panel.run("draftReturn", { ban: section.ban }) === "") clear()
            }
        }
        Repeater {
            model: section.searching && !section.locked ? section.editor.found : null
            delegate: Item {
                id: found
                required property var model
                objectName: "draftFound." + model.id
                Layout.fillWidth: true
                implicitHeight: foundRow.implicitHeight
                SuggestionRow {
                    id: foundRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    row: found.model
                    ban: section.ban
                    kind: "search"
                    clickable: section.card.clickable === true
                    busy: section.busy
                    selected: section.selectedId !== null && found.model.id === section.selectedId
                    large: section.large
                    panel: section.panel
                    onPicked: section.clearSearch()
                }
            }
        }
        Note {
            objectName: "draftNoMatch"
            text: section.editor && section.searching && section.editor.noMatch ? section.editor.noMatch : ""
        }
        Note {
            objectName: "banNote"
            visible: section.ban && text.length > 0
            text: section.ban ? section.card.note || "" : ""
        }
    }
}
