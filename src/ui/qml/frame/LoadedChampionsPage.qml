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
    Binding on part {
        when: page.pageArea.shownPage === "champions"
        value: page.pageArea.host.champions
        restoreMode: Binding.RestoreNone
    }
    // Its lists stay while it is made.
    Component.onCompleted: if (page.host) page.host.hold("champions")
    Component.onDestruction: if (page.host) page.host.letGo("champions")
}
