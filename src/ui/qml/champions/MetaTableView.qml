pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The table mode: the table bar (the lane picker, the filters and their chips, the lane with
// the count, Meta or Mine and the view switch), then the lane's meta tier table with its sort headers, or
// the player's own pool with the champions that suit them.
ColumnLayout {
    id: mode
    property var list: ({})
    property var screen: null
    readonly property var table: list.table || ({})
    readonly property bool mine: table.source === "mine"
    // Column widths of the meta table; the mastery column goes with its head. Too narrow a
    // table scrolls sideways rather than squeeze its champion column.
    readonly property var columns: ChampionLayout.metaColumns(tableScroll.width, !table.noMastery)
    readonly property list<real> widths: columns.widths

    spacing: 12

    RowLayout {
        objectName: "tableBar"
        Layout.fillWidth: true
        spacing: 10
        Segmented {
            objectName: "tablePositions"
            entries: mode.list.positions || null
            current: mode.list.position || "all"
            titles: ({ jungle: Texts.label("lane.short.jungle"), support: Texts.label("lane.short.support") })
            onChosen: (key) => mode.screen.browse("position", { value: key })
        }
        FiltersButton { list: mode.list; screen: mode.screen }
        ClassChips { list: mode.list; screen: mode.screen }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        PlainText { objectName: "tableCount"; text: mode.table.title || ""; font: Theme.captionFont; color: Theme.textSecondary }
        Segmented {
            objectName: "sourcePicker"
            entries: mode.table.sources || null
            current: mode.table.source || "meta"
            onChosen: (key) => mode.screen.browse("source", { value: key })
        }
        Segmented {
            entries: mode.list.views || null
            current: mode.list.view || "table"
            hidden: mode.screen && ChampionLayout.gridOffered(mode.screen.width) ? [] : ["grid"]
            onChosen: (key) => mode.screen.browse("view", { value: key })
        }
    }

    // Why the table is empty, when it cannot be filled.
    PlainText {
        objectName: "tableEmpty"
        visible: !!mode.table.empty
        text: mode.table.empty || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    // Meta tier table.
    Card {
        objectName: "metaTable"
        visible: !mode.mine
        Layout.fillWidth: true
        Layout.fillHeight: true
        fill: true
        spacing: 0
        Flickable {
            id: tableScroll
            objectName: "metaTableScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: Math.max(width, mode.columns.content)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: mode.columns.scrolls
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
            ColumnLayout {
                width: tableScroll.contentWidth
                height: tableScroll.height
                spacing: 0
                RowLayout {
                    objectName: "tableHeads"
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    Layout.preferredHeight: 30
                    spacing: 12
                    Repeater {
                        model: mode.table.heads || null
                        PlainText {
                            id: head
                            required property int index
                            required property string title
                            required property bool sorted
                            required property var key
                            required property var help
                            objectName: "head." + (key || index)
                            Layout.preferredWidth: mode.widths[index] ?? 0
                            Layout.fillWidth: index === 1
                            // One line at its size in the column's frame: a title longer than
                            // its column ends in an ellipsis, its whole text still read out.
                            readonly property bool cutAllowed: true
                            text: title
                            elide: Text.ElideRight
                            font.family: Theme.family
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: sorted ? Theme.text : Theme.textSecondary
                            Accessible.role: key ? Accessible.Button : Accessible.ColumnHeader
                            Accessible.name: title
                            HoverHandler { id: headHover }
                            HelpTip { shown: headHover.hovered && !!head.help; text: head.help || "" }
                            TapHandler {
                                enabled: !!head.key
                                onTapped: mode.screen.browse("sort", { value: head.key })
                            }
                        }
                    }
                }
                ListView {
                    id: metaRows
                    objectName: "metaRows"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // Only the groups in sight are made, each at once: a group made ahead of
                    // sight is made over several frames, and a sort or a lane change that
                    // removes it meanwhile cancels a creation past the model's new end.
                    cacheBuffer: 0
                    model: mode.table.groups || null
                    ScrollIndicator.vertical: ScrollIndicator { objectName: "metaScrollIndicator" }
                    delegate: Item {
                        id: group
                        required property KeyedListModel rows
                        required property var title
                        required property var tier
                        width: metaRows.width
                        implicitHeight: groupRows.implicitHeight
                        // Held at the top of the table while the group's rows scroll under it.
                        SectionHeaderRow {
                            visible: !!group.title
                            width: group.width
                            y: Math.max(0, Math.min(metaRows.contentY - group.y, group.height - 30))
                            title: group.title || ""
                            tier: group.tier
                        }
                        ColumnLayout {
                            id: groupRows
                            width: group.width
                            spacing: 0
                            Item {
                                visible: !!group.title
                                Layout.fillWidth: true
                                implicitHeight: 30
                            }
                            Repeater {
                                model: group.rows
                                MetaTableRow {
                                    id: metaRow
                                    required property var model
                                    Layout.fillWidth: true
                                    row: model
                                    widths: mode.widths
                                    noMastery: !!mode.table.noMastery
                                    movedHelp: mode.table.movedHelp || ""
                                    onChosen: mode.screen.run("champion", { champion: metaRow.model.champion.id, lane: mode.table.lane })
                                    onMenuAsked: (item) => { if (metaRow.model.menu) mode.screen.openListMenu(item, metaRow.model.champion.id, metaRow.model.menu) }
                                    onMenuRun: (toggle) => mode.screen.run("list", { key: toggle.on ? "remove" : "add", champion: metaRow.model.champion.id, lane: toggle.lane })
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The own pool: the champions that suit the player, then their own graded champions; made
    // only while shown.
    BoundLoader {
        active: mode.mine
        visible: mode.mine
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: ColumnLayout {
            objectName: "ownPool"
            spacing: 12
            FitCard { Layout.fillWidth: true; pool: mode.table.mine || ({}); screen: mode.screen; lane: mode.table.lane || "" }
            OwnPoolTable { Layout.fillWidth: true; Layout.fillHeight: true; pool: mode.table.mine || ({}); screen: mode.screen; lane: mode.table.lane || "" }
        }
    }
}
