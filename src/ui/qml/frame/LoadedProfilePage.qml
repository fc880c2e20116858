pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The profile page as the page area loads it by address, only when shown, with the area it
// reads.
ProfilePage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    profile: page.pageArea.host.profile
}
