import QtQuick
import QtQuick.Layouts

// Stand-in until the real view lands: the lane matchup column of the champion-select step.
ColumnLayout {
    property var matchup: null
    property var hard: null
    property string skin: "a"
}
