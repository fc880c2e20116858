pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's items in the game: the starting items (before the third skill point), then the
// core items with the boots, as rows (icon, name coloured by owned or next, the owned badge) or,
// in the strip form beside the players, one strip of icons; the line that names the next item
// and its gold to go, and the next item's parts. `items` is the game part's items record.
ColumnLayout {
    id: column
    objectName: "itemColumn"
    property var items: null
    // The arrangement with the players beside the build: no card looks, and the core items as
    // one strip of icons while there are any.
    property bool sideColumn: false
    readonly property bool hasStarter: (items?.starter.count ?? 0) > 0
    readonly property int coreCount: items?.core.count ?? 0
    // The last entry of the core items is the build's boots.
    property bool bootsLast: false
    readonly property bool hasCore: coreCount > (bootsLast ? 1 : 0)
    readonly property bool strip: sideColumn && hasCore
    // "strip", "rows", or "" when there is neither a core item nor boots.
    readonly property string form: coreCount === 0 ? "" : strip ? "strip" : "rows"
    readonly property string ownedText: Texts.label("build.owned")

    spacing: 12

    // The hover card's and the spoken description's lines: the item's text, its gold, its
    // build line.
    function hintOf(item) {
        return [item.text, item.detail, item.source ? item.source.text : ""].filter((t) => !!t).join("\n")
    }

    Card {
        objectName: "starterItems"
        titleStyle: "section"
        plain: column.sideColumn
        padding: 12
        spacing: 6
        titleGap: 6
        visible: column.hasStarter
        Layout.fillWidth: true
        title: column.items?.starterTitle ?? ""
        titleColor: Theme.textSecondary
        Flow {
            Layout.fillWidth: true
            spacing: 14
            Repeater {
                model: column.hasStarter ? column.items.starter : null
                Item {
                    id: starter
                    required property var model
                    objectName: "starterItem"
                    width: 84
                    height: cellColumn.implicitHeight
                    Column {
                        id: cellColumn
                        width: parent.width
                        spacing: 4
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: 40
                            source: starter.model.icon ?? ""
                        }
                        PlainText {
                            objectName: "starterName"
                            width: parent.width
                            text: starter.model.name
                            font: Theme.subheadlineFont
                            color: Theme.textSecondary
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    HoverCard {
                        anchors.fill: parent
                        focusable: true
                        card: Component { ItemCard { width: 252; item: starter.model } }
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: starter.model.name
                    Accessible.description: column.hintOf(starter.model)
                }
            }
        }
    }
    Card {
        titleStyle: "section"
        plain: column.sideColumn
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "coreItems"
        visible: column.form.length > 0
        Layout.fillWidth: true
        title: column.items?.title ?? ""
        titleColor: Theme.textSecondary

        // The strip: icon › icon › …, the owned ones faded, the next one outlined and glowing.
        Row {
            objectName: "coreStrip"
            visible: column.strip
            spacing: 6
            Repeater {
                model: column.strip ? column.items.core : null
                Row {
                    id: cell
                    required property int index
                    required property var item
                    required property bool owned
                    required property bool next
                    objectName: "coreItem"
                    spacing: 6
                    PlainText {
                        objectName: "stripMark"
                        visible: cell.index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203a"
                        font: Theme.bodyFont
                        color: Theme.textFaint
                        Accessible.ignored: true
                    }
                    Item {
                        width: 40
                        height: 40
                        Shadow {
                            anchors.fill: parent
                            visible: cell.next
                            blur: 8
                            cornerRadius: 8
                            color: Theme.glow
                        }
                        ItemIcon {
                            anchors.fill: parent
                            size: 40
                            item: cell.item
                            opacity: cell.owned ? 0.4 : 1
                        }
                        Rectangle {
                            objectName: "nextOutline"
                            anchors.fill: parent
                            visible: cell.next
                            color: "transparent"
                            radius: 8
                            border.color: Theme.lavender
                            border.width: 2
                        }
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: cell.owned ? cell.item.name + ", " + column.ownedText : cell.item.name
                    Accessible.description: column.hintOf(cell.item)
                }
            }
        }
        // The rows: one per core item, the boots last; a row flashes when its item becomes
        // owned or stops being owned.
        Repeater {
            model: column.form === "rows" ? column.items.core : null
            Item {
                id: row
                required property int index
                required property var item
                required property bool owned
                required property bool next
                readonly property bool boots: column.bootsLast && index === column.coreCount - 1
                objectName: "coreItem"
                Layout.fillWidth: true
                implicitHeight: 30
                implicitWidth: line.implicitWidth
                Highlight {
                    anchors.fill: parent
                    anchors.margins: -3
                    value: row.owned
                }
                RowLayout {
                    id: line
                    anchors.fill: parent
                    spacing: 10
                    Item {
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        Icon {
                            anchors.fill: parent
                            size: 30
                            source: row.item.icon ?? ""
                            opacity: row.owned ? 0.4 : 1
                        }
                        Rectangle {
                            objectName: "nextOutline"
                            anchors.fill: parent
                            visible: row.next && !row.boots
                            color: "transparent"
                            radius: 6
                            border.color: Theme.lavender
                            border.width: 2
                        }
                        // On the icon's bottom-right corner, 3 out to the right and down.
                        OwnedBadge {
                            x: parent.width - width + 3
                            y: parent.height - height + 3
                            shown: row.owned
                        }
                    }
                    PlainText {
                        objectName: "coreItemName"
                        Layout.fillWidth: true
                        text: row.item.name
                        font: Theme.calloutFont
                        color: row.owned ? Theme.textSecondary : row.next && !row.boots ? Theme.lavender : Theme.text
                        elide: Text.ElideRight
                    }
                }
                HoverCard {
                    anchors.fill: parent
                    focusable: true
                    card: Component { ItemCard { width: 252; item: row.item } }
                }
                Accessible.role: Accessible.StaticText
                Accessible.name: row.owned ? row.item.name + ", " + column.ownedText : row.item.name
                Accessible.description: column.hintOf(row.item)
            }
        }
        // The note under the items: the next item's name in lavender; it cross-fades when the
        // next item changes, its gold to go changes in place, without motion when motion is
        // reduced.
        Item {
            id: note
            objectName: "nextItem"
            readonly property string text: column.items?.next ?? ""
            readonly property string nextName: {
                const core = column.items?.core
                for (let i = 0; core && i < core.count; ++i)
                    if (core.get(i).next) return core.get(i).item.name
                return ""
            }
            property string shownName
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: shown.implicitHeight
            onNextNameChanged: {
                if (shownName.length > 0 && nextName !== shownName) {
                    leaving.text = shown.text
                    fade.restart()
                }
                shownName = nextName
            }
            Component.onCompleted: shownName = nextName
            function marked(line, name) {
                const at = name.length > 0 ? line.indexOf(name) : -1
                if (at < 0) return Markup.escaped(line)
                return Markup.escaped(line.slice(0, at)) + "<font color=\"" + Theme.lavender + "\">" + Markup.escaped(name)
                       + "</font>" + Markup.escaped(line.slice(at + name.length))
            }
            NumberText {
                id: shown
                objectName: "nextItemText"
                readonly property bool escapedPieces: true
                width: note.width
                text: note.marked(note.text, note.nextName)
                textFormat: Text.StyledText
                key: note.text
                font: Theme.calloutFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.name: note.text
            }
            PlainText {
                id: leaving
                readonly property bool escapedPieces: true
                width: note.width
                opacity: 0
                textFormat: Text.StyledText
                font: shown.font
                color: shown.color
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            ParallelAnimation {
                id: fade
                NumberAnimation { target: leaving; property: "opacity"; from: 1; to: 0; duration: Theme.motion("snap", Theme.reduced); easing.type: Easing.InOutQuad }
                NumberAnimation { target: shown; property: "opacity"; from: 0; to: 1; duration: Theme.motion("snap", Theme.reduced); easing.type: Easing.InOutQuad }
            }
        }
        // The parts of the next item: what each still costs against the gold in hand, a held
        // part faded with a tick.
        Row {
            objectName: "itemParts"
            visible: partsRepeater.count > 0
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                id: partsRepeater
                model: column.items?.parts ?? null
                ItemPartCell {
                    required property var model
                    part: model
                }
            }
        }
    }
}
