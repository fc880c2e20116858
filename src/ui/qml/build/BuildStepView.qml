pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step while it is wide: the champion header, a rule, the notices, then the build's
// columns, their loading placeholder or a hint. The room level comes from the panel's height
// less the notices', the column widths from its width; an ARAM build outside champion select
// leaves its matchups column out. Measured heights go through the layout's damper.
ColumnLayout {
    id: step
    objectName: "buildStep"
    property var page: ({})
    property var panel: null
    property real panelWidth: panel ? panel.width : 1200
    property real panelHeight: panel ? panel.height : 800

    readonly property string phase: panel?.shell?.phase ?? ""
    readonly property bool champSelect: phase === "ChampSelect"
    readonly property int widthClass: PanelLayout.widthClass(panelWidth, panel ? panel.railless : false)
    // The match's mode: in ARAM the matchups column holds the augments of champion select alone.
    readonly property bool aram: page.aramMode === true
    readonly property bool champSelectColumns: BuildLayout.champSelectColumns(aram, phase)
    readonly property var widths: BuildLayout.columnWidths(panelWidth)
    property real noticesHeight: 0
    // The heights of the matchup stack and the item group, for what still fits under them.
    property real leftTop: 0
    property real rightTop: 0
    readonly property int roomLevel: BuildLayout.roomLevel(widthClass, panelHeight, noticesHeight)
    readonly property bool hasBuild: (page.build ?? null) !== null
    readonly property bool loading: page.loading === true && !hasBuild
    readonly property bool failedLoad: !hasBuild && page.pending?.tint === "alert"
    readonly property string hint: page.hint ?? ""

    // Taken once the pass that measured it is over: a room changed inside the layout pass
    // would change what that pass lays out, and the layouts would go round (a polish loop).
    property var measuredHeights: ({})
    function settle(name, measured) {
        step.measuredHeights[name] = measured
        if (!settleLater.running) settleLater.start()
    }
    Timer { id: settleLater; interval: 0; onTriggered: step.settleMeasured() }
    function settleMeasured() {
        const all = step.measuredHeights
        step.measuredHeights = ({})
        for (const name in all) {
            const next = BuildLayout.damped(step[name], all[name])
            if (next !== step[name]) step[name] = next
        }
    }

    spacing: 0

    BuildHeader {
        id: header
        Layout.fillWidth: true
        page: step.page
        panel: step.panel
        champSelect: step.champSelect
    }
    Rectangle {
        objectName: "buildRule"
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }
    BuildNotices {
        id: notices
        Layout.fillWidth: true
        page: step.page
        panel: step.panel
        champSelect: step.champSelect
        onImplicitHeightChanged: step.settle("noticesHeight", implicitHeight)
        Component.onCompleted: step.settle("noticesHeight", implicitHeight)
    }
    BuildColumns {
        id: buildContent
        objectName: "buildContent"
        visible: step.hasBuild
        transform: RowEntrance { row: buildContent; index: 0; shown: step.hasBuild; atMaking: true }
        Layout.fillWidth: true
        Layout.margins: 16
        step: step
    }
    BuildLoadingPlaceholder {
        visible: !step.hasBuild && step.loading
        Layout.fillWidth: true
        Layout.margins: 16
        champSelectColumns: step.champSelectColumns
        widths: step.widths
        text: step.page.pending?.text ?? ""
    }
    PlainText {
        objectName: "buildHint"
        visible: !step.hasBuild && !step.loading && step.hint.length > 0
        Layout.fillWidth: true
        Layout.margins: 16
        text: step.hint
        font: Theme.calloutFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Item { Layout.fillHeight: true }
}
