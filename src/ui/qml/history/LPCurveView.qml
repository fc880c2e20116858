import QtQuick
import Tovlin

// Stand-in until the real view lands: the LP card of the overview.
Item {
    property var lp: ({})
    property var host: null
    property string skin: "a"
    implicitHeight: 160
    implicitWidth: 300
}
