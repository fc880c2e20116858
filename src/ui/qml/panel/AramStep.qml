pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM step (the build part with its ARAM section): the header with the countdown ring,
// the title and the map; then the player's team, the sections (offered champions to pick and
// lock in, the bench to switch with, the augments, the champion's ARAM figures) and the pick's
// build. While a pick or a switch runs, every card of its grid waits.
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

    RowLayout {
        objectName: "aramColumns"
        Layout.fillWidth: true
        spacing: 14

        AramTeam {
            objectName: "aramTeam"
            Layout.preferredWidth: 320
            Layout.minimumWidth: 320
            Layout.alignment: Qt.AlignTop
            team: step.aram.team || ({})
        }

        ColumnLayout {
            objectName: "aramSections"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            spacing: 14

            AramSection {
                objectName: "aramOffer"
                visible: !!step.offer && step.offer.champions.count > 0
                Layout.fillWidth: true
                heading: step.offer?.title ?? ""
                hint: step.offer?.hint.text ?? ""
                failed: step.offer?.hint.tint === "alert"
                ground: Theme.raised
                AramGrid {
                    objectName: "offerGrid"
                    name: "offered"
                    Layout.fillWidth: true
                    champions: step.offer?.champions ?? null
                    active: !!step.offer && !step.offer.picking
                    onChosen: (champion) => { if (step.panel) step.panel.run("pickOffered", { champion: champion }) }
                }
            }
            AramSection {
                objectName: "aramBench"
                Layout.fillWidth: true
                heading: step.aram.benchTitle || ""
                hint: step.aram.hint?.text ?? ""
                failed: step.aram.hint?.tint === "alert"
                AramGrid {
                    objectName: "benchGrid"
                    name: "benched"
                    Layout.fillWidth: true
                    champions: step.aram.bench || null
                    active: !step.aram.swapping && !step.waiting
                    link: !step.waiting
                    onChosen: (champion) => { if (step.panel) step.panel.run("benchSwap", { champion: champion }) }
                }
            }
            AramSection {
                objectName: "aramAugments"
                visible: !!step.augments
                Layout.fillWidth: true
                heading: step.augments?.title ?? ""
                AugmentList {
                    Layout.fillWidth: true
                    augments: step.augments
                }
            }
            AramSection {
                objectName: "aramFigures"
                visible: !!step.header && (step.header.stats.count > 0 || !!step.header.offRole)
                Layout.fillWidth: true
                heading: step.aram.statsTitle || ""
                BuildFigures {
                    Layout.fillWidth: true
                    header: step.header
                }
            }
        }

        // The pick's build, in the band the panel's height allows.
        Card {
            objectName: "aramBuild"
            visible: !!step.page.build || !!step.page.pending || !!step.page.hint
            Layout.preferredWidth: 500
            Layout.minimumWidth: 500
            Layout.alignment: Qt.AlignTop
            padding: 14
            spacing: 12
            PlainText {
                visible: text.length > 0
                text: step.page.build?.champion ?? ""
                font: Theme.headingFont
            }
            BuildPreview {
                visible: !!step.page.build
                build: step.page.build ?? null
                starter: step.band === "full"
            }
            Note {
                text: step.page.build ? "" : step.page.pending ? step.page.pending.text : step.page.hint || ""
            }
        }
    }
}
