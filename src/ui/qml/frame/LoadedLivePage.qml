pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The Live page's companion panel as the page area loads it by address, kept once made, with
// the area it reads. Not shown (leaving or hidden), it keeps the state it last showed; shown
// again, it takes the current one at once.
PanelView {
    id: page
    required property PageArea pageArea
    readonly property bool current: page.pageArea.shownPage === "live"
    host: page.pageArea.host
    Binding on shell { when: page.current; value: page.pageArea.shell; restoreMode: Binding.RestoreNone }
    Binding on present { when: page.current; value: page.pageArea.host.present; restoreMode: Binding.RestoreNone }
    Binding on lobby { when: page.current; value: page.pageArea.host.lobby; restoreMode: Binding.RestoreNone }
    Binding on home { when: page.current; value: page.pageArea.host.home; restoreMode: Binding.RestoreNone }
    Binding on build { when: page.current; value: page.pageArea.host.build; restoreMode: Binding.RestoreNone }
    Binding on summary { when: page.current; value: page.pageArea.host.summary; restoreMode: Binding.RestoreNone }
    Binding on draft { when: page.current; value: page.pageArea.host.draft; restoreMode: Binding.RestoreNone }
    Binding on game { when: page.current; value: page.pageArea.host.game; restoreMode: Binding.RestoreNone }
    // Hidden, it keeps its arrangement: it is arranged again once it shows.
    Binding on railless {
        when: page.visible
        value: page.pageArea.railless
        restoreMode: Binding.RestoreNone
    }
    // The lists of the parts it keeps stay while it is not shown.
    readonly property var parts: ["lobby", "home", "build", "summary", "draft", "game"]
    property bool holding: false
    function holdParts(hold) {
        if (page.holding === hold || !page.host) return
        page.holding = hold
        for (const part of page.parts) {
            if (hold) page.host.hold(part)
            else page.host.letGo(part)
        }
    }
    onCurrentChanged: page.holdParts(!page.current)
    Component.onCompleted: page.holdParts(!page.current)
    Component.onDestruction: page.holdParts(false)
    // Shown again: with fresh view state, as a panel made anew starts.
    onVisibleChanged: if (page.visible) page.freshen()
}
