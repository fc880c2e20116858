pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Tovlin

// The head of a champion's page: name and title, class chips, Ranked or ARAM, the lane chips,
// difficulty and the pick-list button, and on wide pages the statistics strip.
ColumnLayout {
    id: header
    // The chips' 11.5 points on the window's screen (a pixel size is whole).
    readonly property real smallPoints: Screen.logicalPixelDensity > 0 ? 11.5 * 72 / (Screen.logicalPixelDensity * 25.4) : 8.625
    objectName: "championHeader"
    property var page: ({})
    property var screen: null
    property bool wide: false

    spacing: 10

    // The widest a piece may be so that pieces of these natural and least widths fill `room`:
    // the widest give way first, none below its least.
    function giveWay(naturals, leasts, room) {
        const total = naturals.reduce((a, b) => a + b, 0)
        if (!(room < total)) return Infinity
        let pool = naturals.map((n, i) => ({ natural: n, least: Math.min(leasts[i], n) }))
        let left = Math.max(0, room)
        for (;;) {
            pool.sort((a, b) => a.natural - b.natural)
            let cap = Infinity
            let rest = left
            for (let i = 0; i < pool.length; ++i) {
                const count = pool.length - i
                if (pool[i].natural * count > rest) { cap = rest / count; break }
                rest -= pool[i].natural
            }
            // Pieces that cannot come down to the cap keep their least; the others share the rest.
            const held = pool.filter(p => p.least > cap)
            if (held.length === 0 || held.length === pool.length) return Math.max(cap, 0)
            left -= held.reduce((a, p) => a + p.least, 0)
            pool = pool.filter(p => p.least <= cap)
        }
    }
    // The chips' widest, from what the mode picker and the pick-list button leave on the line.
    readonly property real chipCap: {
        const naturals = [], leasts = []
        let fixed = 0, count = 0
        const kids = chipsRow.children
        for (let i = 0; i < kids.length; ++i) {
            const k = kids[i]
            if (!k.visible) continue
            if (k.givesWay === true) {
                naturals.push(k.naturalWidth)
                leasts.push(k.leastWidth)
            } else if (k.width > 0) {
                fixed += k.width
            } else {
                continue
            }
            ++count
        }
        return header.giveWay(naturals, leasts, chipsLine.width - fixed - chipsRow.spacing * Math.max(0, count - 1))
    }
    // Where even the chips' least widths leave no room for the pick-list button, the difficulty
    // chip and then the class chips from the last leave the line, so that the controls stay whole.
    readonly property int chipsDropped: {
        // The leasts of the chips that may leave, from the fonts (not from the chips themselves,
        // whose showing follows from this).
        const ellipsis = chipMetrics.advanceWidth("…")
        const roles = header.wide ? header.page.roles || [] : []
        const leasts = []
        if (header.wide && !!header.page.difficulty)
            leasts.push(16 + Math.min(chipMetrics.advanceWidth(header.page.difficulty), ellipsis) + 6 + symbolMetrics.advanceWidth(Icons.glyph("chart.bar.fill")))
        for (let r = roles.length - 1; r >= 0; --r) leasts.push(16 + Math.min(chipMetrics.advanceWidth(roles[r]), ellipsis))
        let fixed = 0, count = leasts.length
        const kids = chipsRow.children
        for (let i = 0; i < kids.length; ++i) {
            const k = kids[i]
            if (k.dropRank !== undefined || !k.visible) continue
            if (k.givesWay === true) fixed += k.leastWidth
            else if (k.width > 0) fixed += k.width
            else continue
            ++count
        }
        let total = fixed + leasts.reduce((a, b) => a + b, 0) + chipsRow.spacing * Math.max(0, count - 1)
        let dropped = 0
        while (dropped < leasts.length && total > chipsLine.width + 0.5) {
            total -= leasts[dropped] + chipsRow.spacing
            ++dropped
        }
        return dropped
    }
    FontMetrics {
        id: chipMetrics
        font.family: Theme.family
        font.pointSize: header.smallPoints
    }
    FontMetrics {
        id: symbolMetrics
        font.family: Icons.family
        font.pointSize: header.smallPoints
    }
    // The statistics cells' widest, likewise.
    readonly property real statCap: {
        const naturals = [], leasts = []
        const kids = statsRow.children
        for (let i = 0; i < kids.length; ++i) {
            const k = kids[i]
            if (k.statCell !== true) continue
            naturals.push(k.naturalWidth)
            leasts.push(k.leastWidth)
        }
        // Less 2 for the last glyph's overhang past its advance (a caption's "k").
        return header.giveWay(naturals, leasts, statsLine.width - 2 - statsRow.spacing * Math.max(0, naturals.length - 1))
    }
    // Name and title on one baseline.
    Row {
        spacing: 12
        PlainText {
            id: championName
            objectName: "championName"
            text: header.page.name || ""
            font.family: Theme.family
            font.pixelSize: header.wide ? 36 : 28
            font.weight: Font.Bold
            font.letterSpacing: -0.4
        }
        PlainText {
            objectName: "championTitle"
            y: championName.baselineOffset - baselineOffset
            width: Math.min(implicitWidth, Math.max(0, header.width - championName.width - 12))
            text: header.page.title || ""
            font.family: Theme.family
            font.pixelSize: header.wide ? 14 : 12
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }
    // The chips on one line, vertically centred; where the line is short their texts give way.
    Item {
        id: chipsLine
        objectName: "headerChipsLine"
        Layout.fillWidth: true
        implicitHeight: chipsRow.implicitHeight
        clip: true
        Row {
            id: chipsRow
            objectName: "headerChips"
            spacing: 6
            Repeater {
                model: header.wide ? header.page.roles || [] : []
                OutlinedChip {
                    id: classChip
                    required property string modelData
                    required property int index
                    readonly property bool givesWay: true
                    readonly property int dropRank: (header.page.roles || []).length - index
                    objectName: "classChip"
                    visible: dropRank >= header.chipsDropped
                    y: (chipsRow.height - height) / 2
                    width: Math.max(leastWidth, Math.min(naturalWidth, header.chipCap))
                    maxWidth: width
                    text: modelData
                    HoverHandler { id: classHover }
                    HelpTip { shown: classHover.hovered && classChip.elided; text: classChip.text }
                }
            }
            Segmented {
                objectName: "modePicker"
                y: (chipsRow.height - height) / 2
                entries: header.page.modes || null
                current: header.page.mode || "ranked"
                onChosen: (key) => header.screen.run("championMode", { value: key })
            }
            Repeater {
                model: header.page.chips || null
                Rectangle {
                    id: laneChip
                    required property string lane
                    required property string title
                    required property int tier
                    required property string tierText
                    required property bool on
                    required property string name
                    readonly property bool givesWay: true
                    readonly property bool elided: laneText.truncated
                    readonly property real naturalWidth: laneText.implicitWidth + 5 + laneTier.implicitWidth + 16
                    readonly property real leastWidth: naturalWidth - laneText.implicitWidth + Math.min(laneText.implicitWidth, laneMetrics.advanceWidth("…"))
                    objectName: "laneChip." + lane
                    y: (chipsRow.height - height) / 2
                    visible: header.wide || on
                    width: Math.max(leastWidth, Math.min(naturalWidth, header.chipCap))
                    // 20 high, centred on the 24 of the mode picker beside it.
                    height: 24
                    color: "transparent"
                    Rectangle {
                        objectName: "laneOutline"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 20
                        radius: height / 2
                        color: "transparent"
                        border.width: 1
                        border.color: laneChip.on ? Theme.lavender : Theme.line
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: name
                    Accessible.selected: on
                    Accessible.onPressAction: laneChip.choose()
                    function choose() { if (!laneChip.on) header.screen.run("championRole", { lane: laneChip.lane }) }
                    Row {
                        id: laneRow
                        anchors.centerIn: parent
                        spacing: 5
                        PlainText {
                            id: laneText
                            objectName: "laneTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, Math.min(implicitWidth, laneChip.width - 16 - 5 - laneTier.implicitWidth))
                            elide: Text.ElideRight
                            text: laneChip.title
                            font.family: Theme.family
                            font.pointSize: header.smallPoints
                            color: laneChip.on ? Theme.text : Theme.textSecondary
                        }
                        TierChip { id: laneTier; anchors.verticalCenter: parent.verticalCenter; tier: laneChip.tier; text: laneChip.tierText }
                    }
                    FontMetrics {
                        id: laneMetrics
                        font: laneText.font
                    }
                    TapHandler { onTapped: laneChip.choose() }
                    HoverHandler { id: laneHover }
                    HelpTip { shown: laneHover.hovered && laneChip.elided; text: laneChip.title }
                }
            }
            OutlinedChip {
                id: difficultyChip
                readonly property bool givesWay: true
                readonly property int dropRank: 0
                objectName: "difficulty"
                y: (chipsRow.height - height) / 2
                visible: header.wide && !!header.page.difficulty && dropRank >= header.chipsDropped
                width: Math.max(leastWidth, Math.min(naturalWidth, header.chipCap))
                maxWidth: width
                text: header.page.difficulty || ""
                symbol: "chart.bar.fill"
                HoverHandler { id: difficultyHover }
                // Elided, the help leads with the whole word.
                HelpTip {
                    readonly property string help: header.page.difficultyHelp || ""
                    shown: difficultyHover.hovered && (difficultyChip.elided || help.length > 0)
                    text: difficultyChip.elided ? difficultyChip.text + (help.length > 0 ? "\n" + help : "") : help
                }
            }
            Rectangle {
                id: listButton
                objectName: "pickListButton"
                readonly property var toggle: header.page.list || null
                readonly property bool usable: toggle !== null && toggle.enabled
                y: (chipsRow.height - height) / 2
                visible: header.wide && toggle !== null
                width: listLabel.implicitWidth + 16
                // 20 high, centred on the 24 of the mode picker beside it.
                height: 24
                color: "transparent"
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 20
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.line
                }
                Accessible.role: Accessible.Button
                Accessible.name: listLabel.text
                Accessible.description: listButton.toggle && listButton.toggle.help ? listButton.toggle.help : ""
                PlainText {
                    id: listLabel
                    objectName: "pickListTitle"
                    anchors.centerIn: parent
                    text: listButton.toggle ? listButton.toggle.title : ""
                    font.family: Theme.family
                    font.pointSize: header.smallPoints
                    font.weight: Font.DemiBold
                    color: listButton.usable ? Theme.lavender : Theme.textFaint
                }
                HoverHandler { id: listHover }
                HelpTip { shown: listHover.hovered && listButton.toggle !== null && !!listButton.toggle.help; text: listButton.toggle && listButton.toggle.help ? listButton.toggle.help : "" }
                TapHandler {
                    enabled: listButton.usable
                    onTapped: header.screen.run("list", { key: listButton.toggle.on ? "remove" : "add", champion: header.page.id, lane: listButton.toggle.lane })
                }
            }
        }
    }
    // Statistics strip: one top-aligned row in a positioner, not a layout, so cells made while
    // the strip is hidden (a narrow page) stand in their places once it shows; where the line is
    // short the cells' values and captions give way.
    Item {
        id: statsLine
        objectName: "statsStripLine"
        visible: header.wide && (header.page.stats ? header.page.stats.count > 0 : false)
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: statsRow.implicitHeight
        clip: true
        Row {
            id: statsRow
            objectName: "statsStrip"
            spacing: 30
            Repeater {
                model: header.page.stats || null
                Column {
                    id: stat
                    required property int index
                    required property string value
                    required property string caption
                    required property var bar
                    required property var tone
                    // The two rate cells stand in frames of 120 and 110; the others take their own width.
                    readonly property real frame: stat.bar === null ? 0 : stat.index === 0 ? 120 : 110
                    readonly property bool statCell: true
                    readonly property real naturalWidth: Math.max(frame, valueText.implicitWidth, captionText.implicitWidth)
                    readonly property real leastWidth: Math.min(naturalWidth, valueMetrics.advanceWidth("…"))
                    readonly property bool elided: valueText.truncated || captionText.truncated
                    width: Math.max(leastWidth, Math.min(naturalWidth, header.statCap))
                    spacing: 2
                    PlainText { id: valueText; objectName: "statValue"; width: stat.width; elide: Text.ElideRight; text: stat.value; font: Theme.bigNumberFont; color: Theme.text }
                    PlainText { id: captionText; objectName: "statCaption"; width: stat.width; elide: Text.ElideRight; text: stat.caption; font: Theme.captionFont; color: Theme.textSecondary }
                    Item { width: 1; height: 1; visible: stat.bar !== null }
                    RateFill {
                        visible: stat.bar !== null
                        width: Math.min(stat.frame, stat.width)
                        implicitHeight: stat.tone ? 3 : 2
                        fill: stat.bar || 0
                        fillColor: stat.tone ? Theme.tone(stat.tone) : Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
                    }
                    FontMetrics {
                        id: valueMetrics
                        font: valueText.font
                    }
                    HoverHandler { id: statHover }
                    HelpTip { shown: statHover.hovered && stat.elided; text: stat.value + "\n" + stat.caption }
                }
            }
        }
    }
}
