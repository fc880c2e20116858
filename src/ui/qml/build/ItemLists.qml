pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's items: the summoner spells, starting items, core items with their prices and
// parts, and boots, each with its sample's figures; then the 4th and 5th item choices as a list,
// as tiles or not at all, and the most built items, by the room left under that group (whose
// height it reports to the step).
ColumnLayout {
    id: lists
    objectName: "itemLists"
    // The build step (untyped: as a type it would need this one loaded first).
    required property var step
    property bool ownCard: false
    readonly property var page: step.page
    readonly property var panel: step.panel
    readonly property var build: page.build ?? null
    readonly property var numbers: page.numbers ?? null
    readonly property int starterCount: build?.starter.count ?? 0
    readonly property int coreCount: page.core?.count ?? 0
    readonly property var boots: build?.boots ?? null
    readonly property int optionLists: page.options?.count ?? 0
    readonly property int firstCount: optionLists > 0 ? page.options.get(0).rows.count : 0
    readonly property int secondCount: optionLists > 1 ? page.options.get(1).rows.count : 0
    readonly property real height0: step.panelHeight
    readonly property real notices: step.noticesHeight
    readonly property real groupTop: step.rightTop
    readonly property string form: BuildLayout.choiceForm(firstCount, secondCount, groupTop, height0, notices)
    readonly property var mostBuilt: page.mostBuilt ?? null
    readonly property int mostCount: mostBuilt?.rows.count ?? 0
    readonly property bool mostShown: BuildLayout.mostBuiltShown(ownCard, mostCount, firstCount, secondCount, groupTop, height0, notices)

    spacing: 12

    // A rate text ("54.2%", "54,2%") as a fraction.
    function fraction(text) {
        const n = parseFloat(String(text || "").replace(",", ".").replace(/[^0-9.]/g, ""))
        return isNaN(n) ? 0 : n / 100
    }

    ColumnLayout {
        id: group
        objectName: "itemGroup"
        Layout.fillWidth: true
        spacing: 12
        onImplicitHeightChanged: lists.step.settle("rightTop", group.implicitHeight)
        Component.onCompleted: lists.step.settle("rightTop", group.implicitHeight)

        BuildSection {
            objectName: "spellsSection"
            Layout.fillWidth: true
            title: Texts.label("build.spells")
            numbers: lists.numbers?.spells ?? null
            Repeater {
                model: lists.build?.spells ?? null
                SpellEntry { Layout.fillWidth: true; panel: lists.panel }
            }
        }
        BuildSection {
            objectName: "starterSection"
            visible: lists.starterCount > 0
            Layout.fillWidth: true
            title: Texts.label("build.starter")
            numbers: lists.numbers?.starter ?? null
            Repeater {
                model: lists.build?.starter ?? null
                DescribedEntry { required property var model; Layout.fillWidth: true; item: model; panel: lists.panel }
            }
        }
        BuildSection {
            objectName: "coreSection"
            visible: lists.coreCount > 0
            Layout.fillWidth: true
            title: Texts.label("build.coreParts")
            numbers: lists.numbers?.core ?? null
            Repeater {
                model: lists.page.core ?? null
                ColumnLayout {
                    id: core
                    required property var item
                    required property var price
                    required property KeyedListModel parts
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        DescribedEntry { Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; item: core.item; panel: lists.panel }
                        PlainText {
                            objectName: "corePrice"
                            visible: text.length > 0
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 3
                            text: core.price ?? ""
                            font: Theme.subheadlineFont
                            color: Theme.textSecondary
                        }
                    }
                    RowLayout {
                        visible: core.parts.count > 0
                        Layout.leftMargin: 30
                        spacing: 10
                        Repeater {
                            model: core.parts
                            Item {
                                id: part
                                required property var item
                                required property var price
                                objectName: "partChip"
                                implicitWidth: partRow.implicitWidth
                                implicitHeight: partRow.implicitHeight
                                Accessible.role: Accessible.StaticText
                                Accessible.name: item.name + (price ? ", " + price : "")
                                RowLayout {
                                    id: partRow
                                    anchors.fill: parent
                                    spacing: 4
                                    ItemIcon { size: 18; item: part.item; carded: false; Accessible.ignored: true }
                                    PlainText {
                                        visible: text.length > 0
                                        text: part.price ?? ""
                                        font: Theme.subheadlineFont
                                        color: Theme.textSecondary
                                        Accessible.ignored: true
                                    }
                                }
                                PieceHoverCard { item: part.item }
                            }
                        }
                    }
                }
            }
        }
        BuildSection {
            objectName: "bootsSection"
            visible: lists.boots !== null
            Layout.fillWidth: true
            title: Texts.label("build.boots")
            numbers: lists.numbers?.boots ?? null
            DescribedEntry { Layout.fillWidth: true; item: lists.boots; panel: lists.panel }
        }
    }

    // The 4th and 5th items as lists: at most three rows each. Made with the options and only
    // shown or hidden with the form, so that a change of form never makes parts while the
    // column is being arranged (they would stand at its top until the next arrangement).
    Repeater {
        model: lists.page.options ?? null
        BuildSection {
            id: option
            required title
            required property KeyedListModel rows
            objectName: "choiceList"
            visible: lists.form === "list"
            Layout.fillWidth: true
            // The rows 4 apart (a positioner: rows go when the list changes).
            Column {
                objectName: "choiceRows"
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: option.rows
                    Item {
                        id: choice
                        required property int index
                        required property var item
                        required property string rate
                        required property string tone
                        required property string games
                        required property string spoken
                        objectName: "choiceRow"
                        visible: index < 3
                        width: parent ? parent.width : 0
                        implicitWidth: choiceRow.implicitWidth
                        implicitHeight: 20
                        Accessible.role: Accessible.StaticText
                        Accessible.name: spoken
                        RowLayout {
                            id: choiceRow
                            anchors.fill: parent
                            spacing: 8
                            ItemIcon { size: 20; item: choice.item; carded: false; Accessible.ignored: true }
                            ColumnLayout {
                                spacing: 2
                                Layout.fillWidth: true
                                RowLayout {
                                    spacing: 8
                                    Layout.fillWidth: true
                                    PlainText { Layout.fillWidth: true; text: choice.item.name; font: Theme.subheadlineFont; elide: Text.ElideRight; Accessible.ignored: true }
                                    RateText { text: choice.rate; tone: choice.tone; Accessible.ignored: true }
                                }
                                RateFill {
                                    Layout.fillWidth: true
                                    implicitHeight: 3
                                    fill: (lists.fraction(choice.rate) - 0.44) / 0.14
                                    fillColor: choice.tone === "muted" ? Theme.textSecondary : Theme.lavender
                                }
                            }
                            PlainText {
                                Layout.minimumWidth: 44
                                horizontalAlignment: Text.AlignRight
                                text: choice.games
                                font: Theme.subheadlineFont
                                color: Theme.textTertiary
                                Accessible.ignored: true
                            }
                        }
                        PieceHoverCard { item: choice.item; rated: true }
                    }
                }
            }
        }
    }
    // The 4th and 5th items as tiles, side by side (a positioner: it places the sections made
    // when the form changes during a layout pass).
    Row {
        objectName: "choiceTiles"
        visible: lists.form === "tiles"
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: lists.page.options ?? null
            BuildSection {
                id: tiles
                required title
                required property KeyedListModel rows
                RowLayout {
                    spacing: 6
                    Repeater {
                        model: tiles.rows
                        Item {
                            id: tile
                            required property int index
                            required property var item
                            required property string rate
                            required property string tone
                            required property string games
                            required property string spoken
                            objectName: "choiceTile"
                            visible: index < 3
                            implicitWidth: tileColumn.implicitWidth
                            implicitHeight: tileColumn.implicitHeight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: spoken
                            ColumnLayout {
                                id: tileColumn
                                anchors.fill: parent
                                spacing: 2
                                ItemIcon { size: 30; item: tile.item; carded: false; Accessible.ignored: true; Layout.alignment: Qt.AlignHCenter }
                                RateText { Layout.alignment: Qt.AlignHCenter; text: tile.rate; tone: tile.tone; Accessible.ignored: true }
                                RateFill {
                                    Layout.alignment: Qt.AlignHCenter
                                    implicitWidth: 32
                                    implicitHeight: 3
                                    fill: (lists.fraction(tile.rate) - 0.44) / 0.14
                                    fillColor: tile.tone === "muted" ? Theme.textSecondary : Theme.lavender
                                }
                                PlainText {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: tile.games
                                    font: Theme.subheadlineFont
                                    color: Theme.textTertiary
                                    Accessible.ignored: true
                                }
                            }
                            PieceHoverCard { item: tile.item; rated: true }
                        }
                    }
                }
            }
        }
    }
    BuildSection {
        objectName: "mostBuilt"
        visible: lists.mostShown
        Layout.fillWidth: true
        title: lists.mostBuilt?.title ?? ""
        // One row of every entry; where the card is narrower than the row it scrolls sideways,
        // so no entry is out of reach.
        Flickable {
            objectName: "mostBuiltRow"
            Layout.fillWidth: true
            // The card's width, whatever the row's width (it follows the card: no second arrangement).
            Layout.preferredWidth: 0
            implicitHeight: mostRow.implicitHeight
            contentWidth: mostRow.implicitWidth
            contentHeight: mostRow.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive
            Row {
                id: mostRow
                spacing: 12
                Repeater {
                    model: lists.mostBuilt?.rows ?? null
                    Item {
                        id: most
                        required property var item
                        required property string pick
                        objectName: "mostBuiltTile"
                        implicitWidth: mostColumn.implicitWidth
                        implicitHeight: mostColumn.implicitHeight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: item.name + ", " + pick
                        Accessible.description: lists.mostBuilt?.help ?? ""
                        Column {
                            id: mostColumn
                            spacing: 2
                            ItemIcon { size: 28; item: most.item; carded: false; Accessible.ignored: true; anchors.horizontalCenter: mostColumn.horizontalCenter }
                            PlainText {
                                anchors.horizontalCenter: mostColumn.horizontalCenter
                                text: most.pick
                                font: Theme.subheadlineFont
                                color: Theme.textTertiary
                                Accessible.ignored: true
                            }
                        }
                        PieceHoverCard { item: most.item; rated: true }
                    }
                }
            }
        }
    }
}
