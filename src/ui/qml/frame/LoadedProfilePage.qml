pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The profile page as the page area loads it by address, only when shown, with the area it
// reads; leaving, it keeps what it showed until it is gone.
ProfilePage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    Binding on profile {
        when: page.pageArea.shownPage === "profile"
        value: page.pageArea.host.profile
        restoreMode: Binding.RestoreNone
    }
    // Its lists stay while it is made.
    Component.onCompleted: if (page.host) page.host.hold("profile")
    Component.onDestruction: if (page.host) page.host.letGo("profile")
}
