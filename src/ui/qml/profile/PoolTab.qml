pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The champion pool: one card per main lane (played champions, then mastered meta
// champions, then the ones worth learning) and the note; without counted games the hint and
// two placeholder cards. Cards side by side from 1100 wide.
ColumnLayout {
    id: pool
    objectName: "poolTab"
    property var page: ({})
    property real screenWidth: 0
    readonly property bool empty: !page.lanes || page.lanes.count === 0

    spacing: 16

    PlainText {
        objectName: "poolEmpty"
        visible: pool.empty && !!pool.page.empty
        text: pool.page.empty || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    GridLayout {
        objectName: "poolCards"
        columns: ProfileLayout.sideBySide(pool.screenWidth) ? 2 : 1
        columnSpacing: 16
        rowSpacing: 16
        Layout.fillWidth: true

        Repeater {
            model: pool.empty ? 2 : 0
            Card {
                capsExpanded: true
                objectName: "ghostCard"
                title: pool.page.ghost || "–"
                opacity: 0.6
                Accessible.ignored: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                // Rows of the panel's own ground: a card's shape without content.
                Repeater {
                    model: 3
                    RowLayout {
                        spacing: 10
                        Rectangle { implicitWidth: 32; implicitHeight: 32; radius: 8; color: Theme.card }
                        ColumnLayout {
                            spacing: 6
                            Rectangle { implicitWidth: 120; implicitHeight: 10; radius: 5; color: Theme.card }
                            Rectangle { implicitWidth: 80; implicitHeight: 8; radius: 4; color: Theme.card }
                        }
                    }
                }
            }
        }

        Repeater {
            model: pool.empty ? null : pool.page.lanes
            Card {
                capsExpanded: true
                id: lane
                required property var model
                objectName: "laneCard"
                title: model.title
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: lane.model.rows
                    PoolRow { required property var model; entry: model; Layout.fillWidth: true }
                }
                // The title, then the champions: on as many lines as the card's width needs.
                Flow {
                    objectName: "learnRow"
                    visible: !!lane.model.learn && lane.model.learn.count > 0
                    spacing: 12
                    Layout.fillWidth: true
                    // Its width comes from the card alone, never from its own content.
                    Layout.preferredWidth: 0
                    Layout.topMargin: 4
                    CaptionText {
                        height: 24
                        verticalAlignment: Text.AlignVCenter
                        text: (lane.model.learnTitle || "").toLocaleUpperCase(Qt.locale("en_US"))
                    }
                    Repeater {
                        model: lane.model.learn
                        Row {
                            id: learn
                            objectName: "learnChampion"
                            required property var model
                            spacing: 6
                            Icon { source: learn.model.champion.icon || ""; size: 24 }
                            PlainText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: learn.model.champion.name
                                font.family: Theme.family
                                font.pixelSize: 13
                                font.weight: Font.Bold
                            }
                            TierChip { anchors.verticalCenter: parent.verticalCenter; tier: learn.model.tier; text: learn.model.tierText }
                        }
                    }
                }
            }
        }
    }

    PlainText {
        objectName: "poolNote"
        visible: !pool.empty && !!pool.page.note
        text: pool.page.note || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
