pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One recurring pattern: its mark, title, line and the written sentence, its figure with a
// dot per game (or the few-games badge) and, when it opens, the games behind it.
ColumnLayout {
    id: pr
    objectName: "pattern." + (pr.row ? pr.row.key : "")
    // The pattern's record (the list's row).
    property var row: null
    property bool narrow: false
    signal toggled(string key)
    signal gameOpened(var game)
    signal matchesOpened()

    readonly property bool few: !!(pr.row && pr.row.few)
    readonly property bool opens: !!(pr.row && pr.row.opens)
    readonly property bool open: !!(pr.row && pr.row.open)
    readonly property string sign: pr.row ? pr.row.sign : ""
    spacing: 0

    Rectangle {
        id: header
        objectName: "patternHeader"
        Layout.fillWidth: true
        implicitHeight: Math.max(56, headerRow.implicitHeight + 24)
        radius: 8
        color: pr.open ? Theme.selected : Qt.rgba(20 / 255, 18 / 255, 27 / 255, 0.6)
        border.width: 1
        border.color: pr.open ? Qt.rgba(185 / 255, 166 / 255, 255 / 255, 0.3) : Theme.track
        Accessible.role: pr.opens ? Accessible.Button : Accessible.StaticText
        Accessible.name: pr.row ? pr.row.spoken : ""
        Accessible.onPressAction: if (pr.opens) pr.toggled(pr.row.key)

        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }

        MouseArea {
            anchors.fill: parent
            enabled: pr.opens
            cursorShape: pr.opens ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: pr.toggled(pr.row.key)
        }

        RowLayout {
            id: headerRow
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            // The mark: the champion's face for a matchup, else a symbol on its ground.
            Item {
                objectName: "patternMark"
                implicitWidth: 32
                implicitHeight: 32
                opacity: pr.few ? 0.5 : 1
                Icon {
                    visible: pr.sign === "matchup"
                    size: 32
                    round: true
                    source: pr.row && pr.row.champion && pr.row.champion.icon ? pr.row.champion.icon : ""
                    Accessible.name: pr.row && pr.row.champion ? pr.row.champion.name : ""
                }
                Rectangle {
                    visible: pr.sign !== "matchup"
                    anchors.fill: parent
                    radius: 8
                    color: pr.sign === "strength" ? Theme.greenDeep : Theme.lavenderDeep
                    PlainText {
                        anchors.centerIn: parent
                        text: Icons.glyph(pr.sign === "strength" ? "checkmark"
                                          : pr.sign === "drop" ? "arrow.down.right" : "exclamationmark")
                        font.family: Icons.family
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        color: pr.sign === "strength" ? Theme.green : Theme.lavender
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignVCenter
                spacing: 3
                CoachText {
                    objectName: "patternTitle"
                    text: pr.row ? pr.row.title : ""
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: pr.few ? Theme.textSecondary : Theme.text
                }
                CoachText {
                    objectName: "patternLine"
                    text: pr.row ? pr.row.line : ""
                    color: Theme.textSecondary
                }
                // The sentence with the bar beside it over its full height.
                CoachText {
                    objectName: "patternSentence"
                    visible: !!(pr.row && pr.row.sentence)
                    leftPadding: 8
                    text: pr.row && pr.row.sentence ? pr.row.sentence : ""
                    Rectangle { width: 2; height: parent.height; color: Theme.lavenderDeep }
                }
            }

            Item { implicitWidth: 8 }

            Rectangle {
                objectName: "fewBadge"
                visible: pr.few
                implicitWidth: fewText.implicitWidth + 16
                implicitHeight: fewText.implicitHeight + 4
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.line
                Text {
                    id: fewText
                    anchors.centerIn: parent
                    text: pr.row && pr.row.few ? pr.row.few : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
            }
            ColumnLayout {
                objectName: "patternStat"
                visible: !pr.few
                spacing: 6
                Text {
                    Layout.alignment: Qt.AlignRight
                    text: pr.row && pr.row.stat ? pr.row.stat : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    Layout.alignment: Qt.AlignRight
                    visible: !!(pr.row && pr.row.unit)
                    text: pr.row && pr.row.unit ? pr.row.unit : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
                GameDots {
                    objectName: "patternDots"
                    Layout.alignment: Qt.AlignRight
                    visible: !pr.narrow && marks.length > 0
                    size: 7
                    ring: 1
                    spacing: 3
                    marks: {
                        const d = pr.row && pr.row.dots ? pr.row.dots : []
                        const out = []
                        for (let i = 0; i < d.length; ++i) out.push(d[i] ? true : null)
                        return out
                    }
                }
            }
            PlainText {
                objectName: "chevron"
                visible: pr.opens
                text: Icons.glyph(pr.open ? "chevron.down" : "chevron.right")
                font.family: Icons.family
                font.pixelSize: 18
                color: Theme.textFaint
            }
        }
    }

    // The games behind the open pattern.
    ColumnLayout {
        objectName: "patternGames"
        visible: pr.open
        opacity: pr.open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Layout.fillWidth: true
        Layout.leftMargin: pr.narrow ? 0 : 44
        Layout.topMargin: 8
        spacing: 2
        Repeater {
            model: pr.open && pr.row ? pr.row.games : null
            GameRow {
                required property var model
                Layout.fillWidth: true
                game: model
                narrow: pr.narrow
                onClicked: pr.gameOpened(model.game)
            }
        }
        Text {
            objectName: "gamesLink"
            visible: !!(pr.row && pr.row.link)
            topPadding: 4
            text: pr.row && pr.row.link ? pr.row.link : ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.lavender
            Accessible.role: Accessible.Link
            Accessible.onPressAction: pr.matchesOpened()
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: pr.matchesOpened()
            }
        }
    }
}
