pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The coach page: in game only its note; otherwise (without the rail) the status row, then
// the overview card beside the side column from 1100 wide, else above it. Every command
// goes through the host, which checks it as it checks the shell's.
Item {
    id: page
    objectName: "coachPage"
    property SnapshotHost host: null
    property var coach: page.host.coach
    // The status row the shell carries (none in game), shown here without the rail.
    property var status: page.host.shell.coachStatus || ({})
    property bool railless: false
    // The popover with all earlier overviews is open.
    property bool allMemory: false

    readonly property real pageWidth: flick.width
    readonly property bool wide: CoachLayout.wide(pageWidth)
    readonly property bool narrowRows: CoachLayout.narrowRows(pageWidth)
    readonly property real padding: CoachLayout.padding(railless)
    readonly property bool inGame: !!coach.inGame

    // Runs a command of the page; "" when it ran, else the refusal.
    function run(name, fields) {
        return page.host ? page.host.command(name, fields || {}) : "not offered"
    }

    // The end of a download and a written overview, for the screen reader.
    Announcer {
        objectName: "coachAnnouncer"
        text: page.host.shell.announce || ""
    }
    Announcer { id: answerWords; objectName: "answerAnnouncer" }

    Flickable {
        id: flick
        objectName: "coachScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * page.padding
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: content
            x: page.padding
            y: page.padding
            width: flick.width - 2 * page.padding
            spacing: 16

            Card {
                spacing: 12
                implicitWidth: 0
                Layout.fillWidth: true
                objectName: "inGameCard"
                visible: page.inGame
                CoachText {
                    text: page.coach.inGame || ""
                    font.pixelSize: 13
                    color: Theme.textSecondary
                }
            }

            CoachStatusRow {
                visible: !page.inGame && page.railless
                Layout.fillWidth: true
                coach: page.status
                compact: true
                onPositionChosen: (lane) => page.run("coachPosition", { lane: lane })
            }

            GridLayout {
                objectName: page.wide ? "coachWide" : "coachNarrow"
                visible: !page.inGame
                Layout.fillWidth: true
                columns: page.wide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16

                OverviewCard {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    page: page
                    overview: page.coach.overview || ({})
                }
                ColumnLayout {
                    objectName: "sideColumn"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: !page.wide
                    Layout.preferredWidth: page.wide ? CoachLayout.sideWidth : -1
                    Layout.maximumWidth: page.wide ? CoachLayout.sideWidth : Infinity
                    spacing: 16
                    FocusCard {
                        visible: !!page.coach.focus
                        page: page
                        focusPart: page.coach.focus || ({})
                    }
                    AskBox {
                        visible: !!page.coach.ask
                        page: page
                        ask: page.coach.ask || ({})
                        onAnswerArrived: (words) => answerWords.say(words)
                    }
                    MemoryCard {
                        visible: !!page.coach.memory
                        page: page
                        memory: page.coach.memory || ({})
                        allShown: page.allMemory
                        onAllShownChanged: page.allMemory = allShown
                    }
                }
            }
        }
    }
}
