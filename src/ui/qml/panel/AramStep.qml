pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM step (the build part with its ARAM section): the header with the countdown ring,
// the title and the map; then the player's team as the draft shows it (bans, signals,
// scaling, seat cards with their ARAM tier and win rate, the scout), the sections (offered
// champions to pick and lock in, the bench to switch with, the augments, the champion's ARAM
// figures) and the draft's build area with its apply bar, in the band the panel's height
// allows, with or without a pick. While a pick or a switch runs, every card of its grid waits.
ColumnLayout {
    id: step
    objectName: "aramStep"
    property var page: ({})
    property var panel: null
    readonly property var aram: page.aram || ({})
    readonly property var offer: aram.offer || null
    readonly property var augments: page.augments || null
    readonly property var header: page.header || null
    readonly property var shell: panel ? panel.shell : ({})
    readonly property bool waiting: aram.benchWaiting === true
    readonly property bool hasDeadline: shell.deadline !== null && shell.deadline !== undefined
    readonly property string band: PanelLayout.band(panel ? panel.height : 1000)
    // The build area's room level for the band: full, compact, row, note.
    readonly property int buildLevel: band === "note" ? 3 : band === "row" ? 2 : band === "compact" ? 1 : 0
    readonly property aramColumns arranged: PanelLayout.aramColumns(width)
    readonly property real sectionsRoom: arranged.sectionsWidth

    spacing: 16

    function measureHeader() {
        if (!panel) return
        const end = title.mapToItem(step, title.width, 0).x + panel.contentLeft
        const bottom = headerRow.mapToItem(step, 0, headerRow.height).y + panel.contentTop + 8
        panel.recordHeader(end, bottom)
    }

    RowLayout {
        id: headerRow
        objectName: "aramHeader"
        Layout.fillWidth: true
        spacing: 12
        onHeightChanged: Qt.callLater(step.measureHeader) // qmllint disable type
        onWidthChanged: Qt.callLater(step.measureHeader) // qmllint disable type

        CountdownRing {
            objectName: "aramRing"
            visible: step.hasDeadline
            size: 28
        }
        PlainText {
            id: title
            objectName: "aramTitle"
            text: step.aram.title || ""
            font: Theme.titleFont
        }
        Rectangle {
            id: map
            implicitWidth: mapText.implicitWidth + 12
            implicitHeight: mapText.implicitHeight + 2
            radius: height / 2
            color: "transparent"
            border.width: 1
            border.color: Theme.line
            PlainText {
                id: mapText
                anchors.centerIn: parent
                text: step.aram.map || ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        Item { Layout.fillWidth: true }
    }

    // The team, the sections and the build side by side; the build under the sections where
    // beside them it would leave the sections too narrow to read.
    GridLayout {
        objectName: "aramColumns"
        Layout.fillWidth: true
        columns: step.arranged.buildUnder ? 2 : 3
        columnSpacing: step.arranged.gap
        rowSpacing: step.arranged.gap

        TeamColumn {
            objectName: "aramTeam"
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: step.arranged.buildUnder ? 2 : 1
            Layout.preferredWidth: step.arranged.teamWidth
            Layout.minimumWidth: step.arranged.teamWidth
            Layout.maximumWidth: step.arranged.teamWidth
            Layout.alignment: Qt.AlignTop
            team: step.aram.team || ({})
            ours: true
            scout: true
            widthClass: step.panel ? step.panel.arranged.widthClass : 1
            panel: step.panel
        }

        ColumnLayout {
            objectName: "aramSections"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            spacing: 14

            AramSection {
                id: offerSection
                objectName: "aramOffer"
                readonly property bool shown: !!step.offer && step.offer.champions.count > 0
                visible: shown
                Layout.fillWidth: true
                heading: step.offer?.title ?? ""
                hint: step.offer?.hint.text ?? ""
                failed: step.offer?.hint.tint === "alert"
                ground: Theme.raised
                AramGrid {
                    id: offerGrid
                    objectName: "offerGrid"
                    name: "offered"
                    Layout.fillWidth: true
                    room: step.sectionsRoom - 2 * offerSection.insetX
                    champions: step.offer?.champions ?? null
                    active: !!step.offer && !step.offer.picking
                    onChosen: (champion) => { if (step.panel) step.panel.run("pickOffered", { champion: champion }) }
                }
            }
            AramSection {
                id: benchSection
                objectName: "aramBench"
                Layout.fillWidth: true
                heading: step.aram.benchTitle || ""
                hint: step.aram.hint?.text ?? ""
                failed: step.aram.hint?.tint === "alert"
                AramGrid {
                    id: benchGrid
                    objectName: "benchGrid"
                    name: "benched"
                    Layout.fillWidth: true
                    room: step.sectionsRoom - 2 * benchSection.insetX
                    champions: step.aram.bench || null
                    active: !step.aram.swapping && !step.waiting
                    link: !step.waiting
                    dimmed: step.waiting
                    onChosen: (champion) => { if (step.panel) step.panel.run("benchSwap", { champion: champion }) }
                }
            }
            // Always there: with no augments (or no pick yet), an empty list and the note.
            AramSection {
                id: augmentsSection
                objectName: "aramAugments"
                readonly property bool shown: true
                Layout.fillWidth: true
                heading: step.augments?.title ?? ""
                AugmentList {
                    Layout.fillWidth: true
                    augments: step.augments
                }
            }
            // While a build is shown; a build with no figures leaves its title alone.
            AramSection {
                id: figuresSection
                objectName: "aramFigures"
                readonly property bool shown: (step.aram.statsTitle ?? "").length > 0
                readonly property bool hasFigures: !!step.header && (step.header.stats.count > 0 || !!step.header.offRole)
                visible: shown
                Layout.fillWidth: true
                heading: step.aram.statsTitle || ""
                BuildFigures {
                    id: figuresTiles
                    objectName: "aramFiguresTiles"
                    visible: figuresSection.hasFigures
                    Layout.fillWidth: true
                    header: step.header
                }
            }
        }

        // The pick's build with its apply bar, in the band the panel's height allows; before a
        // pick, what the build waits for.
        Item {
            id: buildColumn
            objectName: "aramBuild"
            Layout.row: step.arranged.buildUnder ? 1 : 0
            Layout.column: step.arranged.buildUnder ? 1 : 2
            Layout.preferredWidth: step.arranged.buildWidth
            Layout.minimumWidth: step.arranged.buildWidth
            Layout.maximumWidth: step.arranged.buildWidth
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            implicitHeight: buildArea.implicitHeight + 28
            Panel { anchors.fill: parent }
            DraftBuildArea {
                id: buildArea
                x: 14
                y: 14
                width: buildColumn.width - 28
                draft: step.page
                level: step.buildLevel
                locked: step.panel ? step.panel.pickLocked : false
                panel: step.panel
            }
        }
    }
}
