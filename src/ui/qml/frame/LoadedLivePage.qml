pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The Live page's companion panel as the page area loads it by address, made anew on every
// visit, with the area it reads. Once sized, the panel takes the page's new size a turn of the
// event loop after it changes: its pages make and drop parts by the panel's width, and doing
// that inside the layout pass of a resized window leaves a grid layout arranging parts that
// are already gone.
Item {
    id: page
    required property PageArea pageArea

    function fit() {
        panel.width = page.width
        panel.height = page.height
    }
    function follow() {
        if (panel.width > 0 && panel.height > 0) Qt.callLater(page.fit) // qmllint disable type
        else page.fit()
    }
    onWidthChanged: page.follow()
    onHeightChanged: page.follow()
    Component.onCompleted: page.fit()

    PanelView {
        id: panel
        host: page.pageArea.host
        shell: page.pageArea.shell
        railless: page.pageArea.railless
    }
}
