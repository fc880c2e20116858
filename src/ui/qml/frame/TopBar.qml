pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
    property var groups: null        // the settings groups (key, title), for the group picker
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

    readonly property string page: shell.page || ""
    readonly property var coach: bar.host.coach
    readonly property var search: bar.host.profile.search
    // The coach's status row stands here while the rail shows, in game too.
    readonly property bool coachStatusShown: page === "coach" && !railless && bar.host.present.coach
    // The player search, made anew each time the profile page comes.
    readonly property bool searchShown: page === "profile" && !!search
    // What the bar follows of the shell: the session form (on Live while a step is current, in an
    // end phase or with a game end pending), the status text, the teams.
    readonly property barFacts facts: FrameLayout.barFacts(bar.shell)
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

        // Without the rail: the page menu under the logo (made only then).
        BoundLoader {
            active: bar.railless
            visible: active
            Layout.leftMargin: 12
            sourceComponent: AbstractButton {
                id: pageMenuButton
                objectName: "pageMenu"
                implicitWidth: 28
                implicitHeight: 28
                hoverEnabled: true
                HelpTip { shown: pageMenuButton.hovered && !pageMenu.visible; text: Texts.label("nav.menu") }
                Accessible.name: Texts.label("nav.menu")
                Accessible.description: bar.pageTitle(bar.page)
                onClicked: pageMenu.toggle()
                // A borderless menu button: the logo alone.
                background: null
                contentItem: Item {
                    TovlinLogo { anchors.centerIn: parent; size: 22 }
                }
                PopoverMenu {
                    id: pageMenu
                    fromParent: true
                    y: pageMenuButton.height
                    Repeater {
                        model: bar.shell.pages || null
                        delegate: PlainMenuItem {
                            id: pageItem
                            required property string key
                            required property string title
                            text: pageItem.title
                            tickColumn: true
                            ticked: pageItem.key === bar.page
                            onTriggered: bar.pageChosen(pageItem.key)
                        }
                    }
                }
            }
        }

        Item {
            id: barArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: bar.trailingInset

            // The header form, made only while it shows.
            BoundLoader {
                active: !bar.session
                visible: active
                anchors.fill: parent
                anchors.leftMargin: bar.padding
                anchors.rightMargin: bar.padding
                sourceComponent: RowLayout {
                    id: header
                    objectName: "headerForm"
                    spacing: bar.spacing

                    // Everything but the optional pieces, for the fit tests below.
                    readonly property real fixedWidth: title.implicitWidth
                        + (picker.visible ? bar.spacing + picker.implicitWidth : 0)
                        + (crumb.visible ? bar.spacing + crumb.fixedWidth : 0)
                        + (coachStatus.visible ? bar.spacing + coachStatus.implicitWidth : 0)
                        + (searchSlot.visible ? bar.spacing + searchSlot.implicitWidth : 0)
                    readonly property real room: barArea.width - 2 * bar.padding

                    PlainText {
                        id: title
                        objectName: "pageTitle"
                        Layout.minimumWidth: title.implicitWidth
                        text: bar.pageTitle(bar.page)
                        font.family: Theme.family
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }

                    // Settings: the group picker, segmented when it fits, else a menu.
                    Item {
                        id: picker
                        objectName: "groupPicker"
                        visible: bar.page === "settings" && !!bar.groups
                        readonly property bool segmentedFits: title.implicitWidth + bar.spacing + segmented.implicitWidth <= header.room
                        implicitWidth: segmentedFits ? segmented.implicitWidth : menuPicker.implicitWidth
                        implicitHeight: 28
                        Row {
                            id: segmented
                            objectName: "groupSegmented"
                            visible: picker.segmentedFits
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            // Announced by the page's word, its label not drawn.
                            Accessible.role: Accessible.PageTabList
                            Accessible.name: bar.pageTitle("settings")
                            Repeater {
                                model: bar.groups
                                delegate: AbstractButton {
                                    id: segment
                                    objectName: "group_" + segment.key
                                    required property string key
                                    required property string title
                                    readonly property bool chosen: segment.key === bar.group
                                    implicitWidth: segment.contentItem.implicitWidth + 20
                                    implicitHeight: 26
                                    hoverEnabled: true
                                    Accessible.name: segment.title
                                    Accessible.selected: segment.chosen
                                    onClicked: bar.groupChosen(segment.key)
                                    background: Rectangle {
                                        radius: 7
                                        color: segment.chosen ? Theme.selected : (segment.hovered ? Theme.raised : "transparent")
                                        border.width: segment.chosen ? 1 : 0
                                        border.color: Theme.line
                                    }
                                    contentItem: PlainText {
                                        text: segment.title
                                        font: Theme.bodyFont
                                        color: segment.chosen ? Theme.text : Theme.textSecondary
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                    }
                                }
                            }
                        }
                        // The pickers' own face, in the face the segments use.
                        MenuPicker {
                            id: menuPicker
                            objectName: "groupMenu"
                            visible: !picker.segmentedFits
                            anchors.verticalCenter: parent.verticalCenter
                            options: bar.groups ?? null
                            current: bar.group
                            prefix: "groupEntry_"
                            font: Theme.bodyFont
                            Accessible.name: bar.pageTitle("settings")
                            onChosen: (key) => bar.groupChosen(key)
                        }
                    }

                    // Coach: the full status row, its next-overview chip at its trailing edge.
                    CoachStatusRow {
                        id: coachStatus
                        objectName: "barCoachStatus"
                        visible: bar.coachStatusShown
                        Layout.fillWidth: true
                        compact: false
                        coach: bar.coach || ({})
                        shell: bar.shell
                        onPositionChosen: (lane) => bar.coachPositionChosen(lane)
                    }

                    // Champions with a champion open: the breadcrumb and its data sources.
                    Item {
                        id: crumb
                        objectName: "crumb"
                        visible: !!bar.shell.crumb
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumWidth: crumb.implicitWidth
                        implicitWidth: crumb.fixedWidth + (sources.visible ? 16 + bar.spacing + sources.implicitWidth : 0)
                        readonly property real fixedWidth: crumbMark.implicitWidth + bar.spacing + crumbName.implicitWidth
                        readonly property bool sourcesFit: header.fixedWidth + bar.spacing + 16 + bar.spacing
                                                           + sources.implicitWidth <= header.room
                        // Placed by hand: the name after its mark, the sources at the trailing edge,
                        // so a source line that appears never lands where the layout has yet to move it.
                        PlainText {
                            id: crumbMark
                            anchors.verticalCenter: parent.verticalCenter
                            text: "›"
                            font: Theme.bodyFont
                            color: Theme.textTertiary
                            Accessible.ignored: true
                        }
                        PlainText {
                            id: crumbName
                            objectName: "crumbName"
                            x: crumbMark.implicitWidth + bar.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            text: bar.shell.crumb || ""
                            font.family: Theme.family
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        PlainText {
                            id: sources
                            objectName: "sources"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: crumb.sourcesFit && text.length > 0
                            text: bar.shell.sources || ""
                            font: Theme.captionFont
                            color: Theme.textSecondary
                        }
                    }

                    // Profile: the player search right after the title.
                    BoundLoader {
                        id: searchSlot
                        objectName: "searchSlot"
                        active: bar.searchShown
                        visible: active
                        // Short of room its name field gives way, down to the least that keeps
                        // both fields whole, so the search stays clear of what stands at the bar's end.
                        Layout.fillWidth: true
                        Layout.minimumWidth: item ? (item as ProfileSearch).leastWidth : 0
                        Layout.maximumWidth: implicitWidth
                        sourceComponent: ProfileSearch {
                            record: bar.search || ({})
                            modelRegion: bar.search ? bar.search.region : ""
                            host: bar.host
                            railless: bar.railless
                        }
                    }
                    // The phase chip, after a spacer unless the breadcrumb brings its own; it is
                    // left out when it does not fit. Beside the coach's status row, which takes the
                    // room, the spacer keeps its 16.
                    Item {
                        objectName: "chipSpacer"
                        visible: !crumb.visible && (!coachStatus.visible || chip.visible)
                        Layout.fillWidth: !coachStatus.visible
                        Layout.minimumWidth: chip.visible ? 16 : 0
                        Layout.preferredWidth: coachStatus.visible && chip.visible ? 16 : 0
                    }

                    PhaseChip {
                        id: chip
                        objectName: "phaseChip"
                        readonly property bool wanted: !!bar.shell.phaseChip && !(bar.railless && bar.page === "profile")
                                                       && bar.facts.phaseStep
                        readonly property real before: header.fixedWidth
                            + (crumb.visible ? (sources.visible ? bar.spacing + 16 + bar.spacing + sources.implicitWidth : bar.spacing + 16)
                                             : bar.spacing + 16)
                        readonly property bool fits: before + bar.spacing + implicitWidth <= header.room
                                                     && implicitHeight <= barArea.height
                        visible: wanted && fits
                        phase: bar.shell.phaseChip || null
                        clientPhase: bar.shell.phase || ""
                        onOpenLive: bar.pageChosen("live")
                        onStayToggled: (on) => bar.stayToggled(on)
                    }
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
                        NumberAnimation { duration: bar.motion; easing.type: Easing.OutCubic }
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
                        NumberAnimation { duration: bar.motion; easing.type: Easing.OutCubic }
                    }
                    objectName: "statusGroup"
                    visible: !!bar.shell.live || bar.statusShown
                    spacing: 8
                    RowLayout {
                        id: liveIndicator
                        objectName: "liveIndicator"
                        visible: !!bar.shell.live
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
