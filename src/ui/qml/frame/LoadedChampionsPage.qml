pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The champions screen as the page area loads it by address, only when shown, with the area
// it reads.
ChampionsScreen {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    shell: page.pageArea.shell
}
