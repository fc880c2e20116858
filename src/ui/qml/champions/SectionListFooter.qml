pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The foot of the browser's list: the empty state with "Clear filters", and the footer of the
// champions rarely played in the lane, which unfolds them.
ColumnLayout {
    id: footer
    property var list: ({})
    property var screen: null
    property bool empty: false
    property int columns: 0  // 0: rows, else the list is a grid and the rare ones are its cells
    // The champions rarely played in the lane, when the lane has some.
    readonly property var rare: list.rare || null
    spacing: 0
    ColumnLayout {
        objectName: "emptyState"
        visible: footer.empty
        // The text padded 8 all round, the button 8 in under it.
        spacing: 8
        Layout.margins: 8
        Layout.bottomMargin: 0
        PlainText {
            text: footer.list.empty || ""
            color: Theme.textSecondary
        }
        PlainText {
            id: clearFilters
            objectName: "clearFilters"
            readonly property bool enabled: (footer.list.filterCount || 0) > 0
            text: footer.list.clear || ""
            font: Theme.captionFont
            color: enabled ? Theme.lavender : Theme.textFaint
            Accessible.role: Accessible.Button
            Accessible.name: text
            TapHandler { enabled: clearFilters.enabled; onTapped: footer.screen.browse("clear") }
        }
    }
    RowLayout {
        objectName: "rareFooter"
        visible: footer.rare !== null
        spacing: 4
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        // Wraps in a narrow column rather than pushing the button out of the list.
        PlainText {
            Layout.fillWidth: true
            text: footer.rare ? footer.rare.text : ""
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        PlainText {
            objectName: "showRare"
            Layout.minimumWidth: implicitWidth
            visible: !!footer.rare && !!footer.rare.show
            text: footer.rare && footer.rare.show ? footer.rare.show : ""
            font: Theme.captionFont
            color: Theme.lavender
            Accessible.role: Accessible.Button
            Accessible.name: text
            TapHandler { onTapped: footer.screen.browse("rare") }
        }
    }
    Column {
        Layout.fillWidth: true
        Repeater {
            model: footer.rare && footer.columns <= 0 ? footer.rare.rows : null
            ChampionRowView {
                required property var model
                width: footer.width
                row: model
                screen: footer.screen
            }
        }
    }
    // In the grid the rare champions are cells too, one per line under the footer.
    Column {
        objectName: "rareCells"
        Repeater {
            model: footer.rare && footer.columns > 0 ? footer.rare.rows : null
            ChampionGridCell {
                required property var model
                row: model
                screen: footer.screen
                notOwned: footer.list.notOwned || ""
            }
        }
    }
}
