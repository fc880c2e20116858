pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The what-to-apply tick boxes of an apply record (rune page, summoner spells, item set), side
// by side or, `stacked`, one under another; a tick writes its setting through the shell. The item set's box greys out for a build from the client, keeping its tick.
GridLayout {
    id: checks
    objectName: "applyChecks"
    // A tick on an inactive window counts at once.
    readonly property bool acceptsFirstClick: true
    property var apply: null
    property var panel: null
    property bool stacked: false
    // In the full apply row: the boxes giving way to Apply, each down to
    // its widest word.
    property bool givesWay: false

    columns: stacked ? 1 : Math.max(1, repeater.count)
    columnSpacing: 12
    rowSpacing: 5

    Repeater {
        id: repeater
        model: checks.apply?.checks ?? null
        CheckLine {
            id: check
            required property string key
            required title
            required property bool on
            required property var model
            objectName: "applyCheck." + key
            font: Theme.calloutFont
            givesWay: checks.givesWay
            checked: on
            enabled: model.enabled
            opacity: model.enabled ? 1 : 0.5
            onToggled: (wanted) => { if (checks.panel) checks.panel.run("setting", { key: check.key, on: wanted }) }
        }
    }
}
