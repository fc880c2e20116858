import QtQuick

// Stand-in until the real view lands: the bar that writes the build into the client (an
// apply record), drawn by the build section.
Item {
    property var apply: null
    property var panel: null
    property bool draft: true
    implicitWidth: 0
    implicitHeight: 0
}
