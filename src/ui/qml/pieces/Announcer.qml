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
        if (text !== words) text = words
        else showAnew()
    }
    function showAnew() {
        alert.visible = false
        if (text.length > 0) Qt.callLater(() => { alert.visible = announcer.text.length > 0 })
    }
    onTextChanged: showAnew()

    Item {
        id: alert
        objectName: "announcement"
        visible: false
        Accessible.role: Accessible.AlertMessage
        Accessible.name: announcer.text
    }
}
