pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The page rail: the logo, the five pages (settings at the foot), the live and coach dots.
Rectangle {
    id: rail
    property var shell: ({})
    signal pageChosen(string page)

    implicitWidth: 64
    color: Theme.skin === "b" ? Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.5) : Theme.background

    function pageTitle(key) { return Texts.titleIn(rail.shell.pages, key) }
    function dotOf(key) {
        if (key === "live") return rail.shell.liveDot ?? ""
        if (key === "coach") return rail.shell.coachDot ? "lumen" : ""
        return ""
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 6
        TovlinLogo {
            objectName: "railLogo"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            size: 24
        }
        Repeater {
            // The champions page draws the helmet glyph instead of a symbol.
            model: [{ page: "live", symbol: "dot.radiowaves.left.and.right" }, { page: "champions", symbol: "" },
                    { page: "profile", symbol: "person.crop.circle" }, { page: "coach", symbol: "sparkles" }]
            RailItem {
                id: railItem
                required property var modelData
                objectName: "rail." + railItem.modelData.page
                Layout.alignment: Qt.AlignHCenter
                page: railItem.modelData.page
                symbol: railItem.modelData.symbol
                title: rail.pageTitle(railItem.modelData.page)
                current: rail.shell.page === railItem.modelData.page
                dot: rail.dotOf(railItem.modelData.page)
                onClicked: rail.pageChosen(railItem.modelData.page)
            }
        }
        Item { Layout.fillHeight: true }
        RailItem {
            objectName: "rail.settings"
            Layout.alignment: Qt.AlignHCenter
            page: "settings"
            symbol: "gearshape"
            title: rail.pageTitle("settings")
            current: rail.shell.page === "settings"
            onClicked: rail.pageChosen("settings")
        }
    }
}
