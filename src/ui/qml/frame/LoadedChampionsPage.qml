pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The champions screen as the page area loads it by address, only when shown, with the area
// it reads; leaving, it keeps what it showed until it is gone.
ChampionsScreen {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    shell: page.pageArea.shell
    HeldSection {
        pageArea: page.pageArea
        key: "champions"
        target: page
        section: "part"
        value: page.pageArea.host.champions
    }
}
