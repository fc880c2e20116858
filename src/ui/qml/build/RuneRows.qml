pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A build's runes (a build record). Full: the keystone as a prominent entry, the primary runes
// beside the secondary ones with the shard icons under them, then the two trees' names.
// Compact: one row of the rune icons, then the trees' and the shards' names.
ColumnLayout {
    id: rows
    objectName: "runeRows"
    property var build: null
    property bool compact: false
    property real iconSize: 22
    property var panel: null
    readonly property var shards: build?.shards ?? null

    function shardNames() {
        const names = []
        for (let i = 0; shards && i < shards.count; ++i) names.push(shards.get(i).name)
        return names
    }

    spacing: 6

    // Full form.
    DescribedEntry {
        objectName: "keystoneEntry"
        visible: !rows.compact
        Layout.fillWidth: true
        item: rows.build?.keystone ?? null
        prominent: true
        size: 30
        panel: rows.panel
    }
    RowLayout {
        objectName: "runeColumns"
        visible: !rows.compact
        Layout.fillWidth: true
        spacing: 8
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 4
            Repeater {
                model: rows.build?.primaryRunes ?? null
                DescribedEntry {
                    required property var model
                    Layout.fillWidth: true
                    item: model
                    size: rows.iconSize
                    panel: rows.panel
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 4
            Repeater {
                model: rows.build?.secondaryRunes ?? null
                DescribedEntry {
                    required property var model
                    Layout.fillWidth: true
                    item: model
                    size: rows.iconSize
                    panel: rows.panel
                }
            }
            RowLayout {
                objectName: "shardIcons"
                Layout.topMargin: 2
                spacing: 6
                Repeater {
                    model: rows.shards
                    ItemIcon { required property var model; round: true; size: 18; item: model }
                }
            }
        }
    }
    PlainText {
        objectName: "runeTrees"
        // One line at most: the names are cut where they do not fit.
        readonly property bool cutAllowed: true
        visible: !rows.compact && text.length > 0
        Layout.fillWidth: true
        text: [rows.build?.primaryStyle ?? "", rows.build?.secondaryStyle ?? ""].filter((t) => t.length > 0).join(" · ")
        font: Theme.captionFont
        color: Theme.textSecondary
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // Compact form.
    RowLayout {
        objectName: "runeIcons"
        visible: rows.compact
        spacing: 6
        ItemIcon { size: 28; item: rows.build?.keystone ?? null }
        Repeater {
            model: rows.build?.primaryRunes ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
        Repeater {
            model: rows.build?.secondaryRunes ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
    }
    PlainText {
        objectName: "runeNames"
        visible: rows.compact && text.length > 0
        Layout.fillWidth: true
        text: [rows.build?.primaryStyle ?? "", rows.build?.secondaryStyle ?? ""].concat(rows.shardNames())
            .filter((t) => t.length > 0).join(" · ")
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
