import QtQuick
import Tovlin

// The settings page as the page area loads it by address, only when shown: its bindings read
// the area (`area`) through the loader's scope.
SettingsPage {
    host: area.host
    settings: area.host.settings
}
