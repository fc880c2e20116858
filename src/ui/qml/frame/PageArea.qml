import QtQuick
import QtQuick.Layouts
import Tovlin

// The page the player chose; a new page slides in by 8 and fades in. The Live page is the
// companion panel; the other pages come with their own screens, until then each shows its
// title and the frame's notices.
Item {
    id: area
    property var host: null
    property var shell: ({})
    property bool railless: false
    // Whether the page draws the champion-select countdown ring itself (no page does yet).
    property bool ringShown: false
    readonly property string page: shell.page || ""

    function pageTitle(key) {
        const pages = area.shell.pages
        if (!pages) return ""
        const i = pages.indexOf(key)
        return i < 0 ? "" : pages.get(i).title
    }

    onPageChanged: enter.restart()

    Item {
        id: content
        objectName: "page." + area.page
        width: area.width
        height: area.height

        // Made anew on every visit to the Live page.
        Loader {
            anchors.fill: parent
            active: area.page === "live"
            sourceComponent: PanelView {
                host: area.host
                shell: area.shell
                railless: area.railless
            }
        }

        // The other pages by address, so that their types are loaded only once one is shown.
        Loader {
            anchors.fill: parent
            source: area.page === "profile" ? "LoadedProfilePage.qml" : ""
        }

        Loader {
            anchors.fill: parent
            source: area.page === "settings" ? "LoadedSettingsPage.qml" : ""
        }

        Loader {
            anchors.fill: parent
            source: area.page === "coach" ? "LoadedCoachPage.qml" : ""
        }

        Loader {
            anchors.fill: parent
            source: area.page === "champions" ? "LoadedChampionsPage.qml" : ""
        }

        ColumnLayout {
            visible: ["live", "coach", "champions", "profile", "settings"].indexOf(area.page) < 0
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
                visible: !!area.shell.noData
                text: area.shell.noData || ""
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
