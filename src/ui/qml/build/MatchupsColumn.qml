import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step's matchups column: in ARAM the popular augments alone; otherwise the build
// sources, the lane matchup and the hard matchups, then the easy matchups while the room level
// allows them and their card fits under that stack (whose height it reports to the step).
ColumnLayout {
    id: column
    objectName: "matchupsColumn"
    property var step: null
    readonly property var page: step ? step.page : ({})
    readonly property var panel: step ? step.panel : null
    readonly property bool aram: !!step && step.aram
    readonly property int easyCount: page.easy && page.easy.rows ? page.easy.rows.count : 0

    spacing: 12

    AugmentsCard {
        visible: column.aram && !!column.page.augments
        Layout.fillWidth: true
        augments: column.page.augments || null
    }
    ColumnLayout {
        id: stack
        objectName: "matchupStack"
        visible: !column.aram
        Layout.fillWidth: true
        spacing: 12
        onImplicitHeightChanged: if (column.step) column.step.settle("leftTop", implicitHeight)
        Component.onCompleted: if (column.step) column.step.settle("leftTop", implicitHeight)
        BuildSourcesCard {
            Layout.fillWidth: true
            page: column.page
            panel: column.panel
        }
        MatchupColumn {
            objectName: "laneMatchup"
            Layout.fillWidth: true
            matchup: column.page.matchup || null
        }
        CaptionedSection {
            objectName: "hardMatchups"
            Layout.fillWidth: true
            list: column.page.hard || null
        }
    }
    CaptionedSection {
        objectName: "easyMatchups"
        visible: !column.aram && !!column.step
                 && BuildLayout.easyMatchupsShown(column.easyCount, column.step.widthClass, column.step.roomLevel,
                                                  column.step.leftTop, column.step.panelHeight, column.step.noticesHeight)
        Layout.fillWidth: true
        list: column.page.easy || null
    }
}
