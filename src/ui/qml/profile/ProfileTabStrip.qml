pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The profile's five tabs as one segmented strip at its natural size, small under 700 wide;
// choosing a tab sends it to the model. Named "Profile" for accessibility.
Rectangle {
    id: strip
    objectName: "profileTabs"
    property var tabs: null
    property string current
    property bool small: false
    property var host: null

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: Theme.well
    border.color: Theme.line
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName

    property string accessibleName: ""

    RowLayout {
        id: row
        x: 2
        y: 2
        spacing: 2
        Repeater {
            model: strip.tabs
            Rectangle {
                id: tab
                required property var model
                objectName: "tab." + model.key
                readonly property bool chosen: model.key === strip.current
                implicitWidth: label.implicitWidth + (strip.small ? 16 : 24)
                implicitHeight: strip.small ? 22 : 28
                radius: 6
                color: chosen ? Theme.selected : (hover.hovered ? Theme.wellRaised : "transparent")
                opacity: model.enabled ? 1 : 0.45
                Accessible.role: Accessible.PageTab
                Accessible.name: model.title
                Accessible.checked: chosen
                Accessible.onPressAction: tab.choose()
                function choose() {
                    if (tab.model.enabled && strip.host) strip.host.command("profileTab", { value: tab.model.key })
                }
                PlainText {
                    id: label
                    anchors.centerIn: parent
                    text: tab.model.title
                    font.family: Theme.family
                    font.pixelSize: strip.small ? 11 : 13
                    font.weight: tab.chosen ? Font.DemiBold : Font.Normal
                    color: tab.chosen ? Theme.text : Theme.textSecondary
                }
                HoverHandler { id: hover }
                TapHandler { onTapped: tab.choose() }
            }
        }
    }
}
