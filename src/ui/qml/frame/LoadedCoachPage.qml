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
    Binding on coach {
        when: page.pageArea.shownPage === "coach"
        value: page.pageArea.host.coach
        restoreMode: Binding.RestoreNone
    }
    // Its lists stay while it is made.
    Component.onCompleted: if (page.host) page.host.hold("coach")
    Component.onDestruction: if (page.host) page.host.letGo("coach")
}
