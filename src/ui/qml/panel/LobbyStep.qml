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

        ColumnLayout {
            id: titleBlock
            Layout.alignment: Qt.AlignBottom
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
                Layout.maximumWidth: 520
                wrapMode: Text.Wrap
                text: step.lobby.subtitle || ""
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

    // A very narrow panel: one column.
    ColumnLayout {
        objectName: "lobbyNarrowColumn"
        visible: !step.aram && step.veryNarrow
        Layout.fillWidth: true
        Layout.maximumWidth: 724
        spacing: 12
        // Each section is made only while it shows.
        Repeater {
            model: step.hasSlots && !step.aram && step.veryNarrow ? 1 : 0
            delegate: swiftplayCard
        }
        Repeater {
            model: step.planShown && !step.aram && step.veryNarrow ? 1 : 0
            delegate: pickListSection
        }
        Repeater {
            model: step.planShown && !!step.lobby.banList && !step.aram && step.veryNarrow ? 1 : 0
            delegate: banListSection
        }
        Repeater {
            model: step.showMeta && !step.aram && step.veryNarrow ? 1 : 0
            MetaSection {
                Layout.fillWidth: true
                record: step.metaList(0)
                second: false
                onLaneChosen: (lane, second) => { if (step.panel) step.panel.run("metaLane", { lane: lane, second: second }) }
            }
        }
        Repeater {
            model: !step.showMeta && !!step.lobby.form && !step.aram && step.veryNarrow ? 1 : 0
            delegate: formSection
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
            Repeater {
                model: step.planShown && !step.aram && !step.veryNarrow ? 1 : 0
                delegate: pickListSection
            }
        }
        PlanBuildCard {
            objectName: "buildPlanCard"
            visible: step.planFits
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 600
            Layout.minimumWidth: 600
            lobby: step.lobby
            panel: step.panel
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

                Repeater {
                    model: step.showMeta && !step.aram && !step.veryNarrow ? (step.widthClass === 2 && step.metaCount > 1 ? 2 : 1) : 0
                    MetaSection {
                        required property int index
                        objectName: "metaSection." + index
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: step.widthClass === 2 && step.metaCount > 1 ? 480 : 560
                        Layout.minimumWidth: 420
                        Layout.maximumWidth: Layout.preferredWidth
                        Layout.fillWidth: true
                        record: step.metaList(index)
                        second: index === 1
                        onLaneChosen: (lane, second) => { if (step.panel) step.panel.run("metaLane", { lane: lane, second: second }) }
                    }
                }
                ColumnLayout {
                    objectName: "lobbyListsStack"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: step.stacked ? -1 : 320
                    Layout.minimumWidth: step.stacked ? 0 : 320
                    Layout.maximumWidth: step.stacked ? 560 : 320
                    Layout.fillWidth: step.stacked
                    spacing: 12
                    Repeater {
                        model: step.planShown && !!step.lobby.banList && !step.aram && !step.veryNarrow ? 1 : 0
                        delegate: banListSection
                    }
                    Repeater {
                        model: (!step.stacked || !step.showMeta) && !!step.lobby.form && !step.aram && !step.veryNarrow ? 1 : 0
                        delegate: formSection
                    }
                }
            }
            // The build beside the lists when the room under the columns is too low for it.
            Flickable {
                id: leftoverArea
                objectName: "leftoverBuild"
                visible: PanelLayout.leftoverShown(step.buildTitle, step.panelHeight, step.columnsBottom, step.leftover)
                Layout.fillWidth: true
                Layout.maximumWidth: 560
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

    // The planned champion's build under the columns, when the plan does not fit beside it.
    PlanBuildCard {
        objectName: "buildTitle"
        visible: !step.aram && !step.veryNarrow && step.buildTitle
                 && PanelLayout.roomBelow(step.panelHeight, step.columnsBottom) >= 64
        Layout.fillWidth: true
        Layout.maximumWidth: step.widthClass === 2 && step.columnsWidth > 0 ? step.columnsWidth : step.room
        lobby: step.lobby
        panel: step.panel
    }

    Repeater {
        model: step.hasSlots && !step.aram && !step.veryNarrow ? 1 : 0
        delegate: swiftplayCard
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

    // The sections the arrangements make while they show; the quick-play card under the
    // columns no wider than they are, in the narrow column as wide as it.
    Component {
        id: swiftplayCard
        SwiftplayCard {
            objectName: "swiftplayCard"
            Layout.fillWidth: true
            Layout.maximumWidth: step.veryNarrow ? Infinity
                                 : step.widthClass === 2 && step.columnsWidth > 0 ? step.columnsWidth : step.room
            swiftplay: step.lobby.swiftplay || ({})
            panel: step.panel
        }
    }
    Component {
        id: pickListSection
        Card {
            titleStyle: "section"
            padding: 12
            titleGap: 6
            objectName: "pickListSection"
            Layout.fillWidth: true
            title: step.lobby.listsTitle
            spacing: 12
            Repeater {
                model: step.lobby.lists
                PickListColumn {
                    required property var model
                    Layout.fillWidth: true
                    record: model
                    panel: step.panel
                    labels: step.lobby.lanes
                }
            }
            PickListBuild {
                visible: !step.buildTitle && !step.planFits && (!!step.lobby.build || !!step.lobby.pending)
                Layout.fillWidth: true
                build: step.lobby.build || null
                pending: step.lobby.pending || null
                panel: step.panel
            }
            Note { text: step.lobby.hint || "" }
        }
    }
    Component {
        id: banListSection
        Card {
            titleStyle: "section"
            padding: 12
            spacing: 6
            titleGap: 6
            objectName: "banListSection"
            Layout.fillWidth: true
            title: step.lobby.banList?.title ?? ""
            BanListEditor {
                Layout.fillWidth: true
                record: step.lobby.banList
                panel: step.panel
            }
        }
    }
    Component {
        id: formSection
        Card {
            titleStyle: "section"
            padding: 12
            spacing: 6
            titleGap: 6
            objectName: "formSection"
            Layout.fillWidth: true
            title: step.lobby.form?.title ?? ""
            titleColor: Theme.textSecondary
            Repeater {
                model: step.lobby.form?.rows ?? null
                ChampionListRow {
                    required property var model
                    Layout.fillWidth: true
                    row: model
                }
            }
            Note { text: step.lobby.form?.note ?? "" }
        }
    }
}
