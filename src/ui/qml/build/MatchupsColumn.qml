pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step's matchups column: in ARAM the popular augments alone; otherwise the build
// sources, the lane matchup and the hard matchups, then the easy matchups while the room level
// allows them and their card fits under that stack (whose height it reports to the step).
ColumnLayout {
    id: column
    objectName: "matchupsColumn"
    // The build step (untyped: as a type it would need this one loaded first).
    required property var step
    readonly property var page: step.page
    readonly property var panel: step.panel
    readonly property bool aram: step.aram
    readonly property var augments: page.augments ?? null
    readonly property int easyCount: page.easy?.rows.count ?? 0

    spacing: 12

    AugmentsCard {
        visible: column.aram && column.augments !== null
        Layout.fillWidth: true
        augments: column.augments
    }
    ColumnLayout {
        id: stack
        objectName: "matchupStack"
        visible: !column.aram
        Layout.fillWidth: true
        spacing: 12
        onImplicitHeightChanged: column.step.settle("leftTop", stack.implicitHeight)
        Component.onCompleted: column.step.settle("leftTop", stack.implicitHeight)
        BuildSourcesCard {
            Layout.fillWidth: true
            page: column.page
            panel: column.panel
        }
        MatchupColumn {
            objectName: "laneMatchup"
            Layout.fillWidth: true
            plain: true
            matchup: column.page.matchup ?? null
            // The tips open in a popover unless the panel has the most room.
            popovers: column.step.roomLevel > 0
            panel: column.panel
        }
        CaptionedSection {
            objectName: "hardMatchups"
            Layout.fillWidth: true
            list: column.page.hard ?? null
        }
    }
    CaptionedSection {
        objectName: "easyMatchups"
        visible: !column.aram
                 && BuildLayout.easyMatchupsShown(column.easyCount, column.step.widthClass, column.step.roomLevel,
                                                  column.step.leftTop, column.step.panelHeight, column.step.noticesHeight)
        Layout.fillWidth: true
        list: column.page.easy ?? null
    }
}
