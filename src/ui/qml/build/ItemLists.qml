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
    property var step: null
    property bool ownCard: false
    readonly property var page: step ? step.page : ({})
    readonly property var panel: step ? step.panel : null
    readonly property var build: page.build || ({})
    readonly property var numbers: page.numbers || ({})
    readonly property int optionLists: page.options ? page.options.count : 0
    readonly property int firstCount: optionLists > 0 ? page.options.get(0).rows.count : 0
    readonly property int secondCount: optionLists > 1 ? page.options.get(1).rows.count : 0
    readonly property real height0: step ? step.panelHeight : 800
    readonly property real notices: step ? step.noticesHeight : 0
    readonly property real groupTop: step ? step.rightTop : 0
    readonly property string form: BuildLayout.choiceForm(firstCount, secondCount, groupTop, height0, notices)
    readonly property int mostCount: page.mostBuilt && page.mostBuilt.rows ? page.mostBuilt.rows.count : 0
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
        onImplicitHeightChanged: if (lists.step) lists.step.settle("rightTop", implicitHeight)
        Component.onCompleted: if (lists.step) lists.step.settle("rightTop", implicitHeight)

        BuildSection {
            objectName: "spellsSection"
            Layout.fillWidth: true
            title: Texts.label("build.spells")
            numbers: lists.numbers.spells || null
            Repeater {
                model: lists.build.spells || null
                DescribedEntry {
                    required property var model
                    required property int index
                    Layout.fillWidth: true
                    item: model
                    key: index === 0 ? "D" : "F"
                    panel: lists.panel
                }
            }
        }
        BuildSection {
            objectName: "starterSection"
            visible: !!lists.build.starter && lists.build.starter.count > 0
            Layout.fillWidth: true
            title: Texts.label("build.starter")
            numbers: lists.numbers.starter || null
            Repeater {
                model: lists.build.starter || null
                DescribedEntry { required property var model; Layout.fillWidth: true; item: model; panel: lists.panel }
            }
        }
        BuildSection {
            objectName: "coreSection"
            visible: !!lists.page.core && lists.page.core.count > 0
            Layout.fillWidth: true
            title: Texts.label("build.coreParts")
            numbers: lists.numbers.core || null
            Repeater {
                model: lists.page.core || null
                ColumnLayout {
                    id: core
                    required property var model
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        DescribedEntry { Layout.fillWidth: true; item: core.model.item; panel: lists.panel }
                        PlainText {
                            visible: text.length > 0
                            text: core.model.price || ""
                            font: Theme.captionFont
                            color: Theme.textSecondary
                        }
                    }
                    RowLayout {
                        visible: !!core.model.parts && core.model.parts.count > 0
                        Layout.leftMargin: 30
                        spacing: 10
                        Repeater {
                            model: core.model.parts
                            RowLayout {
                                required property var model
                                spacing: 4
                                Accessible.role: Accessible.StaticText
                                Accessible.name: model.item.name + (model.price ? ", " + model.price : "")
                                ItemIcon { size: 18; item: model.item }
                                PlainText {
                                    visible: text.length > 0
                                    text: model.price || ""
                                    font: Theme.captionFont
                                    color: Theme.textSecondary
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
        }
        BuildSection {
            objectName: "bootsSection"
            visible: !!lists.build.boots
            Layout.fillWidth: true
            title: Texts.label("build.boots")
            numbers: lists.numbers.boots || null
            DescribedEntry { Layout.fillWidth: true; item: lists.build.boots || ({}); panel: lists.panel }
        }
    }

    // The 4th and 5th items as lists: at most three rows each.
    Repeater {
        model: lists.form === "list" ? lists.page.options : null
        BuildSection {
            id: option
            required property var model
            objectName: "choiceList"
            Layout.fillWidth: true
            title: model.title
            Repeater {
                model: option.model.rows
                RowLayout {
                    required property var model
                    required property int index
                    visible: index < 3
                    Layout.fillWidth: true
                    implicitHeight: 20
                    spacing: 8
                    Accessible.role: Accessible.StaticText
                    Accessible.name: [model.item.name, model.rate, model.games].join(", ")
                    ItemIcon { size: 20; item: model.item }
                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            PlainText { Layout.fillWidth: true; text: model.item.name; font: Theme.captionFont; elide: Text.ElideRight; Accessible.ignored: true }
                            PlainText {
                                text: model.rate
                                font.family: Theme.family
                                font.pixelSize: 12
                                font.weight: Font.Bold
                                color: Theme.tone(model.tone)
                                Accessible.ignored: true
                            }
                        }
                        RateFill {
                            Layout.fillWidth: true
                            implicitHeight: 3
                            fill: (lists.fraction(model.rate) - 0.44) / 0.14
                            fillColor: model.tone === "muted" ? Theme.textSecondary : Theme.lavender
                        }
                    }
                    PlainText {
                        Layout.minimumWidth: 44
                        horizontalAlignment: Text.AlignRight
                        text: model.games
                        font: Theme.captionFont
                        color: Theme.textTertiary
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
    // The 4th and 5th items as tiles, side by side.
    RowLayout {
        objectName: "choiceTiles"
        visible: lists.form === "tiles"
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: lists.form === "tiles" ? lists.page.options : null
            BuildSection {
                id: tiles
                required property var model
                Layout.alignment: Qt.AlignTop
                title: model.title
                RowLayout {
                    spacing: 6
                    Repeater {
                        model: tiles.model.rows
                        ColumnLayout {
                            required property var model
                            required property int index
                            visible: index < 3
                            spacing: 2
                            Accessible.role: Accessible.StaticText
                            Accessible.name: [model.item.name, model.rate, model.games].join(", ")
                            ItemIcon { size: 30; item: model.item; Layout.alignment: Qt.AlignHCenter }
                            PlainText {
                                Layout.alignment: Qt.AlignHCenter
                                text: model.rate
                                font.family: Theme.family
                                font.pixelSize: 12
                                font.weight: Font.Bold
                                color: Theme.tone(model.tone)
                                Accessible.ignored: true
                            }
                            RateFill {
                                Layout.alignment: Qt.AlignHCenter
                                implicitWidth: 32
                                implicitHeight: 3
                                fill: (lists.fraction(model.rate) - 0.44) / 0.14
                                fillColor: model.tone === "muted" ? Theme.textSecondary : Theme.lavender
                            }
                            PlainText {
                                Layout.alignment: Qt.AlignHCenter
                                text: model.games
                                font: Theme.captionFont
                                color: Theme.textTertiary
                                Accessible.ignored: true
                            }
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
        title: lists.page.mostBuilt ? lists.page.mostBuilt.title : ""
        Flow {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: lists.mostShown ? lists.page.mostBuilt.rows : null
                Column {
                    required property var model
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: model.item.name + ", " + model.pick
                    Accessible.description: lists.page.mostBuilt ? lists.page.mostBuilt.help : ""
                    ItemIcon { size: 28; item: model.item; anchors.horizontalCenter: parent.horizontalCenter }
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: model.pick
                        font: Theme.captionFont
                        color: Theme.textTertiary
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
