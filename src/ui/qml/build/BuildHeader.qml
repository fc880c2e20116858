pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step's header strip: the pick's icon in a lavender ring, its name, the chips (lane,
// source, tier, rank), in champion select the focus and record lines, all from the pick, so
// they stand while the build loads or after it failed; where it fits, the position's rate
// tiles (or the main-position note, or bars while loading); at the trailing end in champion
// select the what-to-apply box. Its text end and bottom go to the panel.
Item {
    id: header
    objectName: "buildHeader"
    property var page: ({})
    property var panel: null
    property bool champSelect: false

    readonly property var build: page.build ?? null
    // The pick's champion and chips; the figures come with the shown build.
    readonly property var chips: page.pickTitle ?? null
    readonly property var figuresRecord: page.header ?? null
    readonly property bool loadingBare: build === null && page.loading === true
    // What the header has to show, from the records (not from the pieces' visibility, which
    // follows their parents').
    readonly property bool tilesShown: build !== null && figuresRecord !== null
                                       && ((figuresRecord.stats?.count ?? 0) > 0 || (figuresRecord.offRole ?? "").length > 0)
    readonly property bool choicesShown: champSelect && build !== null && (page.apply ?? null) !== null
    // The wide variant while its ideal width fits: the padding, the icon, the title and the
    // tiles (or the bars), the spacer at its least and the apply box, with the row's spacing.
    readonly property real figuresWidth: tilesShown ? figures.implicitWidth : loadingBare ? bars.implicitWidth : 0
    readonly property bool wide: 40 + (chips !== null ? icon.implicitWidth + row.spacing : 0) + title.implicitWidth
                                 + (figuresWidth > 0 ? summary.spacing + figuresWidth : 0) + row.spacing + 12
                                 + (choicesShown ? row.spacing + choices.implicitWidth : 0) <= width

    // Padded by 20 at the sides only; at least 104 high.
    implicitHeight: Math.max(104, row.implicitHeight)

    function measure() {
        if (!panel) return
        const end = summary.mapToItem(header, summary.width, 0).x + panel.contentLeft
        const bottom = header.mapToItem(panel, 0, header.height).y
        panel.recordHeader(BuildLayout.damped(panel.headerTextEnd, end), BuildLayout.damped(panel.headerBottom, bottom))
    }
    onHeightChanged: Qt.callLater(measure)  // qmllint disable type
    onWidthChanged: Qt.callLater(measure)  // qmllint disable type
    onWideChanged: Qt.callLater(measure)  // qmllint disable type

    RowLayout {
        id: row
        x: 20
        width: header.width - 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Item {
            id: icon
            objectName: "buildHeaderIcon"
            visible: header.chips !== null
            implicitWidth: 64
            implicitHeight: 64
            Shadow {
                anchors.fill: parent
                color: Theme.glow
                blur: 12
                cornerRadius: 12.8
            }
            Icon {
                size: 64
                source: header.chips?.icon ?? ""
            }
            Rectangle {
                anchors.fill: parent
                radius: 12.8
                color: "transparent"
                border.width: 2
                border.color: Theme.lavender
            }
        }
        RowLayout {
            id: summary
            spacing: 44
            Layout.alignment: Qt.AlignVCenter
            ColumnLayout {
                id: title
                spacing: 6
                PlainText {
                    objectName: "buildChampion"
                    visible: text.length > 0
                    text: header.chips?.champion ?? ""
                    font.family: Theme.family
                    font.pixelSize: 32
                    font.weight: Font.Bold
                    font.letterSpacing: -0.4
                    maximumLineCount: 1
                }
                RowLayout {
                    objectName: "buildChips"
                    visible: header.chips !== null
                    spacing: 8
                    PlainText {
                        visible: text.length > 0
                        text: header.chips?.position ?? ""
                        font.family: Theme.calloutFont.family
                        font.pixelSize: Theme.calloutFont.pixelSize
                        font.weight: Font.Bold
                        color: Theme.textSecondary
                    }
                    PlainText {
                        visible: text.length > 0
                        text: header.chips?.source ?? ""
                        font: Theme.calloutFont
                        color: Theme.textSecondary
                        maximumLineCount: 1
                    }
                    TierBadge {
                        visible: (header.chips?.tier ?? null) !== null
                        tier: header.chips?.tier ?? 5
                        text: header.chips?.tierText ?? ""
                    }
                    PlainText {
                        visible: text.length > 0
                        text: header.chips?.rest ?? ""
                        font: Theme.calloutFont
                        color: Theme.textSecondary
                        maximumLineCount: 1
                    }
                }
                PlainText {
                    objectName: "buildFocus"
                    visible: header.champSelect && text.length > 0
                    text: header.chips?.focus ?? ""
                    font: Theme.calloutFont
                    color: Theme.lavender
                    maximumLineCount: 1
                }
                PlainText {
                    id: record
                    objectName: "buildRecord"
                    visible: header.champSelect && text.length > 0
                    text: header.chips?.record ?? ""
                    font: Theme.calloutFont
                    color: Theme.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    HoverHandler { id: recordHover }
                    HelpTip { shown: recordHover.hovered; text: record.text }
                }
            }
            Item {
                objectName: "buildFigures"
                visible: header.wide && (header.tilesShown || header.loadingBare)
                implicitWidth: Math.max(figures.implicitWidth, bars.implicitWidth)
                implicitHeight: Math.max(figures.implicitHeight, bars.implicitHeight)
                RateTiles {
                    id: figures
                    visible: header.tilesShown
                    header: header.figuresRecord
                }
                Row {
                    id: bars
                    visible: header.loadingBare
                    spacing: 20
                    Repeater {
                        model: 3
                        Skeleton { width: 60; height: 12; radius: 3 }
                    }
                }
            }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
        ApplyChoices {
            id: choices
            visible: header.choicesShown
            Layout.alignment: Qt.AlignVCenter
            apply: header.page.apply ?? null
            panel: header.panel
            problem: header.page.runes?.edit?.edited ?? ""
        }
    }
}
