pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The shown skin's splash behind the top of the page, faint and fading into the ground.
Item {
    id: header
    property string art
    height: 429

    RoundedPicture {
        anchors.fill: parent
        radius: 0
        opacity: 0.22
        source: header.art.length > 0 ? "image://champion/page/" + encodeURIComponent(header.art) : ""
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.35; color: "transparent" }
            GradientStop { position: 1; color: Theme.surface }
        }
    }
}
