pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Tovlin

// The strip under the header: the tabs (as buttons, or a compact menu when they do not fit)
// and, on wide pages, this patch's changes: the title chip, the first two changes while they
// fit, an overflow chip listing every change on hover, and the patch notes link.
Item {
    id: strip
    // 11.5 points on the window's screen (a pixel size is whole).
    readonly property real linkPoints: Screen.logicalPixelDensity > 0 ? 11.5 * 72 / (Screen.logicalPixelDensity * 25.4) : 8.625
    objectName: "tabStrip"
    property var page: ({})
    property var screen: null
    property real screenWidth: 0
    property real side: 16
    readonly property int changeCount: page.changes ? page.changes.count : 0
    // Measured apart from what is shown, so that hiding a piece never changes whether it fits.
    readonly property bool chipsFit: measureTabs.width + 12 + measureTitle.implicitWidth + measureChips.width
                                     + 60 + measureLink.implicitWidth + 4 * 24 <= width - 2 * side
    readonly property var block: ChampionLayout.patchBlock(screenWidth, changeCount, chipsFit)
    readonly property bool buttonsFit: measureTabs.width <= width - 2 * side

    implicitHeight: 37

    Item {
        opacity: 0
        enabled: false
        x: -100000
        Accessible.ignored: true
        Row {
            id: measureTabs
            spacing: 24
            Repeater {
                model: strip.page.tabs || null
                PlainText { required property string title; text: title; font.pixelSize: 13; font.weight: Font.Bold }
            }
        }
        PlainText { id: measureTitle; text: (strip.page.changesTitle || "").toUpperCase(); font.pixelSize: 11; font.weight: Font.Bold; font.letterSpacing: 0.6 }
        Row {
            id: measureChips
            spacing: 6
            Repeater {
                model: strip.page.changes || null
                ChangeChip {
                    required property int index
                    required property var model
                    visible: index < 2
                    change: model
                }
            }
        }
        PlainText { id: measureLink; text: strip.page.patchNotes || ""; font.family: Theme.family; font.pointSize: strip.linkPoints }
    }

    Rectangle {
        anchors.bottom: strip.bottom
        width: strip.width
        height: 1
        color: Qt.rgba(0.141, 0.125, 0.184, 1)
    }

    RowLayout {
        anchors.fill: strip
        anchors.leftMargin: strip.side
        anchors.rightMargin: strip.side
        spacing: 24

        RowLayout {
            id: buttons
            objectName: "tabButtons"
            visible: strip.buttonsFit
            spacing: 24
            Repeater {
                model: strip.page.tabs || null
                Item {
                    id: tab
                    required property string key
                    required property string title
                    readonly property bool current: strip.page.tab === key
                    objectName: "tab." + key
                    implicitWidth: tabLabel.implicitWidth
                    implicitHeight: 36
                    Accessible.role: Accessible.PageTab
                    Accessible.name: title
                    Accessible.selected: current
                    Accessible.onPressAction: if (!tab.current) strip.screen.run("championTab", { value: tab.key })
                    PlainText {
                        id: tabLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.title
                        font.family: Theme.family
                        font.pixelSize: 13
                        font.weight: tab.current ? Font.Bold : Font.Normal
                        color: tab.current ? Theme.text : Theme.textSecondary
                    }
                    Rectangle {
                        visible: tab.current
                        anchors.bottom: tab.bottom
                        width: tab.width
                        height: 2
                        color: Theme.text
                    }
                    TapHandler { onTapped: if (!tab.current) strip.screen.run("championTab", { value: tab.key }) }
                }
            }
        }
        ChoiceMenu {
            objectName: "tabMenu"
            visible: !strip.buttonsFit
            entries: strip.page.tabs || null
            current: strip.page.tab || ""
            onChosen: (key) => { if (key !== strip.page.tab) strip.screen.run("championTab", { value: key }) }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }

        PlainText {
            id: titleChip
            objectName: "changesTitle"
            visible: strip.block.shown
            text: (strip.page.changesTitle || "").toUpperCase()
            font.family: Theme.family
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            color: Theme.textSecondary
        }
        RowLayout {
            id: chipRow
            objectName: "changeChips"
            visible: strip.block.shown && strip.block.chips > 0
            spacing: 6
            Repeater {
                model: strip.page.changes || null
                ChangeChip {
                    required property int index
                    required property var model
                    visible: index < 2
                    change: model
                }
            }
        }
        ChangesOverflow {
            visible: strip.block.shown && strip.block.overflow > 0
            changes: strip.page.changes || null
            count: strip.block.overflow
        }
        PlainText {
            id: link
            objectName: "patchNotes"
            visible: strip.block.shown && !!strip.page.patchNotes
            text: strip.page.patchNotes || ""
            font.family: Theme.family
            font.pointSize: strip.linkPoints
            color: Theme.lavender
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.description: linkHelp.text
            TapHandler { onTapped: strip.screen.run("patchNotes", { value: "champion" }) }
            // The article's address as the link's help.
            HoverHandler { id: linkHover }
            HelpTip {
                id: linkHelp
                objectName: "patchNotesHelp"
                shown: linkHover.hovered
                text: strip.page.patchNotesHelp || ""
            }
        }
    }
}
