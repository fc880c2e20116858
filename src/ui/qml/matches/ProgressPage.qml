pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The progress tab (a progress record): the position picker, one small chart per rating area
// of the last games against the player's median, the challenge card, the focus areas, the
// record against the lane opponents' champions and the LP curve; the cards' column beside the
// LP curve from 1100 wide.
ColumnLayout {
    id: root
    property var progress: ({})
    property var host: null
    // The profile screen's width, its padding included: it chooses the lower row's layout.
    property real screenWidth: width
    spacing: 16

    function run(name, fields) { return host ? host.command(name, fields || {}) : "not offered" }

    // The picker, the window and the count on one line while they fit; else the count goes
    // under them, and the window's text wraps before it pushes past the page.
    GridLayout {
        id: header
        objectName: "progressHeader"
        readonly property bool oneLine: lanePicker.implicitWidth + windowText.implicitWidth + countChip.implicitWidth + 2 * columnSpacing <= width
        Layout.fillWidth: true
        columns: oneLine ? 3 : 2
        columnSpacing: 12
        rowSpacing: 8
        MenuPicker {
            id: lanePicker
            objectName: "progressLanes"
            options: root.progress.positions ?? null
            current: root.progress.position ?? ""
            prefix: "progressLane_"
            Accessible.name: root.progress.positionTitle ?? ""
            Layout.alignment: Qt.AlignVCenter
            onChosen: (key) => root.run("progressLane", { lane: key })
        }
        PlainText {
            id: windowText
            objectName: "progressWindow"
            text: root.progress.window || ""
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
        }
        // The count on a capsule of its own, at the trailing edge; under the others, leading.
        Rectangle {
            id: countChip
            objectName: "progressCount"
            visible: countText.text.length > 0
            implicitWidth: countWidth.implicitWidth + 20
            implicitHeight: countText.implicitHeight + 8
            Layout.columnSpan: header.oneLine ? 1 : 2
            Layout.maximumWidth: header.width
            Layout.alignment: (header.oneLine ? Qt.AlignRight : Qt.AlignLeft) | Qt.AlignVCenter
            radius: Math.min(height / 2, 14)
            color: Theme.raised
            PlainText { id: countWidth; visible: false; text: countText.text; font: countText.font }
            PlainText {
                id: countText
                x: 10
                width: parent.width - 20
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.progress.count || ""
                font: Theme.captionFont
            }
        }
    }
    PlainText {
        objectName: "progressEmpty"
        visible: text.length > 0
        text: root.progress.empty || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    // As many columns as fit at 280 or more in the page's width, placed by a positioner from
    // that width alone: a layout's own width is read one pass late after a resize.
    Grid {
        id: tileGrid
        objectName: "progressTiles"
        // The row's width less its gaps, shared out in whole pixels: each column within one pixel
        // of an equal share, a full row ending on the page's edge.
        readonly property real tilesWidth: root.width - (columns - 1) * columnSpacing
        function widthOf(column) {
            return Math.round(tilesWidth * (column + 1) / columns) - Math.round(tilesWidth * column / columns)
        }
        visible: !!root.progress.tiles && root.progress.tiles.count > 0
        Layout.fillWidth: true
        columns: Math.max(1, Math.floor((root.width + 12) / (280 + 12)))
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: root.progress.tiles || null
            Card {
                id: tile
                required property var model
                required property int index
                flat: true
                objectName: "progressTile"
                padding: 12
                flatRadius: 8
                width: tileGrid.widthOf(tile.index % tileGrid.columns)
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: model.spoken
                RowLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    PlainText { text: tile.model.title; font: Theme.headlineFont; elide: Text.ElideRight; Layout.fillWidth: true; Layout.alignment: Qt.AlignBaseline }
                    PlainText { objectName: "tileLatest"; text: tile.model.latest; font: Theme.headingFont; Layout.alignment: Qt.AlignBaseline }
                }
                PlainText { text: tile.model.sub; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                Sparkline {
                    objectName: "tileChart"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 70
                    values: tile.model.scores
                    median: tile.model.median
                    fixedRange: ({ lo: 0, hi: 100 })
                    gridLines: [0, 50, 100]
                    padded: true
                    newestInText: true
                }
            }
        }
    }
    // The cards' column and the LP curve: side by side from 1100, else one above the other.
    GridLayout {
        objectName: "progressLower"
        Layout.fillWidth: true
        columns: MatchLayout.progressSideBySide(root.screenWidth) ? 2 : 1
        columnSpacing: 16
        rowSpacing: 16
        ColumnLayout {
            spacing: 16
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            Card {
                capsExpanded: true
                flat: true
                objectName: "challengeCard"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                CaptionText { text: (root.progress.challengeTitle || "").toUpperCase() }
                ChallengeCard {
                    Layout.fillWidth: true
                    challenge: root.progress.challenge || ({})
                    onStart: root.run("challengeStart")
                    onStop: root.run("challengeStop")
                }
            }
            // Only over games: the builder leaves the title empty without any.
            Card {
                objectName: "focusCard"
                visible: (root.progress.focusTitle || "").length > 0
                capsExpanded: true
                flat: true
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                CaptionText { text: (root.progress.focusTitle || "").toUpperCase() }
                PlainText { visible: text.length > 0; text: root.progress.focusNone || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                // One area a row, on a panel of its own: the name with its count on one line,
                // then what to work on.
                Repeater {
                    model: root.progress.focus || null
                    Item {
                        id: focusArea
                        required property var model
                        objectName: "focusRow"
                        Layout.fillWidth: true
                        implicitHeight: focusColumn.implicitHeight + 24
                        Accessible.role: Accessible.StaticText
                        Accessible.name: focusArea.model.title + ", " + focusArea.model.count
                                         + (focusArea.model.options ? ", " + focusArea.model.options : "")
                        Panel { objectName: "focusGround"; anchors.fill: parent; cornerRadius: 8 }
                        ColumnLayout {
                            id: focusColumn
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 4
                            // The name and its count on one first baseline, placed by bindings
                            // alone: no layout pass can keep a width from an earlier showing.
                            Item {
                                id: focusHead
                                Layout.fillWidth: true
                                implicitHeight: Math.max(focusName.implicitHeight, focusCount.y + focusCount.implicitHeight)
                                PlainText {
                                    id: focusName
                                    objectName: "focusName"
                                    text: focusArea.model.title
                                    font: Theme.headlineFont
                                    Accessible.ignored: true
                                }
                                // The count's one-line width, measured by the same text engine.
                                PlainText {
                                    id: countLine
                                    visible: false
                                    text: focusCount.text
                                    font: focusCount.font
                                }
                                PlainText {
                                    id: focusCount
                                    objectName: "focusCount"
                                    text: focusArea.model.count
                                    font: Theme.captionFont
                                    color: Theme.textSecondary
                                    horizontalAlignment: Text.AlignRight
                                    wrapMode: Text.Wrap
                                    width: Math.min(Math.ceil(countLine.implicitWidth), Math.max(120, focusHead.width * 0.6))
                                    x: focusHead.width - width
                                    y: Math.max(0, focusName.baselineOffset - baselineOffset)
                                    Accessible.ignored: true
                                }
                            }
                            PlainText {
                                objectName: "focusOptions"
                                visible: text.length > 0
                                text: focusArea.model.options || ""
                                font: Theme.captionFont
                                color: Theme.textSecondary
                                wrapMode: Text.Wrap
                                Layout.fillWidth: true
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
            // Only over games: the builder leaves the title empty without any.
            Card {
                objectName: "opponentsCard"
                visible: (root.progress.recordTitle || "").length > 0
                capsExpanded: true
                flat: true
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                CaptionText { text: (root.progress.recordTitle || "").toUpperCase() }
                Repeater {
                    model: root.progress.records || null
                    RowLayout {
                        id: record
                        required property var model
                        objectName: "opponentRow"
                        Layout.fillWidth: true
                        spacing: 10
                        Accessible.role: Accessible.StaticText
                        Accessible.name: record.model.champion.name + ", " + record.model.text
                        Icon { size: 24; round: true; source: record.model.champion.icon || "" }
                        PlainText {
                            objectName: "opponentName"
                            text: record.model.champion.name
                            font: Theme.headlineFont
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Layout.minimumWidth: 40
                            Accessible.ignored: true
                        }
                        PlainText {
                            objectName: "opponentRecord"
                            text: record.model.text
                            font: Theme.captionFont
                            color: Theme.textSecondary
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
        LPCurveView {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            visible: !!root.progress.lp
            lp: root.progress.lp || ({})
            onChooseWindow: (key) => root.run("lpWindow", { value: key })
        }
    }
}
