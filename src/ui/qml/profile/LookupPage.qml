pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A looked-up player: the way back to the own profile, then the found player's band and the
// season's champions (side by side from 1100 wide), or the not-found line with the menu that
// repeats the search in another region.
ColumnLayout {
    id: page
    objectName: "lookupPage"
    property var lookup: ({})
    property var host: null
    property bool busy: false
    property real screenWidth: 0
    readonly property bool found: !!lookup.band

    spacing: 16

    PlainText {
        objectName: "lookupBack"
        text: page.lookup.back || ""
        font.family: Theme.family
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.lavender
        Accessible.role: Accessible.Link
        Accessible.name: text
        Accessible.onPressAction: back()
        function back() { if (page.host) page.host.command("lookupBack", {}) }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: parent.back() }
    }

    GridLayout {
        objectName: "lookupFound"
        visible: page.found
        columns: ProfileLayout.sideBySide(page.screenWidth) ? 2 : 1
        columnSpacing: 16
        rowSpacing: 16
        Layout.fillWidth: true

        ProfileBand {
            objectName: "lookupBand"
            band: page.lookup.band || ({})
            host: page.host
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
        }
        Card {
            capsExpanded: true
            objectName: "lookupChampions"
            title: page.lookup.championsTitle || ""
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            Repeater {
                model: page.found ? page.lookup.champions : null
                ChampionGamesRow {
                    required property var model
                    champion: model.champion
                    line: model.line
                    fill: model.share
                    Layout.fillWidth: true
                }
            }
        }
    }

    PlainText {
        objectName: "lookupNotFound"
        visible: !page.found && !!page.lookup.notFound
        text: page.lookup.notFound || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    RowButton {
        id: other
        objectName: "otherRegion"
        visible: !page.found && !!page.lookup.otherRegion
        enabled: !page.busy
        text: page.lookup.otherRegion || ""
        // The text, then the menu's chevron at the trailing edge.
        implicitWidth: other.implicitContentWidth + 40
        rightPadding: 16
        onClicked: regions.toggle()
        PlainText {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Icons.glyph("chevron.down")
            font.family: Icons.family
            font.pixelSize: 11
            color: Theme.text
            Accessible.ignored: true
        }
        PopoverMenu {
            id: regions
            fromParent: true
            y: other.height
            Repeater {
                model: page.lookup.otherRegions || []
                PlainMenuItem {
                    required property var modelData
                    objectName: "region." + modelData
                    text: modelData
                    onTriggered: if (page.host) page.host.command("lookUp", { value: page.lookup.query, region: text })
                }
            }
        }
    }
}
