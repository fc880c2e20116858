pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane matchup (a matchup record) on a card: the likely lane opponent with its caption,
// how the pick does against it in its tone, the facts, the tip and the enemy's tips; below
// it the hard matchups of the pick while the opponent is not known yet. The enemy's tips fold
// under their header by the stored open state, or with `popovers` open in a popover instead.
// With `entering` the matchup and the hard matchups each come in as a list's first row does
// when they appear.
ColumnLayout {
    id: column
    objectName: "matchupColumn"
    property var matchup: null
    property var hard: null
    property bool popovers: false
    // A block of the card around it (the wide build step's matchups card), without a card of its own.
    property bool plain: false
    property var panel: null
    property bool tipsPopover: false
    // The guide tip's line limit beside a build; 0: none.
    property int tipLines: 0
    // Outside champion select the guide tip is a button that opens it whole in a popover.
    property bool inChampSelect: true
    property bool entering: false
    // The block is made when there is something in it: made into a shown page, it comes in.
    property bool enterAtMaking: false
    property bool tipPopover: false
    property bool botTipsOpen: false
    property bool botTipsPopover: false
    // What the pop-overs stay inside from top to bottom where they fit; null: the matchup card.
    property Item popoverBounds: null
    readonly property Item boundsItem: popoverBounds ?? matchupCard
    // A pop-over beside its row: centred on it, moved up or down as far as it takes to stay
    // inside the bounds; taller than them, it ends with them.
    function placeBeside(pop, row) {
        const bounds = column.boundsItem
        if (!bounds) return
        const centred = (row.height - pop.height) / 2
        const top = bounds.mapToItem(row, 0, 0).y
        const y = Math.min(top + bounds.height - pop.height, centred)
        pop.y = pop.height > bounds.height ? y : Math.max(top, y)
    }
    readonly property var bot: matchup?.bot ?? null
    readonly property list<string> botTips: bot?.tips ?? []
    readonly property bool hasMatchup: !!matchup
    readonly property bool hasHard: !!hard
    readonly property var opponent: matchup?.opponent ?? null
    readonly property var store: panel?.tips ?? null
    readonly property bool tipsOpen: store !== null && store.enemyOpen
    readonly property list<string> tips: matchup?.tips ?? []

    function flipTips() {
        if (popovers) tipsPopover = !tipsPopover
        else if (store) store.enemyOpen = !tipsOpen
    }

    function flipBotTips() {
        if (popovers) botTipsPopover = !botTipsPopover
        else botTipsOpen = !botTipsOpen
    }

    // One tip after a bullet.
    component TipBullet: RowLayout {
        id: bullet
        property string line
        spacing: 6
        PlainText { text: "\u2022"; color: Theme.textFaint; Layout.alignment: Qt.AlignTop }
        PlainText {
            Layout.fillWidth: true
            text: bullet.line
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    // The "EN" badge before a text OP.GG gives in English only; its help says so.
    component TipBadge: Rectangle {
        id: tipBadge
        property string tag
        property color badgeColor: Theme.textTertiary
        objectName: "matchupTipBadge"
        visible: tag.length > 0
        Layout.alignment: Qt.AlignTop
        implicitWidth: badge.implicitWidth + 6
        implicitHeight: badge.implicitHeight
        radius: 3
        color: "transparent"
        border.width: 1
        border.color: Theme.line
        PlainText {
            id: badge
            anchors.centerIn: parent
            text: tipBadge.tag
            font.family: Theme.family
            font.pixelSize: 11
            font.weight: Font.Bold
            color: tipBadge.badgeColor
        }
        HoverHandler { id: badgeHover }
        HelpTip { shown: badgeHover.hovered; text: column.matchup?.tipHelp ?? "" }
    }

    readonly property bool shown: hasMatchup || hasHard
    visible: shown
    spacing: 12

    Card {
        id: matchupCard
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "matchupBlock"
        transform: RowEntrance { row: matchupCard; shown: column.entering && column.hasMatchup; atMaking: column.enterAtMaking }
        plain: column.plain
        visible: column.hasMatchup
        Layout.fillWidth: true
        title: column.matchup?.title ?? ""

        // The likely lane opponent: the icon in its red ring, the name over the caption, then
        // the win rate against him with its percent bold in its tone.
        RowLayout {
            objectName: "opponentHeader"
            visible: column.opponent !== null
            Layout.fillWidth: true
            spacing: 10
            // One element for the screen reader: the name and the caption.
            Accessible.role: Accessible.StaticText
            Accessible.name: [column.opponent?.name ?? "", column.matchup?.caption ?? ""].filter((t) => t.length > 0).join(", ")
            Icon {
                Accessible.ignored: true
                size: 30
                round: true
                source: column.opponent?.icon ?? ""
                Rectangle {
                    objectName: "opponentRing"
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.red
                }
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                PlainText {
                    objectName: "matchupOpponent"
                    Accessible.ignored: true
                    text: column.opponent?.name ?? ""
                    font.family: Theme.calloutFont.family
                    font.pixelSize: Theme.calloutFont.pixelSize
                    font.bold: true
                }
                PlainText {
                    visible: text.length > 0
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: column.matchup?.caption ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
        }
        // The sentence wraps as a whole; its first percent is bold in its tone.
        EmphasisText {
            id: against
            objectName: "matchupAgainst"
            readonly property string whole: column.matchup?.against ?? ""
            readonly property string rate: column.matchup?.againstRate ?? ""
            readonly property int at: rate.length > 0 ? whole.indexOf(rate) : -1
            visible: whole.length > 0
            Layout.fillWidth: true
            before: at >= 0 ? whole.slice(0, at) : whole
            strong: at >= 0 ? rate : ""
            strongColor: Theme.tone(column.matchup?.tone ?? "muted")
            after: at >= 0 ? whole.slice(at + rate.length) : ""
        }
        // The pick against the lane opponent: the split bar, then 4 under it whose rate over how
        // many games. Placed by bindings: the bar's height follows its width, and a layout here
        // kept the line where the bar's first height ended.
        Item {
            id: ownBar
            objectName: "ownMatchupBar"
            readonly property var bar: column.matchup?.bar ?? null
            visible: bar !== null
            Layout.fillWidth: true
            implicitWidth: Math.max(versus.implicitWidth, ownLine.implicitWidth)
            implicitHeight: versus.height + 4 + ownLine.height
            MatchupBar {
                id: versus
                width: ownBar.width
                height: implicitHeight
                ourName: ownBar.bar?.ours.name ?? ""
                ourIcon: ownBar.bar?.ours.icon ?? ""
                theirName: ownBar.bar?.theirs.name ?? ""
                theirIcon: ownBar.bar?.theirs.icon ?? ""
                winRate: ownBar.bar?.winRate ?? 0
                ourRate: ownBar.bar?.ourRate ?? ""
                theirRate: ownBar.bar?.theirRate ?? ""
                tone: ownBar.bar?.tone ?? "muted"
            }
            PlainText {
                id: ownLine
                objectName: "ownMatchupLine"
                y: versus.height + 4
                width: ownBar.width
                maximumLineCount: 1
                elide: Text.ElideRight
                readonly property bool cutAllowed: true
                text: ownBar.bar?.line ?? ""
                font: Theme.captionFont
                color: Theme.textTertiary
            }
        }
        Repeater {
            model: column.matchup?.facts ?? null
            RowLayout {
                id: fact
                required property string label
                required property string value
                required property string tint
                Layout.fillWidth: true
                spacing: 6
                PlainText { text: fact.label; font: Theme.captionFont; color: Theme.textSecondary }
                Item { Layout.fillWidth: true }
                PlainText {
                    objectName: "matchupFactValue"
                    text: fact.value
                    font.family: Theme.captionFont.family
                    font.pixelSize: Theme.captionFont.pixelSize
                    font.bold: true
                    color: Theme.tint(fact.tint)
                }
            }
        }
        // The guide's tip, after its "EN" badge in a Hungarian interface (OP.GG gives it in
        // English only); cut to `tipLines` lines with the whole tip as help, when given. Outside
        // champion select it ends in a chevron, and a click opens it whole in a popover.
        RowLayout {
            id: tipRow
            objectName: "matchupTip"
            readonly property string tip: column.matchup?.tip ?? ""
            readonly property string tag: column.matchup?.tipTag ?? ""
            readonly property bool button: !column.inChampSelect
            visible: tip.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 6
            Accessible.role: button ? Accessible.Button : Accessible.StaticText
            Accessible.name: tip
            Accessible.onPressAction: if (button) column.tipPopover = !column.tipPopover
            TipBadge { tag: tipRow.tag; badgeColor: Theme.textTertiary }
            PlainText {
                objectName: "matchupTipText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                maximumLineCount: column.tipLines > 0 ? column.tipLines : 1000
                elide: column.tipLines > 0 ? Text.ElideRight : Text.ElideNone
                readonly property bool cutAllowed: column.tipLines > 0
                text: tipRow.tip
                font: Theme.captionFont
                color: Theme.textSecondary
                HoverHandler { id: tipHover; enabled: column.tipLines > 0 && !tipRow.button }
                HelpTip { shown: tipHover.hovered; text: tipRow.tip }
            }
            PlainText {
                objectName: "matchupTipChevron"
                visible: tipRow.button
                Layout.alignment: Qt.AlignBottom
                text: Icons.glyph("chevron.right")
                font.family: Icons.family
                font.pixelSize: 9
                font.weight: Font.Bold
                color: Theme.textFaint
                Accessible.ignored: true
            }
            HoverHandler { enabled: tipRow.button; cursorShape: Qt.PointingHandCursor }
            TapHandler { enabled: tipRow.button; onTapped: column.tipPopover = !column.tipPopover }
            Popover {
                id: tipPop
                objectName: "matchupTipPopover"
                visible: tipRow.button && column.tipPopover
                x: tipRow.width + 8
                y: (tipRow.height - height) / 2
                onAboutToShow: column.placeBeside(tipPop, tipRow)
                onHeightChanged: if (opened) column.placeBeside(tipPop, tipRow)
                preferredWidth: 320
                padding: 12
                onClosed: column.tipPopover = false
                background: Rectangle { radius: 8; color: Theme.popover }
                contentItem: RowLayout {
                    spacing: 6
                    TipBadge { objectName: "matchupTipPopoverBadge"; tag: tipRow.tag; badgeColor: Theme.textSecondary }
                    PlainText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: tipRow.tip
                        font: Theme.captionFont
                        color: Theme.textSecondary
                    }
                }
            }
        }
        Disclosure {
            visible: (column.matchup?.tipsTitle ?? "").length > 0 && column.tips.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            title: column.matchup?.tipsTitle ?? ""
            lines: column.tips
            open: column.tipsOpen
            popover: column.popovers
            popoverShown: column.tipsPopover
            headerName: "enemyTipsHeader"
            chevronName: "enemyTipsChevron"
            popoverName: "enemyTipsPopover"
            popoverBounds: column.boundsItem
            lineName: "enemyTip"
            onFlipped: column.flipTips()
            onPopoverClosed: column.tipsPopover = false
        }
        // The enemy's bot-lane partner: his icon and who he is, his tips folding under the row
        // or, with `popovers`, opening beside it.
        RowLayout {
            id: botRow
            objectName: "botOpponentRow"
            readonly property bool hasTips: column.botTips.length > 0
            visible: column.bot !== null
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            spacing: 8
            Accessible.role: hasTips ? Accessible.Button : Accessible.StaticText
            Accessible.name: column.bot?.title ?? ""
            Accessible.description: hasTips ? (column.bot?.tipsTitle ?? "") : ""
            Accessible.onPressAction: if (hasTips) column.flipBotTips()
            Icon {
                size: 24
                round: true
                source: column.bot?.champion?.icon ?? ""
            }
            PlainText {
                objectName: "botOpponentTitle"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: column.bot?.title ?? ""
                font: Theme.calloutFont
            }
            PlainText {
                objectName: "botTipsChevron"
                visible: botRow.hasTips
                text: Icons.glyph(column.popovers ? "chevron.right" : "chevron.down")
                font.family: Icons.family
                font.pixelSize: 9
                font.weight: Font.Bold
                color: Theme.textFaint
                rotation: !column.popovers && column.botTipsOpen ? 180 : 0
                Accessible.ignored: true
            }
            HoverHandler { id: botHover; enabled: botRow.hasTips; cursorShape: Qt.PointingHandCursor }
            HelpTip { shown: botHover.hovered; text: column.bot?.tipsTitle ?? "" }
            TapHandler { enabled: botRow.hasTips; onTapped: column.flipBotTips() }
            Popover {
                id: botPop
                objectName: "botTipsPopover"
                visible: column.popovers && column.botTipsPopover
                x: botRow.width + 8
                y: (botRow.height - height) / 2
                onAboutToShow: column.placeBeside(botPop, botRow)
                onHeightChanged: if (opened) column.placeBeside(botPop, botRow)
                preferredWidth: 320
                padding: 12
                onClosed: column.botTipsPopover = false
                background: Rectangle { radius: 8; color: Theme.popover }
                contentItem: ColumnLayout {
                    spacing: 6
                    Repeater {
                        model: column.popovers ? column.botTips : []
                        TipBullet { required property string modelData; Layout.fillWidth: true; line: modelData }
                    }
                }
            }
        }
        Repeater {
            model: !column.popovers && column.botTipsOpen ? column.botTips : []
            TipBullet {
                required property string modelData
                objectName: "botTip"
                Layout.fillWidth: true
                line: modelData
            }
        }
    }
    Card {
        id: hardCard
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "laneHardMatchups"
        transform: RowEntrance { row: hardCard; shown: column.entering && column.hasHard; atMaking: column.enterAtMaking }
        visible: column.hasHard
        Layout.fillWidth: true
        MatchupList { Layout.fillWidth: true; list: column.hard }
        Note { text: column.hard?.note ?? "" }
    }
}
