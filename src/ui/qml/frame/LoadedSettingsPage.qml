pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The settings page as the page area loads it by address, only when shown, with the area it
// reads.
SettingsPage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    settings: page.pageArea.host.settings
}
