pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build tab: OP.GG's build for the lane (or the ARAM build) drawn by the panel's hero
// view; while it loads "Loading from OP.GG…" over a placeholder; or the line saying why there
// is none.
ColumnLayout {
    id: tab
    objectName: "buildTab"
    property var page: ({})
    property var screen: null
    property real screenWidth: 0
    property bool grid: false

    spacing: 12

    // Reports the tab's width; the screen keeps it for the next build views.
    Item {
        Layout.fillWidth: true
        implicitHeight: 0
        onWidthChanged: if (width > 0) tab.screen.buildMeasured = width
    }
    PlainText {
        objectName: "buildLine"
        visible: !tab.page.build && !!tab.page.buildLine
        text: tab.page.buildLine || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Skeleton {
        objectName: "buildLoading"
        visible: !!tab.page.buildLoading && !tab.page.build
        Layout.fillWidth: true
        Layout.preferredHeight: 240
        radius: 16
    }
    HeroView {
        visible: !!tab.page.build
        Layout.fillWidth: true
        page: tab.page.build || ({})
        layoutWidth: ChampionLayout.buildWidth(tab.screenWidth, tab.grid, tab.screen.buildMeasured)
        panel: tab.screen.panelProxy
    }
}
