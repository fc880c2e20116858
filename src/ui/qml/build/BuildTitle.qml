import QtQuick

// Stand-in until the real view lands: the build title block under the draft's columns, sized
// to the room left below them (`columnsBottom`, in the step's content).
Item {
    property bool apply: true
    property real columnsBottom: 0
    property var panel: null
    implicitWidth: 0
    implicitHeight: 0
}
