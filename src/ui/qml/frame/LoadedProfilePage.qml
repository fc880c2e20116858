import QtQuick
import Tovlin

// The profile page as the page area loads it by address, only when shown: its bindings read
// the area (`area`) through the loader's scope.
ProfilePage {
    host: area.host
    profile: area.host.profile
}
