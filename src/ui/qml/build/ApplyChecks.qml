pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The what-to-apply tick boxes of an apply record (rune page, summoner spells, item set), side
// by side or, `stacked`, one under another; a tick writes its setting through the shell. The item set's box greys out for a build from the client, keeping its tick.
// Placed by a grid positioner: a label giving way changes no layout's size hints while a layout
// arranges the row that holds them.
Grid {
    id: checks
    objectName: "applyChecks"
    // A tick on an inactive window counts at once.
    readonly property bool acceptsFirstClick: true
    property var apply: null
    property var panel: null
    property bool stacked: false
    // The width the row offers; short of it, the label that saves the most wraps at its widest
    // word, and all of them where that one is not enough.
    property real room: Infinity
    property int revision: 0
    readonly property var lines: {
        void revision
        const all = []
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item) all.push(item)
        }
        return all
    }
    readonly property real naturalWidth: lines.reduce((sum, item) => sum + item.implicitWidth, 0)
                                         + columnSpacing * Math.max(0, lines.length - 1)
    readonly property real deficit: stacked ? 0 : naturalWidth - room
    readonly property real mostSaved: lines.reduce((most, item) => Math.max(most, item.implicitWidth - item.leastWidth), 0)

    columns: stacked ? 1 : Math.max(1, repeater.count)
    columnSpacing: 12
    rowSpacing: 5
    verticalItemAlignment: Grid.AlignVCenter

    Repeater {
        id: repeater
        model: checks.apply?.checks ?? null
        onItemAdded: checks.revision++
        onItemRemoved: checks.revision++
        CheckLine {
            id: check
            required property string key
            required title
            required property bool on
            required property var model
            objectName: "applyCheck." + key
            font: Theme.calloutFont
            width: givesWay ? leastWidth : implicitWidth
            givesWay: checks.deficit > 0.5
                      && (checks.deficit > checks.mostSaved || check.implicitWidth - check.leastWidth >= checks.mostSaved)
            checked: on
            enabled: model.enabled
            opacity: model.enabled ? 1 : 0.5
            onToggled: (wanted) => { if (checks.panel) checks.panel.run("setting", { key: check.key, on: wanted }) }
        }
    }
}
