pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The bar over every page. On Live during a session: the steps, the teams and the status, in
// the first of four arrangements whose ideal width fits; otherwise the header: the page title,
// the page's own control (the settings groups, the coach's status row while the rail shows,
// the player search) and the phase chip. Optional pieces vanish instead of squeezing.
// Without the rail it leads with the page menu.
Item {
    id: bar
    property var shell: ({})
    // The host: the coach's and the profile's parts, and the search's commands.
    property var host: null
    property bool railless: false
    readonly property var groups: bar.shell.groups ?? null // the settings groups (key, title)
    property string group: "general" // the shown settings group
    property bool ringForPick: false // that ring stands for the player's pick
    property bool ringShown: true    // the page draws the ring the shell names
    property real trailingInset: 0   // room kept free at the trailing edge (the preview mark)
    signal pageChosen(string page)
    signal stepChosen(string step)
    signal stayToggled(bool on)
    signal groupChosen(string group)
    signal coachPositionChosen(string lane)

    implicitHeight: 48

    // The page the window shows: the one just chosen, before the shell names it.
    property string page: shell.page || ""
    // The shell carries the pages' own controls on every page, so the chosen page's stand here
    // from the click on.
    readonly property var coach: bar.shell.coachStatus
    readonly property var search: bar.shell.search
    // The coach's status row stands here while the rail shows; the shell carries none in game.
    readonly property bool coachStatusShown: page === "coach" && !railless && !!coach
    // The player search, made anew each time the profile page comes.
    readonly property bool searchShown: page === "profile" && !!search
    // What the bar follows of the shell: the session form (on Live while a step is current, in an
    // end phase or with a game end pending), the status text, the teams.
    readonly property barFacts facts: FrameLayout.barFacts(bar.shell, bar.page)
    readonly property bool endPhase: facts.endPhase
    readonly property bool session: facts.session
    readonly property string statusLine: facts.statusLine
    readonly property bool statusWanted: facts.statusWanted
    readonly property bool teamsShown: facts.teamsShown

    function pageTitle(key) {
        const pages = bar.shell.pages
        if (!pages) return ""
        const i = pages.indexOf(key)
        return i < 0 ? "" : pages.get(i).title
    }

    // The ideal width of the Live layout `index` in the session form.
    function idealWidth(index) {
        return FrameLayout.barWidth(index, bar.facts, stepWidths.fullWidth, stepWidths.compactWidth,
                                    teams.implicitWidth, liveIndicator.implicitWidth, statusMetrics.advanceWidth)
    }
    // The four Live arrangements (steps full or compact, teams, status text, spacing, padding):
    // the first that fits the bar's width (its index from 0), the last when none does.
    readonly property real available: barArea.width
    readonly property barArrangement arranged: FrameLayout.arrange(bar.page === "live", bar.railless, bar.available, bar.facts,
                                                                   stepWidths.fullWidth, stepWidths.compactWidth,
                                                                   teams.implicitWidth, liveIndicator.implicitWidth,
                                                                   statusMetrics.advanceWidth)
    readonly property int layoutIndex: arranged.index
    // A change of the current step moves the bar's pieces to their new places.
    readonly property string currentStep: shell.step || ""
    readonly property int motion: Theme.motion("page", Theme.reduced)
    readonly property bool stepMoving: stepMotion.running
    onCurrentStepChanged: stepMotion.restart()
    Timer { id: stepMotion; interval: bar.motion }

    readonly property bool statusShown: arranged.status
    readonly property real spacing: arranged.spacing
    readonly property real padding: arranged.padding

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Without the rail: the page menu under the logo (made only then, by address).
        Loader {
            id: pageMenuSlot
            readonly property bool shown: bar.railless
            visible: pageMenuSlot.shown
            Layout.leftMargin: 12
            onShownChanged: pageMenuSlot.turn()
            Component.onCompleted: pageMenuSlot.turn()
            function turn() {
                if (pageMenuSlot.shown) pageMenuSlot.setSource("TopBarPageMenu.qml", { bar: bar })
                else pageMenuSlot.source = ""
            }
        }

        Item {
            id: barArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: bar.trailingInset

            // The header form, made only while it shows, by address: its pieces (the settings
            // group picker, the coach's status row, the player search, the phase chip) are
            // loaded only once a page shows it.
            Loader {
                id: headerSlot
                // Not before the window first shows: until then the shell is not yet the first
                // frame's, and a header made for it would be dropped unseen.
                property bool windowShown
                Binding on windowShown {
                    when: headerSlot.Window.window !== null && headerSlot.Window.window.visible
                    value: true
                    restoreMode: Binding.RestoreNone
                }
                readonly property bool shown: !bar.session && headerSlot.windowShown
                visible: headerSlot.shown
                anchors.fill: parent
                anchors.leftMargin: bar.padding
                anchors.rightMargin: bar.padding
                onShownChanged: headerSlot.turn()
                Component.onCompleted: headerSlot.turn()
                function turn() {
                    if (headerSlot.shown) headerSlot.setSource("TopBarHeader.qml", { bar: bar })
                    else headerSlot.source = ""
                }
            }

            // The session form.
            RowLayout {
                id: sessionRow
                objectName: "sessionForm"
                visible: bar.session
                anchors.fill: parent
                anchors.leftMargin: bar.padding
                anchors.rightMargin: bar.padding
                spacing: bar.spacing

                StepRow {
                    objectName: "stepRow"
                    shell: bar.shell
                    gap: bar.spacing
                    compact: bar.arranged.compact
                    ringForPick: bar.ringForPick
                    ringShown: bar.ringShown
                    animate: bar.stepMoving
                    duration: bar.motion
                    onStepChosen: (step) => bar.stepChosen(step)
                }
                Item {
                    visible: teams.visible
                    Layout.fillWidth: true
                    Layout.minimumWidth: 16
                }
                TeamStrip {
                    id: teams
                    Behavior on x {
                        enabled: bar.stepMoving
                        PageAnimation {}
                    }
                    objectName: "teamStrip"
                    visible: bar.arranged.teams
                    strip: bar.shell.strip || null
                }
                Item {
                    visible: statusGroup.visible
                    Layout.fillWidth: true
                    Layout.minimumWidth: 16
                }
                RowLayout {
                    id: statusGroup
                    Behavior on x {
                        enabled: bar.stepMoving
                        PageAnimation {}
                    }
                    objectName: "statusGroup"
                    visible: bar.facts.live || bar.statusShown
                    spacing: 8
                    RowLayout {
                        id: liveIndicator
                        objectName: "liveIndicator"
                        visible: bar.facts.live
                        spacing: 8
                        HelpTip { shown: liveHover.hovered; text: bar.shell.live ? bar.shell.live.help : "" }
                        Accessible.name: bar.shell.live ? bar.shell.live.text : ""
                        Accessible.description: bar.shell.live ? bar.shell.live.help : ""
                        HoverHandler { id: liveHover }
                        Rectangle {
                            objectName: "liveDot"
                            readonly property color tone: bar.shell.live ? Theme.tint(bar.shell.live.tint) : Theme.textSecondary
                            implicitWidth: 8
                            implicitHeight: 8
                            radius: 4
                            color: bar.shell.live && !bar.shell.live.ring ? tone : "transparent"
                            border.width: bar.shell.live && bar.shell.live.ring ? 1.5 : 0
                            border.color: tone
                        }
                        PlainText {
                            text: bar.shell.live ? bar.shell.live.text : ""
                            font: Theme.captionFont
                            color: Theme.textSecondary
                            maximumLineCount: 1
                        }
                    }
                    PlainText {
                        id: statusLabel
                        objectName: "statusText"
                        visible: bar.statusShown
                        text: bar.statusLine
                        font: Theme.captionFont
                        color: Theme.textSecondary
                        maximumLineCount: 1
                    }
                }
                Item { Layout.fillWidth: true }
            }

            // The two forms of the step row measured at no spacing.
            StepRowWidths { id: stepWidths; shell: bar.shell; ringForPick: bar.ringForPick; ringShown: bar.ringShown }
            TextMetrics {
                id: statusMetrics
                text: bar.statusLine
                font: Theme.captionFont
            }
        }
    }
}
