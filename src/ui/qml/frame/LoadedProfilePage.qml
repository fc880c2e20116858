pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The profile page as the page area loads it by address, only when shown, with the area it
// reads; leaving, it keeps what it showed until it is gone.
ProfilePage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    HeldSection {
        pageArea: page.pageArea
        key: "profile"
        target: page
        section: "profile"
        value: page.pageArea.host.profile
    }
    // The shell's player search, kept the same way.
    Binding {
        target: page
        property: "search"
        value: page.pageArea.host.shell.search || null
        when: page.pageArea.showing.includes("profile")
        restoreMode: Binding.RestoreNone
    }
}
