import QtQuick
import Tovlin

// Stand-in until the real view lands: the season tab.
Item {
    property var page: ({})
    property var host: null
    property real screenWidth: 0
    implicitHeight: 120
    implicitWidth: 400
}
