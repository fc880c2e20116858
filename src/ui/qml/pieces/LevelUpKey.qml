pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The level-up line: the text before the key, the key on an accent cap, the text after it.
// Each change of `trigger` plays one glow on the cap (up in 0.1 s, down in 0.5 s), unless
// `still` is set.
Row {
    id: line
    property list<string> parts
    property string key
    property int trigger: 0
    property bool still: false
    property real size: 26
    property real phase: 0

    spacing: size / 3
    Accessible.role: Accessible.StaticText

    onTriggerChanged: if (!still) glow.restart()

    SequentialAnimation {
        id: glow
        NumberAnimation { target: line; property: "phase"; to: 1; duration: 100 }
        NumberAnimation { target: line; property: "phase"; to: 0; duration: 500; easing.type: Easing.OutQuad }
    }

    PlainText {
        visible: text.length > 0
        anchors.verticalCenter: parent.verticalCenter
        text: line.parts.length > 0 ? line.parts[0] : ""
        font.pixelSize: line.size
        font.weight: Font.Black
        color: Theme.accent
        Accessible.ignored: true
    }
    Item {
        objectName: "levelUpKeyCap"
        width: 1.25 * line.size
        height: width
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 20 * line.phase
            height: width
            radius: 4 + 10 * line.phase
            color: Theme.accent
            opacity: 0.45 * line.phase
            visible: !line.still && line.phase > 0
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.accent
        }
        PlainText {
            anchors.centerIn: parent
            text: line.key
            font.family: Theme.monoFamily
            font.weight: Font.Bold
            font.pixelSize: 0.8 * line.size
            color: Theme.surface
            Accessible.ignored: true
        }
    }
    PlainText {
        visible: text.length > 0
        anchors.verticalCenter: parent.verticalCenter
        text: line.parts.length > 1 ? line.parts[1] : ""
        font.pixelSize: line.size
        font.weight: Font.Black
        color: Theme.accent
        Accessible.ignored: true
    }

    // "Level up: %@" split at the key into the trimmed texts before and after it.
    function split(text, key) {
        const at = key.length > 0 ? text.lastIndexOf(key) : -1
        if (at < 0) return [text.trim(), ""]
        return [text.slice(0, at).trim(), text.slice(at + key.length).trim()]
    }
}
