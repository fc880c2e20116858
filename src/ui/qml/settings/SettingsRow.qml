pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One setting: its title (over its second line, when it has one) with the control the row
// carries (a switch, a choice, a stepper, a value, a button, a row of actions), then its hint,
// red when it warns, after its symbol. A row may ask for its hint above its actions' line.
GridLayout {
    id: row
    objectName: "settingRow." + row.row.key
    // The setting's row record.
    required property var row
    readonly property bool off: row.row.disabled === true
    readonly property KeyedListModel options: row.row.options ?? null
    readonly property bool hasOptions: (row.options?.count ?? 0) > 0
    readonly property var number: row.row.number ?? null
    readonly property bool actionsInline: row.row.inlineActions === true
    readonly property bool hintFirst: row.row.hintFirst === true
    signal command(string name, var fields)

    function send(c) { if (c) row.command(c.name, c.fields) }

    // One column; the rows place the actions' line and the hint in the order the row asks for.
    columns: 1
    rowSpacing: 4
    // A disabled row is dimmed whole.
    opacity: row.off ? 0.5 : 1

    RowLayout {
        Layout.row: 0
        Layout.fillWidth: true
        spacing: 12
        // The label: the title, and under it, for a two-line label, its second line. A
        // positioner, so its height follows its lines' final wrap on the first showing too.
        Column {
            id: label
            objectName: "rowLabel"
            readonly property real naturalWidth: Math.max(title.visible ? title.implicitWidth : 0,
                                                          sub.visible ? sub.implicitWidth : 0)
            visible: (row.row.title ?? "").length > 0 || (row.row.sub ?? "").length > 0
            spacing: 2
            // The label gives way first: it wraps down to a few words' width before a control
            // is narrowed or pushed out.
            Layout.fillWidth: true
            Layout.preferredWidth: label.naturalWidth
            Layout.minimumWidth: Math.min(label.naturalWidth, 64)
            PlainText {
                id: title
                objectName: "rowTitle"
                visible: text.length > 0
                text: row.row.title
                wrapMode: Text.Wrap
                width: label.width
            }
            PlainText {
                id: sub
                objectName: "rowSub"
                visible: text.length > 0
                text: row.row.sub ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                width: label.width
            }
        }

        ToggleSwitch {
            objectName: "toggle"
            Layout.minimumWidth: implicitWidth
            visible: (row.row.on ?? null) !== null
            checked: row.row.on === true
            enabled: !row.off
            Accessible.name: row.row.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => row.row.on === true)
                row.send(SettingsCommands.toggle(row.row.key, wanted))
            }
        }

        // A choice: segments for a few short choices, else (or when the row asks) a menu.
        Segments {
            objectName: "segments"
            Layout.minimumWidth: implicitWidth
            visible: row.hasOptions && !row.row.menu && row.options.count <= 4
            options: visible ? row.options : null
            current: row.row.value ?? ""
            enabled: !row.off
            Accessible.name: row.row.title
            onChosen: (key) => row.send(SettingsCommands.value(row.row.key, key))
        }
        MenuPicker {
            objectName: "choice"
            Layout.minimumWidth: implicitWidth
            visible: row.hasOptions && (row.row.menu || row.options.count > 4)
            options: visible ? row.options : null
            current: row.row.value ?? ""
            prefix: "choice."
            enabled: !row.off
            Accessible.name: row.row.title
            onChosen: (key) => row.send(SettingsCommands.value(row.row.key, key))
        }

        // A stepper: the number moves by its step between its bounds, its label the row's title.
        Stepper {
            objectName: "number"
            Layout.minimumWidth: implicitWidth
            visible: row.number !== null
            from: row.number?.min ?? 0
            to: row.number?.max ?? 0
            stepSize: row.number?.step ?? 1
            value: row.number?.value ?? 0
            label: row.row.title
            enabled: !row.off
            onStepped: (wanted) => row.send(SettingsCommands.value(row.row.key, wanted))
        }

        PlainText {
            objectName: "value"
            visible: text.length > 0
            text: row.row.text ?? ""
            color: Theme.textSecondary
            elide: Text.ElideMiddle
            Layout.maximumWidth: 320
        }

        // The actions on the title's line, when the row asks for it.
        Row {
            objectName: "inlineActions"
            Layout.minimumWidth: implicitWidth
            visible: row.actionsInline && (row.row.actions?.count ?? 0) > 0
            spacing: 8
            Repeater {
                model: row.actionsInline ? (row.row.actions ?? null) : null
                RowButton {
                    id: inlineAction
                    required property var model
                    objectName: "action." + inlineAction.model.key
                    text: inlineAction.model.title
                    enabled: inlineAction.model.enabled && !row.off
                    onClicked: row.send(SettingsCommands.action(row.row.key, inlineAction.model.key))
                }
            }
        }

        RowButton {
            objectName: "button"
            Layout.minimumWidth: implicitWidth
            // A button may be titled as its row (the card layout's is).
            readonly property string layoutRepeat: text === row.row.title ? "the button is titled as its row" : ""
            visible: text.length > 0
            text: row.row.button ?? ""
            enabled: !row.off
            onClicked: row.send(SettingsCommands.button(row.row.key))
        }
    }

    Flow {
        objectName: "actions"
        visible: !row.actionsInline && (row.row.actions?.count ?? 0) > 0
        spacing: 8
        Layout.row: row.hintFirst ? 2 : 1
        Layout.fillWidth: true
        Repeater {
            model: row.actionsInline ? null : (row.row.actions ?? null)
            RowButton {
                id: action
                required property var model
                objectName: "action." + action.model.key
                text: action.model.title
                enabled: action.model.enabled && !row.off
                onClicked: row.send(SettingsCommands.action(row.row.key, action.model.key))
            }
        }
    }

    RowLayout {
        objectName: "hintLine"
        visible: hint.text.length > 0
        spacing: 6
        Layout.row: row.hintFirst ? 1 : 2
        Layout.fillWidth: true
        PlainText {
            objectName: "hintSymbol"
            visible: text.length > 0
            text: row.row.symbol ? Icons.glyph(row.row.symbol) : ""
            font.family: Icons.family
            font.pixelSize: Theme.captionFont.pixelSize
            color: hint.color
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        PlainText {
            id: hint
            objectName: "hint"
            visible: text.length > 0
            text: row.row.hint ?? ""
            font: Theme.captionFont
            color: row.row.alert ? Theme.red : Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
