pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The search field of a list's editor (an editor record) with its result rows: typing sends
// the text, Return adds the best match, a click on a result adds that champion; the field
// empties after every add. `lane` names the pick list; empty for the ban list.
ColumnLayout {
    id: search
    property var editor: null
    property string lane
    property var panel: null
    readonly property KeyedListModel found: editor?.found ?? null
    readonly property bool hasTarget: (editor?.target ?? null) !== null

    spacing: 4

    // Where the field's Return tip stands: above the field, over its own list (below it stand
    // the found champions the tip names, beside it the next section); "inside" the field where
    // above it stands other content.
    property string tipPlace: "above"
    function edit(fields) {
        if (lane.length > 0) fields.lane = lane
        return panel ? panel.run("list", fields) : "not offered"
    }
    // Empties the field (a new lane's list starts afresh).
    function reset() { field.clear() }
    // The panel shown again: the typed search and its results go.
    Connections {
        target: search.panel
        ignoreUnknownSignals: true
        function onFreshened() {
            if (field.text.length === 0) return
            field.clear()
            search.edit({ key: "search", value: "" })
        }
    }
    function add(champion) {
        const fields = { key: "add" }
        if (champion !== undefined) fields.champion = champion
        if (edit(fields) === "") field.clear()
    }

    SearchField {
        id: field
        objectName: "search." + (search.lane.length > 0 ? search.lane : "ban")
        Layout.fillWidth: true
        placeholder: search.editor?.placeholder ?? ""
        hint: search.editor?.returnHint || ""
        hintPlace: search.tipPlace
        Accessible.name: search.editor?.label ?? ""
        Component.onCompleted: text = search.editor?.search ?? ""
        onTextEdited: search.edit({ key: "search", value: text })
        onAccepted: search.add()
    }
    Repeater {
        model: search.found
        delegate: Item {
            id: result
            required property var model
            readonly property bool target: search.hasTarget && model.id === search.editor.target
            objectName: "found." + model.id
            Layout.fillWidth: true
            implicitHeight: result.line.implicitHeight
            enabled: !model.dim
            // A lane's list fades only what is not owned; the ban list what it refuses.
            opacity: (search.lane.length > 0 ? model.faint === true : model.dim) ? 0.4 : 1
            Accessible.role: Accessible.Button
            Accessible.name: model.name
            Accessible.onPressAction: if (result.enabled) search.add(result.model.id)
            // The row Return would take, reaching past the row as a list row's ground does.
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: -6
                anchors.rightMargin: -6
                anchors.topMargin: -2
                anchors.bottomMargin: -2
                radius: 8
                color: result.target ? Theme.raised : "transparent"
            }
            // A lane's result is its icon beside the bold name and whether it is owned; the ban
            // list's is the panel's champion row.
            readonly property Item line: search.lane.length > 0 ? laneLine : listLine
            ChampionListRow {
                id: listLine
                visible: search.lane.length === 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                row: result.model
            }
            RowLayout {
                id: laneLine
                visible: search.lane.length > 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Icon { size: 26; round: true; source: result.model.icon || "" }
                ColumnLayout {
                    spacing: 0
                    Layout.minimumWidth: 0
                    PlainText {
                        objectName: "foundName"
                        Layout.alignment: Qt.AlignLeft
                        text: result.model.name || ""
                        font.family: Theme.family
                        font.pixelSize: Theme.calloutFont.pixelSize
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    PlainText {
                        objectName: "foundNotOwned"
                        Layout.alignment: Qt.AlignLeft
                        visible: result.model.faint === true
                        text: result.model.caption || ""
                        font: Theme.subheadlineFont
                        color: Theme.textSecondary
                    }
                }
                Item { Layout.fillWidth: true }
            }
            TapHandler { onTapped: search.add(result.model.id) }
        }
    }
    Note {
        objectName: "noMatch." + (search.lane.length > 0 ? search.lane : "ban")
        text: search.editor?.noMatch || ""
    }
}
