pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The settings page as the page area loads it by address, only when shown, with the area it
// reads; leaving, it keeps what it showed until it is gone.
SettingsPage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    Binding on settings {
        when: page.pageArea.shownPage === "settings"
        value: page.pageArea.host.settings
        restoreMode: Binding.RestoreNone
    }
    // Its lists stay while it is made.
    Component.onCompleted: if (page.host) page.host.hold("settings")
    Component.onDestruction: if (page.host) page.host.letGo("settings")
}
