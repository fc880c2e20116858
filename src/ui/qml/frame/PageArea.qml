pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The page the player chose; a new page slides in by 8 and fades in. The Live page is the
// companion panel; the other pages come with their own screens, until then each shows its
// title and the frame's notices.
Item {
    id: area
    property SnapshotHost host: null
    property var shell: ({})
    property bool railless: false
    // Whether the page draws the champion-select countdown ring itself (no page does yet).
    property bool ringShown: false
    readonly property string page: area.shell.page || ""
    readonly property string noData: area.shell.noData ?? ""

    function pageTitle(key) { return Texts.titleIn(area.shell.pages, key) }

    // Whether the page comes with a screen of its own.
    function hasScreen(key) {
        switch (key) {
        case "live": case "coach": case "champions": case "profile": case "settings": return true
        default: return false
        }
    }

    onPageChanged: enter.restart()

    // A page's file while it is shown, given the area its bindings read.
    component PageLoader: Loader {
        id: loader
        required property bool shown
        required property url file
        required property Item pageArea
        anchors.fill: parent
        onShownChanged: loader.load()
        Component.onCompleted: loader.load()
        function load() {
            if (loader.shown) loader.setSource(loader.file, { pageArea: loader.pageArea })
            else loader.source = ""
        }
    }

    Item {
        id: content
        objectName: "page." + area.page
        width: area.width
        height: area.height

        // Each page by address, so that its types are loaded only once it is shown; the Live
        // page's panel is made anew on every visit.
        PageLoader { shown: area.page === "live"; file: "LoadedLivePage.qml"; pageArea: area }
        PageLoader { shown: area.page === "profile"; file: "LoadedProfilePage.qml"; pageArea: area }
        PageLoader { shown: area.page === "settings"; file: "LoadedSettingsPage.qml"; pageArea: area }
        PageLoader { shown: area.page === "coach"; file: "LoadedCoachPage.qml"; pageArea: area }
        PageLoader { shown: area.page === "champions"; file: "LoadedChampionsPage.qml"; pageArea: area }

        ColumnLayout {
            visible: !area.hasScreen(area.page)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 8
            Text {
                objectName: "pageHeading"
                text: area.pageTitle(area.page)
                font: Theme.titleFont
                color: Theme.text
            }
            Text {
                objectName: "noData"
                visible: area.noData.length > 0
                text: area.noData
                font: Theme.bodyFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    ParallelAnimation {
        id: enter
        NumberAnimation { target: content; property: "x"; from: Theme.reduced ? 0 : 8; to: 0; duration: Theme.motion("page", Theme.reduced); easing.type: Easing.OutCubic }
        NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: Theme.motion("page", Theme.reduced); easing.type: Easing.OutCubic }
    }
}
