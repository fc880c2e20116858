pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
    property bool learnMarks: true  // false: no row is marked as worth learning
    property string skin: Theme.skin
    readonly property bool empty: {
        const s = list.sections
        if (!s) return true
        for (let i = 0; i < s.count; ++i) if (s.get(i).rows.count > 0) return false
        return true
    }

    clip: true
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    // Only the sections in sight are made, each at once: one made ahead of sight is made over
    // several frames, and a lane or a filter that empties the list meanwhile cancels a creation
    // past the model's new end.
    cacheBuffer: 0
    model: list.sections || null
    ScrollIndicator.vertical: ScrollIndicator { objectName: "listScrollIndicator" }

    delegate: ChampionSection {
        width: sections.width
        list: sections.list
        screen: sections.screen
        columns: sections.columns
        learnMarks: sections.learnMarks
        skin: sections.skin
    }
    // The footer by address (Qt 6.4 cannot make a bound component as a list's footer); its
    // values are bound once the list has made it.
    footer: Qt.createComponent("SectionListFooter.qml")
    Binding {
        when: sections.footerItem !== null
        target: sections.footerItem
        property: "width"
        value: sections.width
    }
    Binding {
        when: sections.footerItem !== null
        target: sections.footerItem
        property: "list"
        value: sections.list
    }
    Binding {
        when: sections.footerItem !== null
        target: sections.footerItem
        property: "screen"
        value: sections.screen
    }
    Binding {
        when: sections.footerItem !== null
        target: sections.footerItem
        property: "empty"
        value: sections.empty
    }
    Binding {
        when: sections.footerItem !== null
        target: sections.footerItem
        property: "columns"
        value: sections.columns
    }
}
