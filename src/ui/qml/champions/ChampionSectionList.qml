import QtQuick
import QtQuick.Layouts
import Tovlin

// The browser's sections as one scrolling list: each section's header (its tier mark and
// upper-cased title) over its champions, as rows or as a grid of `columns` cells; the empty
// state with "Clear filters"; the footer of the champions rarely played in the lane, which
// unfolds them.
ListView {
    id: sections
    objectName: "sectionList"
    property var list: ({})
    property var screen: null
    property int columns: 0  // 0: rows, else a grid of that many cells
    property string skin: Theme.skin
    readonly property bool empty: {
        const s = list.sections
        if (!s) return true
        for (let i = 0; i < s.count; ++i) if (s.get(i).rows.count > 0) return false
        return true
    }

    // Brings the section of champion `id` into view (keyboard moves only).
    function reveal(id) {
        const s = list.sections
        if (!s) return
        for (let i = 0; i < s.count; ++i) {
            const rows = s.get(i).rows
            for (let j = 0; j < rows.count; ++j) {
                if (rows.get(j).id === id) {
                    positionViewAtIndex(i, ListView.Contain)
                    return
                }
            }
        }
    }

    clip: true
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    model: list.sections || null

    delegate: ColumnLayout {
        id: section
        required property var rows
        required property var title
        required property var tier
        required property int index
        width: sections.width
        spacing: 0
        objectName: "section." + index

        Rectangle {
            visible: !!section.title
            Layout.fillWidth: true
            implicitHeight: 30
            color: sections.skin === "b" ? "transparent" : Theme.background
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Rectangle {
                    visible: section.tier !== null && section.tier !== undefined
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.tier(section.tier || 0).fill
                }
                PlainText {
                    text: (section.title || "").toUpperCase()
                    font: Theme.labelFont
                    color: Theme.textSecondary
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
            }
        }
        Grid {
            visible: sections.columns > 0
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            columns: Math.max(1, sections.columns)
            columnSpacing: 18
            rowSpacing: 18
            Repeater {
                model: sections.columns > 0 ? section.rows : null
                ChampionGridCell {
                    required property var model
                    row: model
                    screen: sections.screen
                    notOwned: sections.list.notOwned || ""
                }
            }
        }
        // In a positioner: the width that picks rows or cells can change while the layouts
        // arrange, and Qt 6.4's layouts then keep a removed row.
        Column {
            Layout.fillWidth: true
            Repeater {
                model: sections.columns > 0 ? null : section.rows
                ChampionRowView {
                    required property var model
                    width: sections.width
                    row: model
                    screen: sections.screen
                }
            }
        }
    }

    footer: ColumnLayout {
        width: sections.width
        spacing: 0
        ColumnLayout {
            objectName: "emptyState"
            visible: sections.empty
            spacing: 4
            Layout.margins: 8
            PlainText {
                text: sections.list.empty || ""
                color: Theme.textSecondary
            }
            PlainText {
                objectName: "clearFilters"
                readonly property bool enabled: (sections.list.filterCount || 0) > 0
                text: sections.list.clear || ""
                font: Theme.captionFont
                color: enabled ? Theme.lavender : Theme.textFaint
                Accessible.role: Accessible.Button
                Accessible.name: text
                TapHandler { enabled: parent.enabled; onTapped: sections.screen.browse("clear") }
            }
        }
        RowLayout {
            objectName: "rareFooter"
            visible: !!sections.list.rare
            spacing: 4
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            PlainText {
                text: sections.list.rare ? sections.list.rare.text : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            PlainText {
                objectName: "showRare"
                visible: !!sections.list.rare && !!sections.list.rare.show
                text: sections.list.rare && sections.list.rare.show ? sections.list.rare.show : ""
                font: Theme.captionFont
                color: Theme.lavender
                Accessible.role: Accessible.Button
                Accessible.name: text
                TapHandler { onTapped: sections.screen.browse("rare") }
            }
        }
        Column {
            Layout.fillWidth: true
            Repeater {
                model: sections.list.rare ? sections.list.rare.rows : null
                ChampionRowView {
                    required property var model
                    width: sections.width
                    row: model
                    screen: sections.screen
                }
            }
        }
    }
}
