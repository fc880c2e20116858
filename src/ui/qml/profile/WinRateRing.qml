pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The win-rate ring of the recent games: green from half the games won, the percentage over
// its centre and the caption under it. A click opens the matches tab where it `opens`.
Item {
    id: root
    property var ring: ({})
    signal open()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: ring.help || ""
    Accessible.onPressAction: if (root.ring.opens) root.open()

    ColumnLayout {
        id: column
        spacing: 6
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 60
            implicitHeight: 60
            Ring {
                objectName: "ringShape"
                size: 60
                fill: root.ring.share || 0
                color: root.ring.win ? Theme.green : Theme.red
            }
            PlainText {
                anchors.centerIn: parent
                text: root.ring.text || ""
                font.family: Theme.family
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
        PlainText {
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.ring.caption || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
    HoverHandler { id: hover; cursorShape: root.ring.opens ? Qt.PointingHandCursor : Qt.ArrowCursor }
    HelpTip { shown: hover.hovered; text: root.ring.help || ""; delay: 600 }
    TapHandler { onTapped: if (root.ring.opens) root.open() }
}
