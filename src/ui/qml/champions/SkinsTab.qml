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
            // The whole tile lifts on hover and opens the skin: its art, its name and its dots.
            Item {
                id: tile
                required property int number
                required property string name
                required property var art
                required property bool favourite
                required property bool owned
                required property bool shown
                required property KeyedListModel chromas
                required property var chromasLabel
                objectName: "skinTile." + number
                width: gallery.cellWidth
                implicitHeight: tileLabel.implicitHeight
                transform: [tileLift.rise]
                Accessible.role: Accessible.Button
                Accessible.name: tile.name
                Accessible.selected: tile.shown
                Accessible.onPressAction: tab.screen.run("championSkin", { index: tile.number })
                TapHandler { onTapped: tab.screen.run("championSkin", { index: tile.number }) }
                Lift { id: tileLift }
                ColumnLayout {
                    id: tileLabel
                    width: parent.width
                    spacing: 6
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: width / 0.55
                        // The card ground while the art loads, when it failed or has no address.
                        Rectangle {
                            objectName: "skinArtGround"
                            anchors.fill: parent
                            radius: 8
                            color: Theme.card
                        }
                        RoundedPicture {
                            anchors.fill: parent
                            radius: 8
                            source: tile.art ? "image://champion/slot/" + encodeURIComponent(tile.art) : ""
                        }
                        // The chosen tile's ring, its 2 wide stroke centred on the art's edge.
                        Rectangle {
                            objectName: "skinShownRing"
                            x: -1
                            y: -1
                            width: parent.width + 2
                            height: parent.height + 2
                            radius: 9
                            visible: tile.shown
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.lavender
                        }
                        FavouriteStar {
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 6
                            on: tile.favourite
                            help: tab.skins ? tab.skins.favourite : ""
                            onToggled: tab.screen.run("championSkinFavourite", { index: tile.number })
                        }
                        OwnedChip {
                            visible: tile.owned
                            anchors.left: parent.left
                            anchors.bottom: parent.bottom
                            anchors.margins: 6
                            text: tab.skins ? tab.skins.owned : ""
                        }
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
                    // One element for accessibility, read as the number of chromas. One centred
                    // line: where the tile is narrower than the dots, their spacing gives way
                    // down to none, then the dots shrink together, so the tile keeps its column.
                    Item {
                        Layout.fillWidth: true
                        visible: tile.chromas.count > 0
                        implicitHeight: Math.ceil(chromaDots.height * chromaDots.scale)
                        Row {
                            id: chromaDots
                            objectName: "chromaDots"
                            readonly property int dots: tile.chromas.count
                            readonly property real room: parent.width
                            anchors.centerIn: parent
                            spacing: dots > 1 ? Math.max(0, Math.min(4, Math.floor((room - dots * 14) / (dots - 1)))) : 4
                            scale: dots > 0 && room > 0 ? Math.min(1, room / (dots * 14)) : 1
                            Accessible.role: Accessible.StaticText
                            Accessible.name: tile.chromasLabel || ""
                            Repeater {
                                model: tile.chromas
                                ChromaDot {
                                    required property var model
                                    color: model.color || null
                                    owned: model.owned
                                    name: model.name
                                }
                            }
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
        width: tab.width
        spacing: 12
        RowLayout {
            spacing: 10
            // Back to the gallery: the chevron symbol before the tab's title, both in haze.
            Row {
                id: back
                objectName: "skinBack"
                readonly property string title: tab.skins ? tab.skins.title : ""
                spacing: 4
                Accessible.role: Accessible.Button
                Accessible.name: back.title
                Accessible.onPressAction: tab.screen.run("championSkinBack")
                PlainText {
                    objectName: "skinBackSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Icons.glyph("chevron.left")
                    font.family: Icons.family
                    font.pixelSize: 16
                    color: Theme.textSecondary
                    Accessible.ignored: true
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: back.title
                    color: Theme.textSecondary
                    Accessible.ignored: true
                }
                TapHandler { onTapped: tab.screen.run("championSkinBack") }
            }
            Item { Layout.fillWidth: true }
            PlainText { objectName: "skinPlace"; text: tab.big ? tab.big.place : ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        // At most 820 wide, centred in the viewer's width.
        Item {
            id: splash
            objectName: "skinSplash"
            Layout.fillWidth: true
            Layout.maximumWidth: 820
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: width * 717 / 1215
            Rectangle {
                objectName: "skinSplashGround"
                anchors.fill: parent
                radius: 16
                color: Theme.card
            }
            RoundedPicture {
                anchors.fill: parent
                radius: 16
                source: tab.big && tab.big.splash ? "image://champion/page/" + encodeURIComponent(tab.big.splash) : ""
            }
            Repeater {
                model: [-1, 1]
                Rectangle {
                    id: arrow
                    required property int modelData
                    objectName: modelData < 0 ? "skinPrevious" : "skinNext"
                    y: (splash.height - height) / 2
                    x: modelData < 0 ? 12 : splash.width - width - 12
                    width: 40
                    height: 40
                    radius: 20
                    color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.7)
                    Accessible.role: Accessible.Button
                    Accessible.name: tab.skins ? (modelData < 0 ? tab.skins.previous : tab.skins.next) : ""
                    PlainText {
                        objectName: "arrowSymbol"
                        anchors.centerIn: parent
                        text: Icons.glyph(arrow.modelData < 0 ? "chevron.left" : "chevron.right")
                        font.family: Icons.family
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        Accessible.ignored: true
                    }
                    TapHandler {
                        onTapped: if (tab.big) tab.screen.run("championSkin", { index: arrow.modelData < 0 ? tab.big.previous : tab.big.next })
                    }
                }
            }
        }
        // Name, star, rarity and the owned chip.
        RowLayout {
            spacing: 10
            PlainText { text: tab.big ? tab.big.name : ""; font: Theme.headingFont }
            FavouriteStar {
                objectName: "bigStar"
                on: !!tab.big && tab.big.favourite
                help: tab.skins ? tab.skins.favourite : ""
                onToggled: if (tab.big) tab.screen.run("championSkinFavourite", { index: tab.big.number })
            }
            OutlinedChip { visible: !!tab.big && !!tab.big.rarity; text: tab.big && tab.big.rarity ? tab.big.rarity : "" }
            OwnedChip { visible: tab.big !== null && tab.big.owned; text: tab.skins ? tab.skins.owned : "" }
        }
        // The chromas on one line that neither wraps nor scrolls. Where they do not all fit, the
        // line's last place holds "+n", whose card lists the chromas past it.
        Item {
            id: chromaRow
            objectName: "chromaRow"
            readonly property int count: tab.big && tab.big.chromas ? tab.big.chromas.count : 0
            // Tiles of 96, 12 apart, inside the line's 1 of padding on each side.
            readonly property int fits: Math.max(1, Math.floor((width - 2 + 12) / (96 + 12)))
            readonly property int shown: count <= fits ? count : fits - 1
            Layout.fillWidth: true
            implicitHeight: chromaLine.implicitHeight
            clip: true
            Row {
                id: chromaLine
                padding: 1
                spacing: 12
                Repeater {
                    id: chromaTiles
                    model: tab.big ? tab.big.chromas : null
                    // A chroma, shown and not chosen: its picture ringed in lavender when owned, its
                    // name under it on at most two lines.
                    Column {
                        id: chroma
                        objectName: "chromaTile"
                        required property int index
                        required property string name
                        required property bool owned
                        required property var color
                        required property var image
                        visible: index < chromaRow.shown
                        spacing: 4
                        width: 96
                        // Read as one element: its name, and "owned" when the player has it.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: chroma.name
                        Accessible.description: chroma.owned && tab.skins ? tab.skins.owned : ""
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 72
                            height: 72
                            Rectangle { anchors.fill: parent; radius: 8; color: Theme.card }
                            RoundedPicture {
                                anchors.fill: parent
                                radius: 8
                                source: chroma.image ? "image://champion/row/" + encodeURIComponent(chroma.image) : ""
                            }
                            Rectangle {
                                x: -1
                                y: -1
                                width: parent.width + 2
                                height: parent.height + 2
                                radius: 9
                                visible: chroma.owned
                                color: "transparent"
                                border.width: 2
                                border.color: Theme.lavender
                            }
                        }
                        PlainText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: (chroma.owned ? "✓ " : "") + chroma.name
                            Accessible.ignored: true
                            font.family: Theme.family
                            font.pixelSize: 12
                            color: chroma.owned ? Theme.text : Theme.textSecondary
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
                // The chromas past the line, listed on hover or keyboard focus.
                Column {
                    objectName: "chromaOverflow"
                    visible: chromaRow.shown < chromaRow.count
                    width: 96
                    spacing: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: overflowLabel.text
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 72
                        height: 72
                        radius: 8
                        color: Theme.card
                        border.width: 1
                        border.color: Theme.line
                        PlainText {
                            id: overflowLabel
                            anchors.centerIn: parent
                            text: "+" + (chromaRow.count - chromaRow.shown)
                            font.family: Theme.family
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                            color: Theme.textSecondary
                            Accessible.ignored: true
                        }
                        HoverCard {
                            anchors.fill: parent
                            focusable: true
                            card: Component {
                                Column {
                                    objectName: "chromaOverflowCard"
                                    spacing: 6
                                    Repeater {
                                        model: tab.big ? tab.big.chromas : null
                                        Row {
                                            id: rest
                                            required property int index
                                            required property string name
                                            required property bool owned
                                            required property var image
                                            visible: index >= chromaRow.shown
                                            spacing: 8
                                            RoundedPicture {
                                                width: 32
                                                height: 32
                                                radius: 6
                                                source: rest.image ? "image://champion/row/" + encodeURIComponent(rest.image) : ""
                                            }
                                            PlainText {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: (rest.owned ? "✓ " : "") + rest.name
                                                font.family: Theme.family
                                                font.pixelSize: 12
                                                color: rest.owned ? Theme.text : Theme.textSecondary
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
