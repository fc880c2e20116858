pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A loaded page's section: the host's own while the page area shows the page; leaving, the
// page keeps what it showed until it is gone. The section's lists stay while the page is made.
QtObject {
    id: held
    required property PageArea pageArea
    // The page's address, which names its section on the host.
    required property string key
    // The page, the name of its property that holds the section, and the host's section.
    property alias target: binding.target
    property alias section: binding.property
    property alias value: binding.value
    readonly property Binding binding: Binding {
        id: binding
        when: held.pageArea.showing.includes(held.key)
        restoreMode: Binding.RestoreNone
    }
    Component.onCompleted: if (held.pageArea.host) held.pageArea.host.hold(held.key)
    Component.onDestruction: if (held.pageArea.host) held.pageArea.host.letGo(held.key)
}
