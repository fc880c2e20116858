pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The skins tab: the gallery of base skins (loading art, favourite star, owned chip, name and
// a dot per chroma), or one skin opened large with arrows that wrap, its place, rarity and
// chromas.
Item {
    id: tab
    objectName: "skinsTab"
    property var page: ({})
    property var screen: null
    property real screenWidth: 0
    readonly property var skins: page.skins || null
    readonly property var big: skins ? skins.big : null
    readonly property real minimum: ChampionLayout.wide(screenWidth) ? 150 : 120
    readonly property int columns: ChampionLayout.gridColumns(width, minimum, 16)

    implicitHeight: big ? viewer.implicitHeight : gallery.implicitHeight + 6

    Grid {
        id: gallery
        objectName: "skinGallery"
        visible: !tab.big
        width: tab.width
        columns: tab.columns
        columnSpacing: 16
        rowSpacing: 20
        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / Math.max(1, columns)
        Repeater {
            model: tab.big ? null : tab.skins ? tab.skins.skins : null
            ColumnLayout {
                id: tile
                required property int number
                required property string name
                required property var art
                required property bool favourite
                required property bool owned
                required property bool shown
                required property KeyedListModel chromas
                objectName: "skinTile." + number
                width: gallery.cellWidth
                transform: [tileLift.rise]
                spacing: 6
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: width / 0.55
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: 13
                        visible: tile.shown
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.lavender
                    }
                    RoundedPicture {
                        anchors.fill: parent
                        radius: 10
                        source: tile.art ? "image://champion/slot/" + encodeURIComponent(tile.art) : ""
                    }
                    Rectangle { anchors.fill: parent; radius: 10; color: "transparent"; border.width: 1; border.color: Theme.line }
                    PlainText {
                        objectName: "star"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 8
                        text: tile.favourite ? "★" : "☆"
                        font.pixelSize: 18
                        color: tile.favourite ? Theme.accent : Theme.text
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: tab.skins ? tab.skins.favourite : ""
                        Accessible.checked: tile.favourite
                        // An area, which takes the press, so the tile's handler never sees the click.
                        MouseArea {
                            anchors.fill: parent
                            onClicked: tab.screen.run("championSkinFavourite", { index: tile.number })
                        }
                    }
                    OutlinedChip {
                        visible: tile.owned
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        anchors.margins: 8
                        text: tab.skins ? tab.skins.owned : ""
                        textColor: Theme.green
                    }
                    Lift { id: tileLift }
                    TapHandler { onTapped: tab.screen.run("championSkin", { index: tile.number }) }
                }
                // The name centred under the art, on at most two lines.
                PlainText {
                    objectName: "skinName"
                    Layout.fillWidth: true
                    text: tile.name
                    font: Theme.captionFont
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 4
                    Repeater {
                        model: tile.chromas
                        Rectangle {
                            required property var model
                            width: 8
                            height: 8
                            radius: 4
                            color: model.color || Theme.textTertiary
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: viewer
        objectName: "skinViewer"
        visible: tab.big !== null
        width: Math.min(tab.width, 820)
        spacing: 12
        RowLayout {
            spacing: 10
            PlainText {
                objectName: "skinBack"
                text: "‹ " + (tab.skins ? tab.skins.title : "")
                color: Theme.lavender
                Accessible.role: Accessible.Button
                Accessible.name: text
                TapHandler { onTapped: tab.screen.run("championSkinBack") }
            }
            Item { Layout.fillWidth: true }
            PlainText { objectName: "skinPlace"; text: tab.big ? tab.big.place : ""; color: Theme.textSecondary }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 717 / 1215
            RoundedPicture {
                anchors.fill: parent
                radius: 12
                source: tab.big && tab.big.splash ? "image://champion/page/" + encodeURIComponent(tab.big.splash) : ""
            }
            Repeater {
                model: [-1, 1]
                Rectangle {
                    id: arrow
                    required property int modelData
                    objectName: modelData < 0 ? "skinPrevious" : "skinNext"
                    anchors.verticalCenter: parent.verticalCenter
                    x: modelData < 0 ? 10 : parent.width - width - 10
                    width: 36
                    height: 36
                    radius: 18
                    color: Qt.rgba(9 / 255, 8 / 255, 13 / 255, 0.72)
                    Accessible.role: Accessible.Button
                    Accessible.name: tab.skins ? (modelData < 0 ? tab.skins.previous : tab.skins.next) : ""
                    PlainText { anchors.centerIn: parent; text: arrow.modelData < 0 ? "‹" : "›"; font.pixelSize: 20 }
                    TapHandler {
                        onTapped: if (tab.big) tab.screen.run("championSkin", { index: arrow.modelData < 0 ? tab.big.previous : tab.big.next })
                    }
                }
            }
        }
        RowLayout {
            spacing: 8
            PlainText {
                text: tab.big && tab.big.favourite ? "★" : "☆"
                font.pixelSize: 18
                color: tab.big && tab.big.favourite ? Theme.accent : Theme.text
                TapHandler { onTapped: if (tab.big) tab.screen.run("championSkinFavourite", { index: tab.big.number }) }
            }
            PlainText { text: tab.big ? tab.big.name : ""; font: Theme.headingFont }
            OutlinedChip { visible: !!tab.big && !!tab.big.rarity; text: tab.big && tab.big.rarity ? tab.big.rarity : "" }
            OutlinedChip { visible: tab.big !== null && tab.big.owned; text: tab.skins ? tab.skins.owned : ""; textColor: Theme.green }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: tab.big ? tab.big.chromas : null
                ColumnLayout {
                    id: chroma
                    required property string name
                    required property bool owned
                    required property var color
                    required property var image
                    spacing: 4
                    width: 72
                    Rectangle {
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 72
                        radius: 10
                        color: Theme.well
                        border.width: 1
                        border.color: chroma.color || Theme.line
                        RoundedPicture {
                            anchors.fill: parent
                            anchors.margins: 1
                            radius: 9
                            source: chroma.image ? "image://champion/row/" + encodeURIComponent(chroma.image) : ""
                        }
                    }
                    PlainText {
                        Layout.preferredWidth: 72
                        text: (chroma.owned ? "✓ " : "") + chroma.name
                        font.pixelSize: 10
                        color: chroma.owned ? Theme.green : Theme.textSecondary
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
