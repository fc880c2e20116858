pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The game step's header: the pick (icon, name, lane and level) or, beside the players column,
// the "Objectives" label; the objective timers; and the caption chip with the in-game mode.
// The widest of five variants that fits is shown: all timers with the caption, all without it,
// the first three, the first one, none.
Item {
    id: header
    objectName: "gameHeader"
    property var page: ({})
    property bool sideColumn: false
    readonly property KeyedListModel timers: page.objectives ?? null
    readonly property int timerCount: timers?.count ?? 0
    readonly property var champion: page.champion ?? null
    readonly property string cards: page.cards ?? ""
    readonly property bool hasPick: !sideColumn && champion !== null
    // The variant shown: how many timers and whether the caption shows.
    readonly property int shownTimers: fit.timers
    readonly property bool captionShown: fit.caption

    implicitHeight: Math.max(84, row.implicitHeight)

    // The widths of every piece at its ideal size, for choosing the variant.
    Row {
        id: measure
        visible: false
        Repeater {
            id: measuredChips
            model: header.timers
            ObjectiveChip { required kind; required text }
        }
        CaptionChip { id: measuredCaption; text: header.cards }
    }

    QtObject {
        id: fit
        readonly property real room: header.width - 40
        readonly property real leadWidth: (header.sideColumn ? objectivesLabel.implicitWidth : header.hasPick ? pick.implicitWidth : 0) + 16
        function chipsWidth(n) {
            let w = 0
            for (let i = 0; i < Math.min(n, measuredChips.count); ++i) {
                const chip = measuredChips.itemAt(i)
                w += (chip ? chip.implicitWidth : 0) + 16
            }
            return w
        }
        readonly property var variant: {
            const all = header.timerCount
            const caption = measuredCaption.implicitWidth + 16
            const options = [[all, true], [all, false], [Math.min(all, 3), false], [Math.min(all, 1), false], [0, false]]
            for (const [n, c] of options)
                if (leadWidth + 12 + chipsWidth(n) + (c && measuredCaption.text.length > 0 ? caption : 0) <= room) return [n, c]
            return [0, false]
        }
        readonly property int timers: variant[0]
        readonly property bool caption: variant[1]
    }

    RowLayout {
        id: row
        x: 20
        width: Math.min(header.width - 40, GameLayout.widthCap)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        SectionLabel {
            id: objectivesLabel
            objectName: "objectivesLabel"
            visible: header.sideColumn
            title: header.page.objectivesTitle ?? ""
            color: Theme.textSecondary
        }
        RowLayout {
            id: pick
            objectName: "gamePick"
            visible: header.hasPick
            spacing: 16
            Icon {
                source: header.champion?.icon ?? ""
                size: 56
            }
            ColumnLayout {
                id: pickTitle
                objectName: "gamePickTitle"
                spacing: 4
                PlainText {
                    objectName: "gameChampionName"
                    text: header.champion?.name ?? ""
                    font.pixelSize: 22
                    font.weight: Font.Bold
                    color: Theme.text
                    elide: Text.ElideRight
                }
                NumberText {
                    objectName: "gameChampionLevel"
                    visible: text.length > 0
                    text: header.page.caption ?? ""
                    key: text
                    font: Theme.calloutFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
        }
        Item { visible: !header.sideColumn; Layout.fillWidth: true; Layout.minimumWidth: 12 }
        Repeater {
            model: header.timers
            ObjectiveChip {
                required property int index
                required kind
                required text
                objectName: "objectiveChip"
                visible: index < header.shownTimers
            }
        }
        Item { visible: header.sideColumn; Layout.fillWidth: true; Layout.minimumWidth: 12 }
        CaptionChip {
            objectName: "gameCaption"
            visible: header.captionShown && text.length > 0
            text: header.cards
        }
    }

    // The right edge of the pick's title, for the art behind the header.
    function textEnd() {
        return pick.visible ? pickTitle.mapToItem(header, pickTitle.width, 0).x : 0
    }
}
