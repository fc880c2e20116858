pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Speaks each new text through the screen reader, as far as the toolkit allows: an alert
// named by the text, shown anew for every new text (the readers speak an alert as it appears).
// It takes no room and no input.
Item {
    id: announcer
    property string text

    width: 0
    height: 0
    enabled: false

    // Speaks `words` even when they are the last ones again.
    function say(words) {
        if (announcer.text !== words) announcer.text = words
        else announcer.showAnew()
    }
    function showAnew() {
        alert.visible = false
        // Qt 6.4's lint types Qt.callLater as a plain value.
        if (announcer.text.length > 0) Qt.callLater(() => { alert.visible = announcer.text.length > 0 })  // qmllint disable type
    }
    onTextChanged: announcer.showAnew()

    Item {
        id: alert
        objectName: "announcement"
        visible: false
        Accessible.role: Accessible.AlertMessage
        Accessible.name: announcer.text
    }
}
