pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lobby step (a lobby record): the header with the positions and the player card, then in
// an ARAM lobby its note; in a very narrow panel one column; otherwise the pick lists, the
// build beside them when it fits, and the side column with the strong champions, the ban list
// and the form; under them the build and the quick-play card.
ColumnLayout {
    id: step
    objectName: "lobbyStep"
    property var lobby: ({})
    property var panel: null
    readonly property var shell: panel ? panel.shell : ({})
    readonly property real panelWidth: panel ? panel.width : width
    readonly property real panelHeight: panel ? panel.height : height
    readonly property bool railless: panel ? panel.railless : false

    readonly property bool aram: !!lobby.aram
    readonly property int listCount: lobby.lists ? lobby.lists.count : 0
    readonly property bool planShown: listCount > 0
    readonly property bool hasSlots: !!lobby.swiftplay
    readonly property int metaCount: lobby.meta ? lobby.meta.count : 0
    readonly property bool showMeta: metaCount > 0
    readonly property bool pickSet: !!lobby.pickSet
    readonly property int positions: {
        let chosen = 0
        for (let i = 0; i < listCount; ++i) {
            const picker = lobby.lists.get(i).lanePicker
            if (picker === null || picker === undefined) ++chosen
        }
        return lobby.lists ? chosen : 0
    }
    readonly property bool veryNarrow: PanelLayout.veryNarrow(panelWidth, railless)
    readonly property int widthClass: PanelLayout.widthClass(panelWidth, railless)
    readonly property bool stacked: PanelLayout.lobbyStacked(panelWidth, planShown)
    readonly property bool planFits: PanelLayout.lobbyPlanFits(panelWidth, positions, planShown, pickSet)
    readonly property bool buildTitle: PanelLayout.showsBuildTitle(panelWidth, railless, !!lobby.build, pickSet,
                                                                   planShown, planFits)
    readonly property string band: PanelLayout.band(panelHeight)
    readonly property bool twoMetaLists: widthClass === 2 && metaCount > 1
    // The plan's build under the pick lists, when it stands neither beside nor under the columns.
    readonly property bool listBuildShown: !buildTitle && !planFits && (!!lobby.build || !!lobby.pending)
    // The room for the page's content: the panel less its padding.
    readonly property real room: Math.max(0, panelWidth - 32)

    // Measured after layout and read on the next pass, so no measure feeds its own layout.
    property real columnsWidth: 0
    property real columnsBottom: 0
    property real leftover: 0

    spacing: 12

    function metaList(index) { return lobby.meta && index < metaCount ? lobby.meta.get(index) : ({}) }
    function measure() {
        if (!columns.visible) return
        const width = columns.width
        const bottom = columns.mapToItem(step, 0, columns.height).y + (panel ? panel.contentTop : 0)
        const outgrown = pickColumn.visible ? pickColumn.height - sideContent.height - 12 : 0
        if (step.columnsWidth !== width) step.columnsWidth = width
        if (step.columnsBottom !== bottom) step.columnsBottom = bottom
        if (step.leftover !== outgrown) step.leftover = outgrown
    }
    function measureHeader() {
        if (!panel) return
        const end = titleBlock.mapToItem(step, titleBlock.width, 0).x + panel.contentLeft
        const bottom = header.mapToItem(step, 0, header.height).y + panel.contentTop + 8
        panel.recordHeader(end, bottom)
    }

    // The header: the title with the positions line, and the player card at its end.
    RowLayout {
        id: header
        objectName: "lobbyHeader"
        Layout.fillWidth: true
        Layout.maximumWidth: PanelLayout.lobbyHeaderMaxWidth(step.veryNarrow, step.aram, step.columnsWidth)
        spacing: 16
        onHeightChanged: Qt.callLater(step.measureHeader) // qmllint disable type
        onWidthChanged: Qt.callLater(step.measureHeader) // qmllint disable type

        // As wide as its lines while the header has room; narrower (the positions wrap) only
        // against the player card.
        ColumnLayout {
            id: titleBlock
            Layout.alignment: Qt.AlignBottom
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            spacing: 4
            onWidthChanged: Qt.callLater(step.measureHeader) // qmllint disable type
            PlainText {
                objectName: "lobbyTitle"
                text: step.lobby.title
                font.family: Theme.family
                font.pixelSize: 24
                font.weight: Font.Bold
            }
            PlainText {
                objectName: "lobbySubtitle"
                visible: text.length > 0
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: step.lobby.subtitle || ""
                font: Theme.calloutFont
                color: Theme.textSecondary
            }
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            objectName: "playerCard"
            visible: !!step.shell.profile
            Layout.alignment: Qt.AlignBottom
            implicitWidth: playerCard.implicitWidth + 24
            implicitHeight: playerCard.implicitHeight + 16
            radius: 12
            color: Theme.card
            border.width: 1
            border.color: Theme.cardEdge
            PlayerCard {
                id: playerCard
                x: 12
                y: 8
                width: parent.width - 24
                profile: step.shell.profile ?? null
                challenge: step.lobby.challenge || ""
                hideBreaks: step.lobby.hideBreaks || ""
                panel: step.panel
            }
        }
    }

    // An ARAM lobby: its note alone.
    PlainText {
        objectName: "aramNote"
        visible: step.aram
        Layout.fillWidth: true
        Layout.maximumWidth: 724
        wrapMode: Text.Wrap
        text: step.lobby.note || ""
        color: Theme.textSecondary
    }

    // A very narrow panel: one column, made only while it shows.
    BoundLoader {
        visible: !step.aram && step.veryNarrow
        active: !step.aram && step.veryNarrow
        Layout.fillWidth: true
        Layout.maximumWidth: 724
        sourceComponent: ColumnLayout {
            objectName: "lobbyNarrowColumn"
            spacing: 12
            // The sections stay while the width class changes and only show or hide: a layout
            // must not lose an item in the layout pass that a resize starts.
            SwiftplayCard {
                objectName: "swiftplayCard"
                visible: step.hasSlots && !step.aram && step.veryNarrow
                Layout.fillWidth: true
                swiftplay: step.lobby.swiftplay || ({})
                panel: step.panel
            }
            PickListSection {
                visible: step.planShown && !step.aram && step.veryNarrow
                lobby: step.lobby
                panel: step.panel
                buildShown: step.listBuildShown
            }
            BanListSection {
                visible: step.planShown && !!step.lobby.banList && !step.aram && step.veryNarrow
                lobby: step.lobby
                panel: step.panel
            }
            MetaSection {
                visible: step.showMeta && !step.aram && step.veryNarrow
                Layout.fillWidth: true
                record: step.metaList(0)
                second: false
                onLaneChosen: (lane, second) => { if (step.panel) step.panel.run("metaLane", { lane: lane, second: second }) }
            }
            FormSection {
                visible: !step.showMeta && !!step.lobby.form && !step.aram && step.veryNarrow
                lobby: step.lobby
            }
        }
    }

    // The wide layout.
    RowLayout {
        id: columns
        objectName: "lobbyColumns"
        visible: !step.aram && !step.veryNarrow
        // As wide as its columns, up to the room there is.
        Layout.fillWidth: false
        Layout.maximumWidth: step.room
        spacing: 16
        onWidthChanged: Qt.callLater(step.measure) // qmllint disable type
        onHeightChanged: Qt.callLater(step.measure) // qmllint disable type

        ColumnLayout {
            id: pickColumn
            objectName: "pickListColumn"
            visible: step.planShown
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 360
            Layout.minimumWidth: 360
            Layout.maximumWidth: 360
            spacing: 12
            onHeightChanged: Qt.callLater(step.measure) // qmllint disable type
            PickListSection {
                visible: step.planShown && !step.aram && !step.veryNarrow
                lobby: step.lobby
                panel: step.panel
                buildShown: step.listBuildShown
            }
        }
        PlanBuildArea {
            objectName: "buildPlanCard"
            visible: step.planFits
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: 600
            lobby: step.lobby
            panel: step.panel
            level: step.band === "full" ? 0 : step.band === "compact" ? 1 : step.band === "row" ? 2 : 3
        }
        ColumnLayout {
            objectName: "lobbySideColumn"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 12
            GridLayout {
                id: sideContent
                objectName: "lobbySideContent"
                columns: step.stacked ? 1 : 3
                columnSpacing: 16
                rowSpacing: 12
                Layout.fillWidth: true
                onHeightChanged: Qt.callLater(step.measure) // qmllint disable type

                MetaSection {
                    objectName: "metaSection.0"
                    visible: step.showMeta && !step.aram && !step.veryNarrow
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: step.twoMetaLists ? 480 : 560
                    Layout.minimumWidth: 420
                    Layout.maximumWidth: Layout.preferredWidth
                    Layout.fillWidth: true
                    record: step.metaList(0)
                    second: false
                    onLaneChosen: (lane, second) => { if (step.panel) step.panel.run("metaLane", { lane: lane, second: second }) }
                }
                MetaSection {
                    objectName: "metaSection.1"
                    visible: step.showMeta && !step.aram && !step.veryNarrow && step.twoMetaLists
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: step.twoMetaLists ? 480 : 560
                    Layout.minimumWidth: 420
                    Layout.maximumWidth: Layout.preferredWidth
                    Layout.fillWidth: true
                    record: step.metaList(1)
                    second: true
                    onLaneChosen: (lane, second) => { if (step.panel) step.panel.run("metaLane", { lane: lane, second: second }) }
                }
                ColumnLayout {
                    objectName: "lobbyListsStack"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: step.stacked ? -1 : 320
                    Layout.minimumWidth: step.stacked ? 0 : 320
                    Layout.maximumWidth: step.stacked ? 560 : 320
                    Layout.fillWidth: step.stacked
                    spacing: 12
                    BanListSection {
                        visible: step.planShown && !!step.lobby.banList && !step.aram && !step.veryNarrow
                        lobby: step.lobby
                        panel: step.panel
                    }
                    FormSection {
                        visible: (!step.stacked || !step.showMeta) && !!step.lobby.form && !step.aram && !step.veryNarrow
                        lobby: step.lobby
                    }
                }
            }
            // The build beside the lists when the room under the columns is too low for it.
            Flickable {
                id: leftoverArea
                objectName: "leftoverBuild"
                visible: PanelLayout.leftoverShown(step.buildTitle, step.panelHeight, step.columnsBottom, step.leftover)
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(0, step.leftover)
                contentWidth: width
                contentHeight: leftoverCard.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                PlanBuildCard {
                    id: leftoverCard
                    width: leftoverArea.width
                    lobby: step.lobby
                    panel: step.panel
                }
            }
        }
    }

    // The planned champion's build under the columns, when the plan does not fit beside it and
    // the leftover preview beside the lists does not hold it.
    // The compact build card in the richest band that fits the room under the columns, without
    // the apply controls.
    BuildTitle {
        objectName: "buildTitle"
        visible: shown && !step.aram && !step.veryNarrow
                 && PanelLayout.buildTitleUnder(step.buildTitle, step.panelHeight, step.columnsBottom, step.leftover)
        Layout.fillWidth: true
        Layout.maximumWidth: step.widthClass === 2 && step.columnsWidth > 0 ? step.columnsWidth : step.room
        build: step.lobby.build || null
        withApply: false
        panel: step.panel
        phase: step.shell.phase || ""
        titleWidth: BuildLayout.titleWidth(step.widthClass, step.columnsWidth, step.panelWidth)
        room: BuildLayout.titleRoom(step.panelHeight, step.columnsBottom)
    }

    // The quick-play card under the columns, no wider than they are.
    SwiftplayCard {
        objectName: "swiftplayCard"
        visible: step.hasSlots && !step.aram && !step.veryNarrow
        Layout.fillWidth: true
        Layout.maximumWidth: step.widthClass === 2 && step.columnsWidth > 0 ? step.columnsWidth : step.room
        swiftplay: step.lobby.swiftplay || ({})
        panel: step.panel
    }

    // The planned champion's build (or its pending line) on a card.
    component PlanBuildCard: Card {
        id: planCard
        property var lobby: ({})
        property var panel: null
        padding: 14
        PickListBuild {
            Layout.fillWidth: true
            build: planCard.lobby.build || null
            pending: planCard.lobby.pending || null
            panel: planCard.panel
        }
    }

    // The planned champion's build area beside the pick lists, at the panel height's band.
    // Placed by hand, not in a card's layout: a layout inside another keeps the arrangement it
    // had before the outer one was complete.
    component PlanBuildArea: Item {
        id: planArea
        property var lobby: ({})
        property var panel: null
        property int level: 0
        // A fixed width, also while hidden: the area's natural width follows from the width it
        // is given, so a card as wide as its area would narrow itself on every pass.
        implicitWidth: 600
        implicitHeight: area.implicitHeight + 28
        Panel { anchors.fill: parent }
        DraftBuildArea {
            id: area
            x: 14
            y: 14
            width: planArea.width - 28
            draft: planArea.lobby
            level: planArea.level
            panel: planArea.panel
        }
    }

    // The pick lists, with the plan's build under them while it stands nowhere else.
    component PickListSection: Card {
        id: listSection
        property var lobby: ({})
        property var panel: null
        property bool buildShown: false
        titleStyle: "section"
        padding: 12
        titleGap: 6
        objectName: "pickListSection"
        Layout.fillWidth: true
        title: listSection.lobby.listsTitle || ""
        spacing: 6
        Repeater {
            model: listSection.lobby.lists || null
            PickListColumn {
                required property var model
                Layout.fillWidth: true
                record: model
                panel: listSection.panel
                labels: listSection.lobby.lanes
            }
        }
        PickListBuild {
            visible: listSection.buildShown
            Layout.fillWidth: true
            build: listSection.lobby.build || null
            pending: listSection.lobby.pending || null
            panel: listSection.panel
        }
        Note { text: listSection.lobby.hint || "" }
    }
    component BanListSection: Card {
        id: banSection
        property var lobby: ({})
        property var panel: null
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "banListSection"
        Layout.fillWidth: true
        title: banSection.lobby.banList?.title ?? ""
        BanListEditor {
            Layout.fillWidth: true
            record: banSection.lobby.banList ?? null
            panel: banSection.panel
        }
    }
    component FormSection: Card {
        id: formCard
        property var lobby: ({})
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "formSection"
        Layout.fillWidth: true
        title: formCard.lobby.form?.title ?? ""
        titleColor: Theme.textSecondary
        Repeater {
            model: formCard.lobby.form?.rows ?? null
            ChampionListRow {
                required property var model
                Layout.fillWidth: true
                row: model
            }
        }
        Note { text: formCard.lobby.form?.note ?? "" }
    }
}
