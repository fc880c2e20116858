pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The player search: the title, the name and tag fields split at a typed "#", the region
// menu, and the recent and kept players offered while the name is typed. Return in either
// field searches with the region shown.
RowLayout {
    id: search
    objectName: "profileSearch"
    property var record: ({})
    property var host: null
    property bool railless: false
    property string modelRegion: ""

    spacing: 10
    // The least width that keeps both fields and the region menu whole.
    readonly property real leastWidth: (searchTitle.visible ? searchTitle.implicitWidth + spacing : 0)
        + searchField.leastWidth + spacing + regionMenu.implicitWidth

    LookupEntry {
        id: entry
        modelRegion: search.modelRegion
        onChanged: {
            if (nameField.text !== entry.name) nameField.text = entry.name
            if (tagField.text !== entry.tag) tagField.text = entry.tag
            if (entry.tagFocused && !tagField.activeFocus) tagField.forceActiveFocus()
        }
    }
    function run() {
        const id = entry.riotId()
        if (id.length > 0 && search.host) search.host.command("lookUp", { value: id, region: entry.regionShown })
    }

    PlainText {
        id: searchTitle
        objectName: "searchTitle"
        visible: !search.railless
        text: search.record.title || ""
        font: Theme.captionFont
        color: Theme.textSecondary
    }

    Rectangle {
        id: searchField
        objectName: "searchField"
        implicitHeight: 30
        implicitWidth: fieldRow.implicitWidth + 20
        // Given less than its own width, the field gives way first, down to its least: the
        // name field at its least beside the whole tag field.
        readonly property real leastWidth: Math.max(search.railless ? 120 : 160,
            20 + glyph.implicitWidth + nameField.Layout.minimumWidth + hash.implicitWidth + tagField.Layout.preferredWidth
            + (busy.visible ? busy.Layout.preferredWidth + fieldRow.spacing : 0) + 3 * fieldRow.spacing)
        Layout.fillWidth: true
        Layout.preferredWidth: implicitWidth
        Layout.minimumWidth: leastWidth
        Layout.maximumWidth: 320
        radius: 8
        color: Theme.well
        border.color: Theme.line
        RowLayout {
            id: fieldRow
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 6
            PlainText { id: glyph; text: Icons.glyph("magnifyingglass"); font.family: Icons.family; font.pixelSize: 12; color: Theme.textSecondary; Accessible.ignored: true }
            TextField {
                id: nameField
                objectName: "nameField"
                placeholderText: (search.railless ? search.record.nameShort : search.record.name) || ""
                maximumLength: 64
                background: null
                color: Theme.text
                placeholderTextColor: Theme.textTertiary
                PlainPlaceholder {}
                font: Theme.bodyFont
                inputMethodHints: Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                // Without the rail, at least its short placeholder's width (44 at most).
                Layout.minimumWidth: search.railless ? Math.min(44, implicitWidth) : 60
                onTextEdited: {
                    entry.name = text
                    // The suggestions follow a name the model takes (at most 16 characters).
                    const typed = text.trim()
                    if (search.host && text.indexOf("#") < 0 && [...typed].length <= 16)
                        search.host.command("lookupTyped", { value: typed })
                }
                onAccepted: search.run()
                onActiveFocusChanged: if (activeFocus) entry.tagFocused = false
                Keys.onDownPressed: if (popup.suggestions && popup.suggestions.count > 0) { popup.open(); popup.contentItem.forceActiveFocus() }
            }
            PlainText { id: hash; text: "#"; color: Theme.textTertiary; Accessible.ignored: true }
            TextField {
                id: tagField
                objectName: "tagField"
                placeholderText: search.record.tag || ""
                maximumLength: 16
                background: null
                color: Theme.text
                placeholderTextColor: Theme.textTertiary
                PlainPlaceholder {}
                font: Theme.bodyFont
                inputMethodHints: Qt.ImhNoPredictiveText
                Layout.preferredWidth: search.railless ? 44 : 64
                Layout.minimumWidth: Layout.preferredWidth
                onTextEdited: entry.tag = text
                onAccepted: search.run()
                onActiveFocusChanged: entry.tagFocused = activeFocus
            }
            BusyIndicator {
                id: busy
                objectName: "lookingUp"
                visible: !!search.record.busy
                running: visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
        }

        // The entries' face, to measure them.
        PlainItemDelegate { id: entryProbe; visible: false }
        FontMetrics { id: entryMetrics; font: entryProbe.font }

        Popover {
            id: popup
            readonly property var suggestions: search.record.suggestions || null
            ListRevision {
                id: entriesChanges
                target: popup.suggestions
            }
            // The widest entry's width, its row's insets included.
            readonly property real entriesWidth: {
                if (entriesChanges.revision < 0 || !popup.visible || !popup.suggestions) return 0
                let widest = 0
                for (let i = 0; i < popup.suggestions.count; ++i) {
                    const s = popup.suggestions.get(i)
                    widest = Math.max(widest, entryMetrics.advanceWidth(ShownText.riotId(s.riotId) + " · " + s.region))
                }
                return Math.ceil(widest) + entryProbe.leftPadding + entryProbe.rightPadding
                    + popup.leftPadding + popup.rightPadding + 1
            }
            y: parent.height + 4
            // As wide as the field, or as its widest entry where that is wider (within the window).
            preferredWidth: Math.max(parent.width, popup.entriesWidth)
            visible: nameField.activeFocus && !!suggestions && suggestions.count > 0 && nameField.text.trim().length > 0
            padding: 4
            background: Rectangle { color: Theme.popover; radius: 8; border.color: Theme.line }
            contentItem: ListView {
                implicitHeight: contentHeight
                model: popup.suggestions
                delegate: PlainItemDelegate {
                    required property var model
                    objectName: "suggestion"
                    width: ListView.view.width
                    text: ShownText.riotId(model.riotId) + " · " + model.region
                    onClicked: {
                        entry.name = model.riotId + "#" + model.region
                        popup.close()
                    }
                }
            }
        }
    }

    RegionMenu {
        id: regionMenu
        objectName: "regionMenu"
        regions: entry.regions
        currentText: entry.regionShown
        onChosen: (region) => entry.region = region
        Accessible.name: search.record.regionLabel || ""
    }
}
