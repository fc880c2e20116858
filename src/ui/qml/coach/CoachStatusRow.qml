pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The coach's status: the position picker, how many counting games the window holds, and
// the chip that says when the next overview comes. The compact form puts the chip under
// the picker; the full form puts it at the trailing edge.
GridLayout {
    id: status
    objectName: "coachStatus"
    property var coach: ({})
    property bool compact: true
    signal positionChosen(string lane)

    // The full form names the player after the window line; the compact form never does.
    readonly property string windowText: {
        const line = status.coach.window || ""
        const name = status.coach.player || ""
        return line.length > 0 && !status.compact && name.length > 0 ? line + " · " + name : line
    }

    columns: compact ? 1 : 3
    rowSpacing: 8
    columnSpacing: 12

    RowLayout {
        spacing: 12
        ComboBox {
            id: picker
            objectName: "coachPosition"
            model: status.coach.positions || null
            textRole: "title"
            valueRole: "key"
            font.family: Theme.family
            font.pixelSize: 12
            Accessible.name: status.coach.positionTitle || ""
            currentIndex: status.coach.positions ? status.coach.positions.indexOf(status.coach.position || "") : -1
            Layout.preferredWidth: implicitWidth
            // The text stops where the chevron's margin begins.
            spacing: 6
            onActivated: (index) => status.positionChosen(status.coach.positions.get(index).key)
            // The style's entry, its text plain.
            delegate: PlainMenuItem {
                id: positionEntry
                required property var model
                required property int index
                width: ListView.view.width
                text: positionEntry.model[picker.textRole]
                font.weight: picker.currentIndex === positionEntry.index ? Font.DemiBold : Font.Normal
                highlighted: picker.highlightedIndex === positionEntry.index
                hoverEnabled: picker.hoverEnabled
            }
            indicator: PlainText {
                x: picker.width - width - 6
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph("chevron.down")
                font.family: Icons.family
                font.pixelSize: 16
                color: Theme.textSecondary
            }
        }
        Text {
            objectName: "coachWindow"
            visible: status.windowText.length > 0
            text: status.windowText
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
            elide: Text.ElideRight
            Layout.fillWidth: !status.compact
        }
    }
    Item {
        visible: !status.compact
        Layout.fillWidth: true
        Layout.minimumWidth: 16
    }
    Rectangle {
        objectName: "coachNext"
        visible: !!status.coach.next
        implicitWidth: nextText.implicitWidth + 20
        implicitHeight: nextText.implicitHeight + 8
        radius: height / 2
        color: Theme.raised
        Text {
            id: nextText
            anchors.centerIn: parent
            text: status.coach.next || ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
        }
    }
}
