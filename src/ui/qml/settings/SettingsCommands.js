// The command and fields each control of a settings row sends.
.pragma library

// A switch of the row `key`.
function toggle(key, on) { return { name: "setting", fields: { key: key, on: on } } }

// A choice or a number of the row `key`.
function value(key, value) { return { name: "setting", fields: { key: key, value: String(value) } } }

// The button of the row `key`: the row's own command.
function button(key) { return { name: key, fields: {} } }

// An action of a folder row; nothing for an action no command takes.
function action(key, action) {
    if (action === "choose" && (key === "recordFolder" || key === "recordBackup"))
        return { name: "chooseFolder", fields: { value: key === "recordFolder" ? "record" : "backup" } }
    if (key === "recordFolder" && (action === "default" || action === "open"))
        return { name: "recordFolder", fields: { value: action } }
    if (key === "recordBackup" && action === "off")
        return { name: "recordBackup", fields: { value: "off" } }
    return null
}
