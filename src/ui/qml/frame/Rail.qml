import QtQuick
import QtQuick.Layouts
import Tovlin

// The page rail: the logo, the five pages (settings at the foot), the live and coach dots.
Rectangle {
    id: rail
    property var shell: ({})
    property string skin: "a"
    signal pageChosen(string page)

    implicitWidth: 64
    color: skin === "b" ? Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.5) : Theme.background

    function pageTitle(key) {
        const pages = rail.shell.pages
        if (!pages) return ""
        const i = pages.indexOf(key)
        return i < 0 ? "" : pages.get(i).title
    }
    function dotOf(key) {
        if (key === "live") return rail.shell.liveDot || ""
        if (key === "coach") return rail.shell.coachDot ? "lumen" : ""
        return ""
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 6
        // The logo is a shared piece; this keeps its place.
        Item {
            objectName: "railLogo"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            implicitWidth: 24
            implicitHeight: 24
        }
        Repeater {
            model: ["live", "champions", "profile", "coach"]
            RailItem {
                required property string modelData
                objectName: "rail." + modelData
                Layout.alignment: Qt.AlignHCenter
                page: modelData
                title: rail.pageTitle(modelData)
                current: rail.shell.page === modelData
                dot: rail.dotOf(modelData)
                onClicked: rail.pageChosen(modelData)
            }
        }
        Item { Layout.fillHeight: true }
        RailItem {
            objectName: "rail.settings"
            Layout.alignment: Qt.AlignHCenter
            page: "settings"
            title: rail.pageTitle("settings")
            current: rail.shell.page === "settings"
            onClicked: rail.pageChosen("settings")
        }
    }
}
