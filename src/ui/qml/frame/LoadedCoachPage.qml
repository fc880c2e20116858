pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The coach page as the page area loads it by address, only when shown, with the area it
// reads; leaving, it keeps what it showed until it is gone.
CoachPage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    railless: page.pageArea.railless
    HeldSection {
        pageArea: page.pageArea
        key: "coach"
        target: page
        section: "coach"
        value: page.pageArea.host.coach
    }
    // The shell's status row, kept the same way.
    Binding {
        target: page
        property: "status"
        value: page.pageArea.host.shell.coachStatus || ({})
        when: page.pageArea.showing.includes("coach")
        restoreMode: Binding.RestoreNone
    }
}
