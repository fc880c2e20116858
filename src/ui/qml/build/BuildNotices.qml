pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The strips over the build: the rune-page limit while applying in champion select, the note
// that the build is a saved or the client's own one (with Retry), and a failed load while no
// build is at hand. Each spans the width on the edge colour with a line under it, its content
// at most 2456 wide.
ColumnLayout {
    id: notices
    objectName: "buildNotices"
    property var page: ({})
    property var panel: null
    property bool champSelect: false
    readonly property var apply: page.apply ?? null
    readonly property bool limit: champSelect && apply !== null && apply.state === "pagesFull"
    readonly property string freshness: page.build?.standIn ?? ""
    readonly property bool failed: (page.build ?? null) === null && page.pending?.tint === "alert"

    spacing: 0

    component Strip: Rectangle {
        id: strip
        default property alias content: body.data
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 20 + 1
        color: Theme.raised
        ColumnLayout {
            id: body
            x: 20
            y: 10
            width: Math.min(strip.width - 40, 2456)
            spacing: 8
        }
        Rectangle {
            anchors.bottom: strip.bottom
            width: strip.width
            height: 1
            color: Theme.line
        }
    }

    Strip {
        objectName: "noticeLimit"
        visible: notices.limit
        ApplyStatus {
            Layout.fillWidth: true
            apply: notices.apply
            panel: notices.panel
            oneRow: true
        }
    }
    Strip {
        objectName: "noticeFreshness"
        visible: notices.freshness.length > 0
        WarningRow {
            Layout.fillWidth: true
            text: notices.freshness
            textFont: Theme.calloutFont
            panel: notices.panel
        }
    }
    Strip {
        objectName: "noticeFailed"
        visible: notices.failed
        BuildLoadingState {
            Layout.fillWidth: true
            pending: notices.failed ? notices.page.pending : null
            panel: notices.panel
        }
    }
}
