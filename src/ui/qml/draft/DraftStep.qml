pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The champion-select step (a draft record) in the arrangement the panel's width asks for:
// when the player has a pick (or on his pick turn) the wide body (header, swap notice, then our
// team, the middle columns, their team and from 1856 wide the build area) or, on a narrow
// panel, one column; without a pick the draft column of ban or pick section, matchup,
// counters, pool and strong champions. The panel's height sets the room level, which decides
// the meta rows, the matchup block and the build area's rows.
Item {
    id: step
    objectName: "draftStep"
    property var draft: ({})
    property var panel: null
    // The suggestion row under the pointer, and the row a click from an inactive window
    // selected (kind and champion id).
    property var hoveredRow: null
    property var armedRow: null
    // The bottom of the wide body's columns row in the step's content, while it has no build
    // column (the build title block below sizes itself by it).
    property real columnsBottom: 0
    // Pieces made with the step are there from the start; pieces made later come in.
    property bool settled: false
    Timer { running: true; interval: 0; onTriggered: step.settled = true }
    // Counts the ban and pick sections coming into view; each count runs the turn pulse.
    property int cardShows: 0
    // Shown again after its page was left (the page is kept while hidden): the step starts as a
    // new one would, its searches empty at once and its sections counted in view once the page's
    // entrance is over (a pulse waits for it).
    signal searchesCleared()
    property bool shownAgain: false
    onVisibleChanged: {
        if (!visible) return
        hoveredRow = null
        armedRow = null
        clearSearches()
        shownAgain = true
        countReturn()
    }
    function clearSearches() {
        banSearchCleared = banSearch.length > 0
        pickSearchCleared = pickSearch.length > 0
        if (banSearchCleared) run("draftSearch", { ban: true, value: "" })
        if (pickSearchCleared) run("draftSearch", { ban: false, value: "" })
        searchesCleared()
    }
    // The player's own search text, which shows its results again.
    function typeSearch(ban, value) {
        if (ban) banSearchCleared = false
        else pickSearchCleared = false
        return run("draftSearch", { ban: ban, value: value })
    }
    function countReturn() {
        if (!shownAgain || !visible || PageEntry.entering) return
        shownAgain = false
        ++cardShows
    }
    Connections {
        target: PageEntry
        enabled: step.shownAgain
        function onEnteringChanged() { step.countReturn() }
    }

    readonly property var shell: panel ? panel.shell : ({})
    readonly property real panelWidth: panel ? panel.width : width
    readonly property real panelHeight: panel ? panel.height : height
    readonly property bool railless: panel ? panel.railless : false
    // The draft column's width: 320 to 360.
    readonly property real draftColumnWidth: Math.max(Math.min(width, 360), Math.min(320, width))
    // The whole arrangement, from the panel's size and what the draft holds.
    readonly property draftFacts facts: DraftLayout.facts(draft)
    readonly property draftArrangement arranged: DraftLayout.arrange(panelWidth, panelHeight, railless, facts)
    readonly property int widthClass: arranged.widthClass
    readonly property bool hasDeadline: shell.deadline !== null && shell.deadline !== undefined
    // The player's pick is locked in.
    readonly property bool locked: arranged.locked
    readonly property string arrangement: arranged.arrangement
    readonly property string middle: arranged.middle
    readonly property bool pickBusy: !!draft.pick && !!draft.pick.status && !!draft.pick.status.busy
    readonly property var pickSelected: draft.pick && draft.pick.selected !== undefined ? draft.pick.selected : null
    // The matchup block has something to show: the lane opponent, or the hard matchups where
    // the arrangement shows them. Its loaders make it only then.
    readonly property bool matchupShown: !!draft.matchup || (arranged.hardShown && !!draft.hard)

    // A turn that ends and a new search text leave no row hovered.
    readonly property bool banTurn: !!draft.banTurn
    readonly property bool pickTurn: !!draft.pickTurn
    readonly property string banSearch: draft.ban?.search?.search ?? ""
    readonly property string pickSearch: draft.pick?.search?.search ?? ""
    onBanTurnChanged: if (!banTurn) hoveredRow = null
    onPickTurnChanged: if (!pickTurn) hoveredRow = null
    // A search emptied on a return keeps its old results hidden until the shown search is empty
    // or the player types again.
    property bool banSearchCleared: false
    property bool pickSearchCleared: false
    onBanSearchChanged: {
        hoveredRow = null
        if (banSearch.length === 0) banSearchCleared = false
    }
    onPickSearchChanged: {
        hoveredRow = null
        if (pickSearch.length === 0) pickSearchCleared = false
    }

    implicitHeight: body.item ? (body.item as Item).implicitHeight : 0

    function run(name, fields) { return panel ? panel.run(name, fields) : "not offered" }
    function measureHeader(row) {
        const header = row ? row.item as DraftHeader : null
        if (!panel || !header) return
        const end = header.mapToItem(step, header.textEnd, 0).x + panel.contentLeft
        const bottom = row.mapToItem(step, 0, row.height).y + panel.contentTop + 8
        panel.recordHeader(end, bottom)
    }

    // Each arrangement takes its own width from the step's.
    BoundLoader {
        id: body
        fitsItem: true
        sourceComponent: step.arrangement === "wide" ? wideBody : step.arrangement === "narrow" ? narrowColumn : draftColumns
    }

    // Pieces shared by the arrangements.
    Component {
        id: banSection
        SuggestionSection {
            id: banCard
            card: step.draft.ban || ({})
            ban: true
            searchCleared: step.banSearchCleared
            turn: !!step.draft.banTurn
            trigger: step.cardShows
            Component.onCompleted: ++step.cardShows
            Connections {
                target: step
                function onSearchesCleared() { banCard.clearField() }
            }
            panel: step
        }
    }
    Component {
        id: pickSection
        SuggestionSection {
            id: pickCard
            card: step.draft.pick || ({})
            searchCleared: step.pickSearchCleared
            turn: !!step.draft.pickTurn
            trigger: step.cardShows
            Component.onCompleted: ++step.cardShows
            Connections {
                target: step
                function onSearchesCleared() { pickCard.clearField() }
            }
            wide: step.arranged.pickRowsWide
            large: step.arranged.pickRowsLarge
            beside: step.arrangement === "wide"
            panel: step
            pending: step.draft.pending ?? null
        }
    }
    Component {
        id: counterSection
        DraftList {
            objectName: "counterSection"
            list: step.draft.counters || null
            clickable: !!step.draft.pick && step.draft.pick.clickable
            busy: step.pickBusy
            selectedId: step.pickSelected
            panel: step
        }
    }
    Component {
        id: poolSection
        DraftList {
            objectName: "poolSection"
            list: step.draft.mine || null
            kind: "mine"
            status: step.draft.banPhase && step.draft.declaring && step.draft.pick ? step.draft.pick.status : null
            statusBold: step.draft.pick?.bold === true
            statusDone: step.draft.pick?.done === true
            clickable: !!step.draft.pick && step.draft.pick.clickable
            busy: step.pickBusy
            selectedId: step.pickSelected
            panel: step
        }
    }
    Component {
        id: matchupBlock
        MatchupColumn {
            matchup: step.draft.matchup || null
            hard: step.arranged.hardShown ? step.draft.hard : null
            // The draft column keeps the tips in place; the matchup block opens them in a
            // popover where the panel is low.
            popovers: step.arranged.matchupPopovers
            panel: step.panel
            entering: true
            enterAtMaking: step.settled
        }
    }
    Component {
        id: scalingCard
        ScalingSection {
            ours: step.draft.scaling?.ours ?? null
            theirs: step.draft.scaling?.theirs ?? null
            tip: step.draft.scaling?.tip ?? ""
        }
    }
    Component {
        id: scoutRow
        ScoutRow { scout: step.draft.ours ? step.draft.ours.scout || null : null }
    }
    Component {
        id: buildCard
        Item {
            id: card
            property int level: 0
            property bool stacked: false
            implicitHeight: area.implicitHeight + 28
            Panel { anchors.fill: parent }
            // In a column of its own it reaches the panel's foot, its apply bar at the bottom.
            DraftBuildArea {
                id: area
                x: 14
                y: 14
                width: card.width - 28
                height: area.barAtFoot ? Math.max(implicitHeight, card.height - 28) : implicitHeight
                draft: step.draft
                level: card.level
                stacked: card.stacked
                locked: step.locked
                panel: step
            }
        }
    }
    Component {
        id: swapNotice
        SwapNotice { swaps: step.draft.swaps || null; panel: step; panelWidth: step.panelWidth }
    }
    // In the draft column the rows take the form of the column's width, never a wide panel's.
    Component {
        id: columnSwapNotice
        SwapNotice { swaps: step.draft.swaps || null; panel: step; panelWidth: step.draftColumnWidth }
    }
    Component {
        id: header
        DraftHeader { draft: step.draft; hasDeadline: step.hasDeadline }
    }

    // With the pick, not narrow: the header, the swaps, then the columns.
    Component {
        id: wideBody
        ColumnLayout {
            id: wideLayout
            objectName: "draftWideBody"
            width: step.width
            // With a build column, at least the panel's height (inside its margins), which the
            // columns row fills.
            height: step.arranged.buildWidth > 0 ? Math.max(implicitHeight, step.panelHeight - 2 * (step.panel ? step.panel.contentTop : 0))
                                                 : implicitHeight
            spacing: 12
            BoundLoader {
                id: headerRow
                Layout.fillWidth: true
                sourceComponent: header
                onHeightChanged: Qt.callLater(step.measureHeader, headerRow) // qmllint disable type
                onWidthChanged: Qt.callLater(step.measureHeader, headerRow) // qmllint disable type
                // The column may place it lower for a pass while it grows to the panel's height.
                onYChanged: Qt.callLater(step.measureHeader, headerRow) // qmllint disable type
                onItemChanged: Qt.callLater(step.measureHeader, headerRow) // qmllint disable type
                // A line that comes or goes moves where the texts end.
                Connections {
                    target: headerRow.item as DraftHeader
                    function onTextEndChanged() { Qt.callLater(step.measureHeader, headerRow) } // qmllint disable type
                }
            }
            BoundLoader { Layout.fillWidth: true; sourceComponent: swapNotice; visible: !!item && (item as SwapNotice).shown }
            RowLayout {
                id: columnsRow
                objectName: "draftColumnsRow"
                Layout.fillHeight: step.arranged.buildWidth > 0
                spacing: DraftLayout.columnGap
                function measure() {
                    if (step.arranged.buildWidth > 0) return
                    // In the panel's coordinates, as the panel's height that the room is taken from.
                    const bottom = columnsRow.mapToItem(step, 0, columnsRow.height).y + (step.panel ? step.panel.contentTop : 0)
                    if (Math.abs(bottom - step.columnsBottom) > 0.5) step.columnsBottom = bottom
                }
                // Taken as the layout places the row: the title below settles its room after it.
                onHeightChanged: measure()
                onYChanged: measure()
                // Each team card at its arrangement's width by its own binding: the row may keep
                // the width an earlier width class gave it when the class changes while the
                // page is laid out.
                Item {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: step.arranged.oursWidth
                    Layout.minimumWidth: step.arranged.oursWidth
                    Layout.maximumWidth: step.arranged.oursWidth
                    implicitWidth: step.arranged.oursWidth
                    implicitHeight: ourColumn.implicitHeight
                    TeamColumn {
                        id: ourColumn
                        width: step.arranged.oursWidth
                        team: step.draft.ours || ({})
                        ours: true
                        scout: step.widthClass === 2
                        widthClass: step.widthClass
                        tipShown: step.arranged.scalingInColumn
                        swaps: step.draft.swaps || null
                        panel: step
                    }
                }
                // The middle columns at the widths the arrangement gives them; what is left of
                // the room stays after the columns row.
                Item {
                    id: middle
                    objectName: "draftMiddle." + step.middle
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: middleRow.implicitWidth
                    implicitHeight: middleRow.implicitHeight
                    // The columns that have something to show share the room.
                    readonly property bool secondFilled: step.arranged.secondShown
                        && (poolSecond.showing || matchupSecond.showing || countersSecond.showing || step.arranged.metaSecond)
                    readonly property bool thirdFilled: step.arranged.thirdShown && (step.arranged.metaBlock > 0 || scalingThird.showing)
                    readonly property real columnWidth: DraftLayout.middleColumnWidth(step.panelWidth,
                        1 + (secondFilled ? 1 : 0) + (thirdFilled ? 1 : 0), step.arranged.middleMaxWidth)
                    readonly property real besideWidth: DraftLayout.shareWidth(columnWidth,
                        (besideMatchup.showing ? 1 : 0) + (step.arranged.besideRow && step.arranged.metaBeside > 0 ? 1 : 0))
                    RowLayout {
                        id: middleRow
                        spacing: DraftLayout.columnGap
                        // First column.
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: middle.columnWidth
                            Layout.minimumWidth: middle.columnWidth
                            Layout.maximumWidth: middle.columnWidth
                            spacing: 12
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.banFirst
                                visible: active && !!item && (item as SuggestionSection).shown
                                sourceComponent: banSection
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.pickFirst
                                visible: active
                                sourceComponent: pickSection
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.poolFirst
                                visible: active && !!item && (item as DraftList).shown
                                sourceComponent: poolSection
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                id: stackedBuild
                                active: step.arranged.buildFirst
                                visible: active
                                sourceComponent: buildCard
                                Binding {
                                    when: stackedBuild.item !== null
                                    target: stackedBuild.item
                                    property: "level"
                                    value: step.arranged.lockedBuildLevel
                                }
                                Binding {
                                    when: stackedBuild.item !== null
                                    target: stackedBuild.item
                                    property: "stacked"
                                    value: true
                                }
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.matchupUnderBuild && step.matchupShown
                                visible: active && !!item && (item as MatchupColumn).shown
                                sourceComponent: matchupBlock
                            }
                            // Beside each other under the pick section: the matchup and strong champions.
                            RowLayout {
                                visible: step.arranged.besideRow
                                Layout.fillWidth: true
                                spacing: DraftLayout.columnGap
                                BoundLoader {
                                    Layout.alignment: Qt.AlignTop
                                    Layout.preferredWidth: middle.besideWidth
                                    Layout.minimumWidth: middle.besideWidth
                                    Layout.maximumWidth: middle.besideWidth
                                    id: besideMatchup
                                    readonly property bool showing: active && !!item && (item as MatchupColumn).shown
                                    active: step.arranged.besideRow && step.matchupShown
                                    visible: showing
                                    sourceComponent: matchupBlock
                                }
                                BoundLoader {
                                    Layout.alignment: Qt.AlignTop
                                    Layout.preferredWidth: middle.besideWidth
                                    Layout.minimumWidth: middle.besideWidth
                                    Layout.maximumWidth: middle.besideWidth
                                    active: step.arranged.besideRow && step.arranged.metaBeside > 0
                                    visible: active
                                    sourceComponent: DraftMeta {
                                        record: step.draft.meta || ({})
                                        rows: step.arranged.metaBeside
                                        shortNames: true
                                        compact: true
                                        panel: step
                                    }
                                }
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.scoutRow
                                visible: active && !!item && (item as ScoutRow).shown
                                sourceComponent: scoutRow
                            }
                        }
                        // Second column.
                        ColumnLayout {
                            objectName: "middleSecond"
                            visible: middle.secondFilled
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: middle.columnWidth
                            Layout.minimumWidth: middle.columnWidth
                            Layout.maximumWidth: middle.columnWidth
                            spacing: 12
                            BoundLoader {
                                Layout.fillWidth: true
                                id: poolSecond
                                readonly property bool showing: active && !!item && (item as DraftList).shown
                                active: step.arranged.poolSecond
                                visible: showing
                                sourceComponent: poolSection
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                id: matchupSecond
                                readonly property bool showing: active && !!item && (item as MatchupColumn).shown
                                active: step.arranged.matchupSecond && step.matchupShown
                                visible: showing
                                sourceComponent: matchupBlock
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                id: countersSecond
                                readonly property bool showing: active && !!item && (item as DraftList).shown
                                active: step.arranged.countersSecond
                                visible: showing
                                sourceComponent: counterSection
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.metaSecond
                                visible: active
                                sourceComponent: DraftMeta {
                                    visible: true
                                    record: step.draft.meta || ({})
                                    rows: step.arranged.metaSecondRows
                                    shortNames: true
                                    compact: step.arranged.metaSecondCompact
                                    panel: step
                                }
                            }
                        }
                        // Third column, on the widest panels.
                        ColumnLayout {
                            objectName: "middleThird"
                            visible: middle.thirdFilled
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: middle.columnWidth
                            Layout.minimumWidth: middle.columnWidth
                            Layout.maximumWidth: middle.columnWidth
                            spacing: 12
                            BoundLoader {
                                Layout.fillWidth: true
                                active: step.arranged.metaBlock > 0
                                visible: active
                                sourceComponent: DraftMeta {
                                    record: step.draft.meta || ({})
                                    rows: step.arranged.metaBlock
                                    shortNames: true
                                    compact: step.arranged.metaThirdCompact
                                    panel: step
                                }
                            }
                            BoundLoader {
                                Layout.fillWidth: true
                                id: scalingThird
                                readonly property bool showing: active && !!item && (item as ScalingSection).shown
                                active: step.arranged.scalingThird
                                visible: showing
                                sourceComponent: scalingCard
                            }
                        }
                    }
                }
                Item {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: step.arranged.theirsWidth
                    Layout.minimumWidth: step.arranged.theirsWidth
                    Layout.maximumWidth: step.arranged.theirsWidth
                    implicitWidth: step.arranged.theirsWidth
                    implicitHeight: theirColumn.implicitHeight
                    TeamColumn {
                        id: theirColumn
                        width: step.arranged.theirsWidth
                        team: step.draft.theirs || ({})
                        ours: false
                        widthClass: step.widthClass
                        panel: step
                    }
                }
                BoundLoader {
                    objectName: "draftBuildColumn"
                    active: step.arranged.buildWidth > 0
                    visible: active
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: true
                    Layout.preferredWidth: step.arranged.buildWidth
                    Layout.minimumWidth: step.arranged.buildWidth
                    Layout.maximumWidth: step.arranged.buildWidth
                    id: buildColumn
                    sourceComponent: buildCard
                    Binding {
                        when: buildColumn.item !== null
                        target: buildColumn.item
                        property: "level"
                        value: step.arranged.buildLevel
                    }
                }
            }
            // Without a build column, the pick's build in the room left under the columns, or
            // its failure with Retry.
            ColumnLayout {
                visible: step.arranged.buildWidth === 0 && !step.locked
                Layout.fillWidth: true
                spacing: 12
                BuildLoadingState {
                    objectName: "draftBuildFailure"
                    readonly property var failure: !step.draft.build && step.draft.pending?.tint === "alert"
                                                   ? step.draft.pending : null
                    visible: failure !== null
                    Layout.fillWidth: true
                    pending: failure
                    panel: step.panel
                }
                BuildTitle {
                    id: draftTitle
                    objectName: "draftBuildTitle"
                    Layout.fillWidth: true
                    build: step.draft.build || null
                    apply: step.draft.apply || null
                    withApply: true
                    locked: step.locked
                    panel: step.panel
                    phase: step.shell.phase || ""
                    titleWidth: BuildLayout.titleWidth(step.widthClass, columnsRow.width, step.panelWidth)
                    room: BuildLayout.titleRoom(step.panelHeight, step.columnsBottom)
                    layout: wideLayout
                }
            }
        }
    }

    // With the pick on a narrow panel: one column at most 724 wide.
    Component {
        id: narrowColumn
        ColumnLayout {
            objectName: "narrowDraftColumn"
            width: Math.min(step.width, 724)
            spacing: 12
            BoundLoader {
                id: narrowHeader
                Layout.fillWidth: true
                sourceComponent: header
                onItemChanged: Qt.callLater(step.measureHeader, narrowHeader) // qmllint disable type
                // A line that comes or goes moves where the texts end.
                Connections {
                    target: narrowHeader.item as DraftHeader
                    function onTextEndChanged() { Qt.callLater(step.measureHeader, narrowHeader) } // qmllint disable type
                }
                onWidthChanged: Qt.callLater(step.measureHeader, narrowHeader) // qmllint disable type
            }
            BoundLoader { Layout.fillWidth: true; sourceComponent: swapNotice; visible: !!item && (item as SwapNotice).shown }
            BoundLoader { Layout.fillWidth: true; sourceComponent: step.arranged.leadSection === "ban" ? banSection : pickSection; visible: !!item && (item as SuggestionSection).shown }
            Item {
                objectName: "draftBuildPreview"
                visible: !!step.draft.build
                Layout.fillWidth: true
                implicitHeight: preview.implicitHeight + 28
                Panel { anchors.fill: parent }
                DraftBuildPreview {
                    id: preview
                    x: 14
                    y: 14
                    width: parent.width - 28
                    build: step.draft.build || null
                    apply: step.draft.apply || null
                    panel: step
                }
            }
            // The lane opponent in one line once his champion is known.
            Card {
                objectName: "draftMatchupRow"
                visible: !!step.draft.lane
                Layout.fillWidth: true
                padding: 12
                LaneMatchupRow {
                    Layout.fillWidth: true
                    lane: step.draft.lane || null
                }
            }
            BoundLoader { Layout.fillWidth: true; sourceComponent: counterSection; visible: !!item && (item as DraftList).shown }
            BoundLoader { Layout.fillWidth: true; sourceComponent: poolSection; visible: !!item && (item as DraftList).shown }
            DraftMeta {
                Layout.fillWidth: true
                record: step.draft.meta || ({})
                rows: 8
                panel: step
            }
        }
    }

    // Without the pick: the draft column with the build column 16 beside it, at most 560 wide;
    // on a narrow panel the build column stands under the draft column, above it once the
    // player's champion is locked in (an ARAM one handed out without a pick).
    Component {
        id: draftColumns
        Item {
            id: columns
            objectName: "draftColumns"
            readonly property bool stacked: step.arranged.narrow
            readonly property bool buildFirst: stacked && step.locked
            readonly property real buildWidth: stacked ? Math.min(step.width, 560)
                                                       : Math.max(0, Math.min(560, step.width - first.width - 16))
            readonly property real firstHeight: first.item ? first.item.implicitHeight : 0
            readonly property real secondHeight: second.item ? second.item.implicitHeight : 0
            width: step.width
            implicitHeight: stacked ? firstHeight + 12 + secondHeight : Math.max(firstHeight, secondHeight)
            BoundLoader {
                id: first
                fitsItem: true
                y: columns.buildFirst ? columns.secondHeight + 12 : 0
                sourceComponent: draftColumn
            }
            BoundLoader {
                id: second
                objectName: "draftBuildColumn"
                x: columns.stacked ? 0 : first.width + 16
                y: columns.buildFirst ? 0 : columns.stacked ? columns.firstHeight + 12 : 0
                width: columns.buildWidth
                sourceComponent: buildCard
                Binding {
                    when: second.item !== null
                    target: second.item
                    property: "level"
                    value: step.arranged.buildLevel
                }
                Binding {
                    when: second.item !== null
                    target: second.item
                    property: "stacked"
                    value: true
                }
            }
        }
    }

    // Without the pick: the draft column, 320 to 360 wide; the header stands only in the other
    // two arrangements.
    Component {
        id: draftColumn
        ColumnLayout {
            objectName: "draftColumn"
            width: step.draftColumnWidth
            spacing: 12
            BoundLoader { Layout.fillWidth: true; sourceComponent: columnSwapNotice; visible: !!item && (item as SwapNotice).shown }
            BoundLoader {
                Layout.fillWidth: true
                sourceComponent: step.arranged.leadSection === "ban" ? banSection : step.arranged.leadSection === "pick" ? pickSection : null
                visible: !!item && (item as SuggestionSection).shown
            }
            BoundLoader {
                Layout.fillWidth: true
                active: step.matchupShown
                sourceComponent: matchupBlock
                visible: !!item && (item as MatchupColumn).shown
            }
            BoundLoader { Layout.fillWidth: true; sourceComponent: counterSection; visible: !!item && (item as DraftList).shown }
            // The hints on the player's team: its warning lines.
            Card {
                titleStyle: "section"
                padding: 12
                spacing: 6
                titleGap: 6
                id: hints
                objectName: "teamHintSection"
                readonly property var lines: step.draft.ours?.hints ?? []
                visible: lines.length > 0
                Layout.fillWidth: true
                title: step.draft.ours ? step.draft.ours.title : ""
                Repeater {
                    model: hints.lines
                    RowLayout {
                        id: hintLine
                        required property string modelData
                        objectName: "teamHint"
                        Layout.fillWidth: true
                        spacing: 6
                        // Centred on the text, however many lines it wraps to.
                        PlainText {
                            objectName: "teamHintMark"
                            text: Icons.glyph("exclamationmark.triangle.fill")
                            font.family: Icons.family
                            font.pixelSize: Theme.captionFont.pixelSize
                            color: Theme.red
                        }
                        PlainText {
                            objectName: "teamHintText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: hintLine.modelData
                            font: Theme.calloutFont
                        }
                    }
                }
            }
            BoundLoader { Layout.fillWidth: true; sourceComponent: poolSection; visible: !!item && (item as DraftList).shown }
            DraftMeta {
                Layout.fillWidth: true
                record: step.draft.meta || ({})
                rows: 8
                panel: step
            }
        }
    }
}
