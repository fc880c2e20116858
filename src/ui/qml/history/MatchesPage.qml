import QtQuick
import Tovlin

// Stand-in until the real view lands: the match list of the profile's matches tab.
Item {
    property var page: ({})
    property var host: null
    property bool wide: false
    property real screenWidth: 0
    implicitHeight: 120
    implicitWidth: 400
}
