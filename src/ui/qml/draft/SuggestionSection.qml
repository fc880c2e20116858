pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ban or the pick section (a card record): the title, the turn-state line (the done mark
// in green), the search field (typing searches, Return selects the best match and never
// locks in), then the found champions while a search is typed, else the suggestions, and the
// note. Highlighted while it is the player's turn.
Item {
    id: section
    property var card: ({})
    property bool ban: false
    property bool wide: false
    property bool large: false
    property var panel: null
    // The turn highlight: on while it is the player's turn, swelling at each new `trigger`.
    property bool turn: false
    property int trigger: 0
    readonly property var editor: card.search || null
    readonly property bool searching: !!editor && editor.search.length > 0
    readonly property bool busy: !!card.status?.busy
    readonly property var selectedId: card.selected === undefined ? null : card.selected
    readonly property bool shown: !!card && card.title !== undefined && card.title.length > 0

    visible: shown
    objectName: ban ? "banSection" : "pickSection"
    implicitHeight: face.implicitHeight

    PulseCard {
        objectName: "turnPulse"
        anchors.fill: parent
        active: section.turn
        trigger: section.trigger
        radius: 16
    }
    Card {
        id: face
        anchors.fill: parent
        ground: section.ban && section.turn ? Theme.cardEdge : Theme.card
        padding: 12
        spacing: 6
        titleGap: 6
        titleStyle: "section"
        title: section.card.title || ""
        RowLayout {
            objectName: "turnState"
            visible: !!section.card.status && section.card.status.text.length > 0
            Layout.fillWidth: true
            Layout.minimumHeight: 34
            spacing: 6
            PlainText {
                visible: section.card.done === true
                text: Icons.glyph("checkmark")
                font.family: Icons.family
                font.pixelSize: 12
                color: Theme.green
            }
            PlainText {
                objectName: "turnStateText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: section.card.status ? section.card.status.text : ""
                font: Theme.bodyFont
                color: section.card.status ? Theme.tint(section.card.status.tint) : Theme.text
            }
        }
        SearchField {
            id: field
            objectName: "draftSearch." + (section.ban ? "ban" : "pick")
            visible: !!section.editor
            Layout.fillWidth: true
            placeholder: section.editor ? section.editor.placeholder : ""
            hint: section.editor && section.editor.returnHint ? section.editor.returnHint : ""
            Accessible.name: section.editor ? section.editor.label : ""
            Component.onCompleted: text = section.editor ? section.editor.search : ""
            onTextEdited: if (section.panel) section.panel.run("draftSearch", { ban: section.ban, value: text })
            onAccepted: {
                if (section.panel && section.panel.run("draftReturn", { ban: section.ban }) === "") clear()
            }
        }
        Note {
            objectName: "draftNoMatch"
            text: section.editor && section.searching && section.editor.noMatch ? section.editor.noMatch : ""
        }
        Repeater {
            model: section.searching ? section.editor.found : section.card.rows ?? null
            delegate: SuggestionRow {
                required property var model
                Layout.fillWidth: true
                row: model
                ban: section.ban
                clickable: section.card.clickable === true
                busy: section.busy
                selected: section.selectedId !== null && model.id === section.selectedId
                wide: section.wide
                large: section.large
                panel: section.panel
            }
        }
        Note {
            objectName: (section.ban ? "ban" : "pick") + "Note"
            text: section.card.note || ""
        }
    }
}
