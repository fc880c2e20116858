pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The pick's build under the lobby's or the draft's columns, in the room left below them: the
// compact build card in the richest band that fits that room (the full band only while its
// skill grid's cells are at least 12), else the last one tried; nothing under 64 of room.
Item {
    id: buildTitle
    objectName: "buildTitle"
    property var build: null
    property var apply: null
    property var panel: null
    property bool withApply: false
    property bool locked: false
    property real room: 0
    // The layout the room is measured under, laid out before the room is taken.
    property Item layout: null
    property real titleWidth: 0
    property string phase
    readonly property int widthClass: panel ? PanelLayout.widthClass(panel.width, panel.railless) : 1
    readonly property int cell: BuildLayout.titleCell(titleWidth, withApply, widthClass)
    readonly property list<string> bands: BuildLayout.titleBands(cell, withApply,
                                                               BuildLayout.applyStatusShown(phase, apply ? apply.state : ""))
    // The room and the build as they stand once a change has settled: what the title makes
    // follows these, never a room the layout is about to take back.
    SettledRoom {
        id: settled
        room: buildTitle.room
        ready: !!buildTitle.build
        layout: buildTitle.layout
    }
    readonly property real settledRoom: settled.settledRoom

    // The first band whose card fits, from the measured cards.
    readonly property string band: {
        for (let i = 0; i < measures.count; ++i) {
            const m = measures.itemAt(i)?.item
            if (m && m.implicitHeight <= settledRoom) return bands[i]
        }
        return bands.length > 0 ? bands[bands.length - 1] : "row"
    }

    // The build's starter and core items, for the bands' least heights.
    readonly property int starters: build?.starter?.count ?? 0
    readonly property int cores: build?.core?.count ?? 0

    // Its own rule: the item's visibility also turns true for a moment while it is taken down.
    readonly property bool shown: !!build && settled.settledReady && settledRoom >= 64
    visible: shown
    implicitHeight: visible ? settledRoom : 0
    // The card's measured height and the room it was given, for the panel's shared pieces.
    readonly property var bandFit: ({ height: shownCard.item ? shownCard.item.implicitHeight : 0, room: settledRoom })
    transform: RowEntrance { row: buildTitle; index: 0; shown: buildTitle.shown; atMaking: true }

    // The candidates but the last (taken when none fits), measured out of sight, each with its
    // own band's parts only; a card is made only while its band's least height is within the room.
    Item {
        visible: false
        width: buildTitle.width
        Repeater {
            id: measures
            model: buildTitle.shown ? buildTitle.bands.slice(0, -1) : []
            BoundLoader {
                id: measure
                required property string modelData
                width: buildTitle.width
                active: BuildLayout.titleCardFloor(modelData, buildTitle.starters, buildTitle.cores) <= buildTitle.settledRoom
                sourceComponent: CompactBuildCard {
                    width: buildTitle.width
                    band: measure.modelData
                    build: buildTitle.build
                    apply: buildTitle.withApply ? buildTitle.apply : null
                    cell: buildTitle.cell
                    locked: buildTitle.locked
                    panel: buildTitle.panel
                }
            }
        }
    }
    // The card shown, made only while the title is.
    BoundLoader {
        id: shownCard
        width: buildTitle.width
        active: buildTitle.shown
        sourceComponent: CompactBuildCard {
            objectName: "buildTitleCard"
            band: buildTitle.band
            build: buildTitle.build
            apply: buildTitle.withApply ? buildTitle.apply : null
            cell: buildTitle.cell
            locked: buildTitle.locked
            panel: buildTitle.panel
        }
    }
}
