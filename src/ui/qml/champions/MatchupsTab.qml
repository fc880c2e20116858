pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The matchups tab: the opponents of the lane with their rate and games (sortable, chosen by
// click or the arrow keys), the guide against the chosen one, and the player's own record.
// Until the lane's build is there it shows what the build tab shows.
Item {
    id: tab
    objectName: "matchupsTab"
    property var page: ({})
    property var screen: null
    property real screenWidth: 0
    property bool grid: false
    readonly property var matchups: page.matchups || null
    readonly property bool guided: !!tab.matchups && !!tab.matchups.guide
    readonly property var columns: ChampionLayout.matchupColumns(screenWidth, width, guideCard.leastWidth)
    readonly property bool beside: tab.guided && tab.columns.beside

    implicitHeight: !tab.guided ? cards.implicitHeight
                    : tab.beside ? Math.max(cards.implicitHeight, guideCard.implicitHeight)
                    : cards.implicitHeight + 16 + guideCard.implicitHeight

    function rowIds() {
        const ids = []
        const rows = matchups ? matchups.rows : null
        if (rows) for (let i = 0; i < rows.count; ++i) ids.push(rows.get(i).champion.id)
        return ids
    }
    function chosenId() {
        const rows = matchups ? matchups.rows : null
        if (rows) for (let i = 0; i < rows.count; ++i) if (rows.get(i).on) return rows.get(i).champion.id
        return matchups && matchups.guide ? matchups.guide.champion.id : -1
    }
    function step(by) {
        const next = ChampionLayout.stepThrough(rowIds(), chosenId(), by)
        if (next < 0) return false
        if (next !== chosenId()) screen.run("championOpponent", { champion: next })
        return true
    }

    // The table and the own record; the build tab's view with the record until the lane's
    // build is there.
    ColumnLayout {
        id: cards
        width: tab.matchups ? tab.columns.table : tab.width
        spacing: 16

        BuildTab {
            objectName: "matchupsPending"
            visible: !tab.matchups
            Layout.fillWidth: true
            page: tab.page
            screen: tab.screen
            screenWidth: tab.screenWidth
            grid: tab.grid
        }
        FocusScope {
            id: tableCard
            objectName: "matchupTable"
            visible: !!tab.matchups
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight
            activeFocusOnTab: true
            Keys.onUpPressed: (event) => { event.accepted = tab.step(-1) }
            Keys.onDownPressed: (event) => { event.accepted = tab.step(1) }
            Card {
                id: table
                anchors.fill: parent
                title: tab.matchups ? tab.matchups.title : ""
                titleStyle: "caps"
                capsExpanded: true
                titleGap: 0
                spacing: 0
                // The column titles; the two sortable ones are buttons.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    Layout.preferredHeight: 32
                    spacing: 8
                    PlainText { text: tab.matchups ? tab.matchups.opponent : ""; font.pixelSize: 12; font.weight: Font.Bold; color: Theme.textSecondary; Layout.fillWidth: true }
                    Repeater {
                        model: tab.matchups ? tab.matchups.heads : null
                        PlainText {
                            id: head
                            required property string title
                            required property string key
                            required property bool sorted
                            required property int index
                            objectName: "matchupHead." + key
                            Layout.preferredWidth: index === 0 ? 110 : 84
                            horizontalAlignment: Text.AlignRight
                            text: title
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            color: sorted ? Theme.text : Theme.textSecondary
                            elide: Text.ElideRight
                            Accessible.role: Accessible.Button
                            Accessible.name: title
                            Accessible.selected: sorted
                            TapHandler { onTapped: tab.screen.run("matchupSort", { value: head.key }) }
                        }
                    }
                }
                Repeater {
                    model: tab.matchups ? tab.matchups.rows : null
                    Rectangle {
                        id: row
                        required property var champion
                        required property string rate
                        required property string tone
                        required property string games
                        required property bool on
                        objectName: "matchupRow." + champion.id
                        Layout.fillWidth: true
                        implicitHeight: 34
                        color: on ? Qt.rgba(36 / 255, 31 / 255, 51 / 255, 1) : "transparent"
                        Accessible.role: Accessible.Button
                        Accessible.name: champion.name + ", " + rate + ", " + games
                        Accessible.selected: on
                        Rectangle { objectName: "chosenBar"; visible: row.on; width: 2; height: parent.height; color: Theme.lavender }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 8
                            Icon { size: 24; source: row.champion.icon || "" }
                            PlainText { text: row.champion.name; font: Theme.calloutFont; Layout.fillWidth: true; elide: Text.ElideRight }
                            PlainText { Layout.preferredWidth: 110; horizontalAlignment: Text.AlignRight; text: row.rate; font.family: Theme.family; font.pixelSize: Theme.calloutFont.pixelSize; font.weight: Font.Bold; color: Theme.tone(row.tone) }
                            PlainText {
                                objectName: "matchupGames"
                                Layout.preferredWidth: 84
                                horizontalAlignment: Text.AlignRight
                                text: row.games
                                font: Theme.subheadlineFont
                                color: Theme.skin === "b" ? Theme.textSecondary : Theme.textTertiary
                            }
                        }
                        TapHandler {
                            onTapped: {
                                tableCard.forceActiveFocus()
                                if (!row.on) tab.screen.run("championOpponent", { champion: row.champion.id })
                            }
                        }
                    }
                }
                PlainText {
                    Layout.topMargin: 10
                    Layout.fillWidth: true
                    text: tab.matchups ? tab.matchups.note : ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "transparent"
                visible: tableCard.activeFocus
                border.width: 1
                border.color: Theme.lavender
            }
        }
        RecordCard {
            Layout.fillWidth: true
            Layout.maximumWidth: 372
            records: tab.page.records || null
        }
    }

    MatchupGuide {
        id: guideCard
        visible: tab.guided
        x: tab.beside ? tab.columns.table + 16 : 0
        y: tab.beside ? 0 : cards.implicitHeight + 16
        width: tab.columns.detail
        height: implicitHeight
        guide: tab.matchups ? tab.matchups.guide : null
    }
}
