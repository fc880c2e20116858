pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The settings page as the page area loads it by address, only when shown, with the area it
// reads; leaving, it keeps what it showed until it is gone.
SettingsPage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    HeldSection {
        pageArea: page.pageArea
        key: "settings"
        target: page
        section: "settings"
        value: page.pageArea.host.settings
    }
}
