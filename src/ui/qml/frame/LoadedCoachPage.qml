pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The coach page as the page area loads it by address, only when shown, with the area it
// reads.
CoachPage {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    railless: page.pageArea.railless
}
