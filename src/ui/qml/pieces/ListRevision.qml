import QtQuick

// Counts the changes of the list `target`'s rows, which may keep their count (a list renamed in
// place): a binding that reads `revision` is evaluated again on each.
QtObject {
    id: counter
    property QtObject target: null
    property int revision: 0
    readonly property Connections changes: Connections {
        target: counter.target
        function onDataChanged() { ++counter.revision }
        function onRowsInserted() { ++counter.revision }
        function onRowsRemoved() { ++counter.revision }
        function onRowsMoved() { ++counter.revision }
        function onModelReset() { ++counter.revision }
    }
}
