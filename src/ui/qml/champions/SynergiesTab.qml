pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The synergies tab: the partner lane picker and the partners with their tier, rate and games
// together (dimmed under 20 games); a click opens the partner's own page for its lane.
Item {
    id: tab
    objectName: "synergiesTab"
    property var page: ({})
    property var screen: null
    readonly property var synergies: page.synergies || null

    implicitHeight: synergies ? card.implicitHeight : none.implicitHeight
    implicitWidth: 560

    PlainText {
        id: none
        visible: !tab.synergies
        width: tab.width
        text: tab.page.buildLine || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Card {
        id: card
        visible: !!tab.synergies
        width: Math.min(tab.width, 560)
        height: implicitHeight
        spacing: 12
        // The upper-cased title, and the champion with its lane at the trailing end.
        RowLayout {
            objectName: "synergyHeader"
            Layout.fillWidth: true
            spacing: 8
            PlainText {
                objectName: "synergyTitle"
                text: tab.synergies ? tab.synergies.title.toUpperCase() : ""
                font.family: Theme.family
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 0.6
                color: Theme.textSecondary
            }
            Item { Layout.fillWidth: true }
            PlainText {
                objectName: "synergyCaption"
                text: tab.synergies ? tab.synergies.caption : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        Segmented {
            objectName: "partnerLanes"
            entries: tab.synergies ? tab.synergies.lanes : null
            current: tab.synergies ? tab.synergies.lane : ""
            onChosen: (key) => tab.screen.run("championPartner", { lane: key })
        }
        Skeleton {
            visible: !!tab.synergies && tab.synergies.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            radius: 16
        }
        PlainText {
            visible: !!tab.synergies && !!tab.synergies.failed
            text: tab.synergies && tab.synergies.failed ? tab.synergies.failed : ""
            font: Theme.bodyFont
            color: Theme.textSecondary
        }
        Repeater {
            model: tab.synergies ? tab.synergies.rows : null
            // A plain button: its label fills the row, the icon at the card's inner edge and the
            // rate ending at it, with no ground of its own.
            Item {
                id: row
                required property var champion
                required property string games
                required property string rate
                required property string tone
                required property bool few
                required property var tier
                required property var tierText
                objectName: "partner." + champion.id
                Layout.fillWidth: true
                implicitHeight: Math.max(48, label.implicitHeight)
                Accessible.role: Accessible.Button
                Accessible.name: champion.name + ", " + row.rate + ", " + row.games
                RowLayout {
                    id: label
                    objectName: "partnerLabel"
                    anchors.fill: parent
                    spacing: 10
                    opacity: row.few ? 0.55 : 1
                    Icon { objectName: "partnerIcon"; size: 36; source: row.champion.icon || "" }
                    ColumnLayout {
                        spacing: 1
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 6
                            PlainText { text: row.champion.name; font: Theme.headlineFont; Accessible.ignored: true }
                            TierChip { visible: row.tier !== null; tier: row.tier || 0; text: row.tierText || "" }
                        }
                        // Filling, so the column takes the row's spare width and every row's
                        // rate stands at the trailing edge.
                        PlainText {
                            Layout.fillWidth: true
                            text: row.games
                            font: Theme.subheadlineFont
                            color: Theme.skin === "b" ? Theme.textSecondary : Theme.textTertiary
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                    }
                    PlainText {
                        objectName: "partnerRate"
                        Layout.leftMargin: -2
                        Layout.minimumWidth: implicitWidth
                        horizontalAlignment: Text.AlignRight
                        text: row.rate
                        font.family: Theme.family
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.tone(row.tone)
                        Accessible.ignored: true
                    }
                }
                TapHandler { onTapped: tab.screen.run("champion", { champion: row.champion.id, lane: tab.synergies.lane }) }
            }
        }
        PlainText {
            Layout.fillWidth: true
            text: tab.synergies ? tab.synergies.note : ""
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
