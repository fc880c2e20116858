pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The top bar's header form, as the bar loads it by address while it shows: the page title,
// the page's own control (the settings groups, the coach's status row while the rail shows,
// the player search) and the phase chip. Optional pieces vanish instead of squeezing.
RowLayout {
    id: header
    required property TopBar bar
    objectName: "headerForm"
    spacing: header.bar.spacing

    // Everything but the optional pieces, for the fit tests below.
    readonly property real fixedWidth: title.implicitWidth
        + (picker.visible ? header.bar.spacing + picker.implicitWidth : 0)
        + (crumb.visible ? header.bar.spacing + crumb.fixedWidth : 0)
        + (coachStatus.visible ? header.bar.spacing + coachStatus.implicitWidth : 0)
        + (searchSlot.visible ? header.bar.spacing + searchSlot.implicitWidth : 0)
    readonly property real room: header.bar.available - 2 * header.bar.padding

    PlainText {
        id: title
        objectName: "pageTitle"
        Layout.minimumWidth: title.implicitWidth
        text: header.bar.pageTitle(header.bar.page)
        font.family: Theme.family
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.text
    }

    // Settings: the group picker, segmented when it fits, else a menu.
    Item {
        id: picker
        objectName: "groupPicker"
        visible: header.bar.page === "settings" && !!header.bar.groups
        // Its layout object made with the header, not on the first page that shows it.
        Layout.fillWidth: false
        readonly property bool segmentedFits: title.implicitWidth + header.bar.spacing + segmented.implicitWidth <= header.room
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
            Accessible.name: header.bar.pageTitle("settings")
            Repeater {
                model: header.bar.groups
                delegate: AbstractButton {
                    id: segment
                    objectName: "group_" + segment.key
                    required property string key
                    required property string title
                    readonly property bool chosen: segment.key === header.bar.group
                    implicitWidth: segment.contentItem.implicitWidth + 20
                    implicitHeight: 26
                    hoverEnabled: true
                    Accessible.name: segment.title
                    Accessible.selected: segment.chosen
                    onClicked: header.bar.groupChosen(segment.key)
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
            options: header.bar.groups ?? null
            current: header.bar.group
            prefix: "groupEntry_"
            font: Theme.bodyFont
            Accessible.name: header.bar.pageTitle("settings")
            onChosen: (key) => header.bar.groupChosen(key)
        }
    }

    // Coach: the full status row, its next-overview chip at its trailing edge.
    CoachStatusRow {
        id: coachStatus
        objectName: "barCoachStatus"
        visible: header.bar.coachStatusShown
        Layout.fillWidth: true
        compact: false
        coach: header.bar.coach || ({})
        onPositionChosen: (lane) => header.bar.coachPositionChosen(lane)
    }

    // Champions with a champion open: the breadcrumb and its data sources.
    Item {
        id: crumb
        objectName: "crumb"
        // The shell carries it on every page; it stands on the champions page alone.
        visible: header.bar.page === "champions" && !!header.bar.shell.crumb
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: crumb.implicitWidth
        implicitWidth: crumb.fixedWidth + (sources.visible ? 16 + header.bar.spacing + sources.implicitWidth : 0)
        readonly property real fixedWidth: crumbMark.implicitWidth + header.bar.spacing + crumbName.implicitWidth
        readonly property bool sourcesFit: header.fixedWidth + header.bar.spacing + 16 + header.bar.spacing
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
            x: crumbMark.implicitWidth + header.bar.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: header.bar.shell.crumb || ""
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
            text: header.bar.shell.sources || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }

    // Profile: the player search right after the title.
    BoundLoader {
        id: searchSlot
        objectName: "searchSlot"
        active: header.bar.searchShown
        visible: active
        // Short of room its name field gives way, down to the least that keeps
        // both fields whole, so the search stays clear of what stands at the bar's end.
        Layout.fillWidth: true
        Layout.minimumWidth: item ? (item as ProfileSearch).leastWidth : 0
        Layout.maximumWidth: implicitWidth
        sourceComponent: ProfileSearch {
            record: header.bar.search || ({})
            modelRegion: header.bar.search ? header.bar.search.region : ""
            host: header.bar.host
            railless: header.bar.railless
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
        readonly property bool wanted: !!header.bar.shell.phaseChip && header.bar.page !== "live"
                                       && !(header.bar.railless && header.bar.page === "profile")
                                       && header.bar.facts.phaseStep
        readonly property real before: header.fixedWidth
            + (crumb.visible ? (sources.visible ? header.bar.spacing + 16 + header.bar.spacing + sources.implicitWidth : header.bar.spacing + 16)
                             : header.bar.spacing + 16)
        readonly property bool fits: before + header.bar.spacing + implicitWidth <= header.room
                                     && implicitHeight <= header.height
        visible: wanted && fits
        // Made with the header, like the picker's.
        Layout.fillWidth: false
        phase: header.bar.shell.phaseChip || null
        clientPhase: header.bar.shell.phase || ""
        onOpenLive: header.bar.pageChosen("live")
        onStayToggled: (on) => header.bar.stayToggled(on)
    }
}
