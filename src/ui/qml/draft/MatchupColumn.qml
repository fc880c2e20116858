import QtQuick

// The lane matchup column of champion select (stand-in until the real view lands).
Item {
    property var matchup: null
    property var build: null
    property bool tipsInPopovers: false
    property int tipLineLimit: 0
    property bool inChampSelect: true
    property var panel: null
}
