pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The list column's toolbar, its rows picked by what fits the column: the compact row (no class
// chosen: Filters, the short grouping menu and the view switch); else the filter rows (the
// button with the count, the class chips in one, two or three rows) over the grouping row (the
// "Group by:" menu or its short form beside the view switch, or the menu over the switch).
Item {
    id: bar
    objectName: "browserToolbar"
    property var list: ({})
    property var screen: null
    property var hiddenViews: []
    // The width it stands in, given by its column before the column's layout runs: a form
    // picked from the width the layout hands out would change the height the layout has
    // just placed.
    property real available: width
    readonly property int classes: list.filterCount || 0
    readonly property int firstCount: ChampionLayout.firstChipRow(classes)
    // The chips of every chosen class side by side, as one row would take them.
    readonly property real chipsWidth: firstChips.allWidth
    readonly property var form: ChampionLayout.browserToolbar(available, {
        filters: filtersButton.implicitWidth,
        chips: chipsWidth,
        count: count.implicitWidth,
        groupLong: grouping.longWidth,
        groupShort: grouping.shortWidth,
        view: viewSwitch.implicitWidth,
        classes: classes
    })
    readonly property bool compact: form.compact
    readonly property int filterRows: form.filterRows
    readonly property int groupingForm: form.groupingForm

    // Where the pieces stand in each form.
    readonly property real filterBottom: compact ? 0
                                       : filterRows === 1 ? 24
                                       : filterRows === 2 ? 24 + 6 + 20
                                       : 24 + 6 + 20 + 6 + 20
    readonly property real groupTop: compact ? 0 : filterBottom + 10

    implicitHeight: compact ? 24 : groupTop + (groupingForm === 3 ? 24 + 8 + 24 : 24)

    FiltersButton {
        id: filtersButton
        x: 0
        y: 0
        list: bar.list
        screen: bar.screen
    }
    ClassChips {
        id: firstChips
        objectName: "firstChips"
        list: bar.list
        screen: bar.screen
        to: bar.filterRows === 3 ? bar.firstCount : -1
        x: bar.filterRows === 1 ? filtersButton.width + 6 : 0
        y: bar.filterRows === 1 ? 2 : 24 + 6
    }
    ClassChips {
        id: restChips
        objectName: "restChips"
        list: bar.list
        screen: bar.screen
        from: bar.filterRows === 3 ? bar.firstCount : bar.classes
        x: bar.filterRows === 3 ? 0 : firstChips.x + firstChips.width + 4
        y: bar.filterRows === 3 ? 24 + 6 + 20 + 6 : firstChips.y
    }
    PlainText {
        id: count
        objectName: "championCount"
        visible: !bar.compact
        x: bar.filterRows === 1 ? firstChips.x + bar.chipsWidth + 6 : bar.width - width
        anchors.verticalCenter: filtersButton.verticalCenter
        text: bar.list.count || ""
        font: Theme.captionFont
        color: Theme.textSecondary
    }
    ChoiceMenu {
        id: grouping
        objectName: "groupingMenu"
        x: bar.compact ? filtersButton.width + 6 : 0
        y: bar.groupTop
        plain: true
        brief: bar.compact || bar.groupingForm === 2
        lead: bar.list.groupTitle || ""
        help: bar.list.groupTitle || ""
        entries: bar.list.groups || null
        current: bar.list.group || ""
        onChosen: (key) => bar.screen.browse("group", { value: key })
    }
    Segmented {
        id: viewSwitch
        objectName: "viewSwitch"
        x: bar.groupingForm === 3 && !bar.compact ? 0 : bar.width - width
        y: bar.groupingForm === 3 && !bar.compact ? bar.groupTop + 24 + 8 : bar.groupTop
        entries: bar.list.views || null
        current: bar.list.view || "list"
        hidden: bar.hiddenViews
        onChosen: (key) => bar.screen.browse("view", { value: key })
    }
}
