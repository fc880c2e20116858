pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// One seat of a team (a slot record) on a rounded card over the champion's splash art: the
// icon (half transparent while only hovered, a dashed circle without a champion) with the
// seat's pick turn, the name, the caption lines, the compact scouting line, and for a
// teammate the lane verdict chip. The player's own card glows with a lavender border, the
// likely lane opponent's has a red one; an enemy card is drawn mirrored, its texts following
// the mirroring to the icon's side. Takes no click.
Item {
    id: card
    // A list's row: null for a moment while the team lets the card go.
    property var slot: ({})
    property bool ours: true
    property bool wide: false
    readonly property bool hasIcon: !!slot?.icon
    readonly property var size: DraftLayout.slotSize(ours, hasIcon, wide, slot?.picking ?? false)
    readonly property bool compact: size.compact
    readonly property real iconSize: size.icon
    readonly property bool hasPlace: (slot?.place ?? null) !== null
    readonly property string art: (slot?.splash.length ?? 0) > 0 ? slot.splash[0] : ""
    readonly property var verdict: ours ? slot?.verdict ?? null : null
    readonly property var premade: slot?.premade ?? null
    readonly property bool hasPremade: premade !== null
    // The seat's tag rows as plain records, for the player line; read again when a row changes
    // in place (a new language).
    property int tagEdits: 0
    readonly property var tagList: {
        if (card.tagEdits < 0) return []
        const tags = slot?.tags ?? null
        const list = []
        for (let i = 0; tags && i < tags.count; ++i) {
            const tag = tags.get(i)
            list.push({ text: tag.text, good: tag.good, spoken: tag.spoken })
        }
        return list
    }
    // Our side in ARAM: the champion's win rate, games and tier.
    readonly property var stats: ours ? slot?.stats ?? null : null

    objectName: "slot." + (slot?.cell ?? "")
    // A compact card is as high as its least height; a full one keeps some air round a tall text column.
    implicitHeight: Math.max(size.minHeight, content.implicitHeight + (compact ? 0 : 10))

    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const parts = [slot?.name ?? ""]
        if (hasPlace && slot?.placeText) parts.push(slot.placeText)
        const captions = slot?.captions ?? null
        for (let i = 0; captions && i < captions.count; ++i) if (captions.get(i).text) parts.push(captions.get(i).text)
        if (ours && !slot?.mine && hasPremade) parts.push(premade.label)
        if (stats) parts.push(stats.rate)
        return parts.join(" \u00b7 ")
    }

    Connections {
        target: card.slot?.tags ?? null
        function onDataChanged() { ++card.tagEdits }
    }
    // The glow of the player's own seat: a soft lavender shadow all round the card.
    BoundLoader {
        active: card.slot?.mine ?? false
        visible: active
        anchors.fill: parent
        sourceComponent: Shadow {
            objectName: "slotGlow"
            color: Theme.glow
            blur: 14
            cornerRadius: 8
        }
    }
    // The ground: the selection colour under the art with its gradient, clipped to the card.
    Rectangle {
        id: ground
        objectName: "slotGround"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(Theme.selected.r, Theme.selected.g, Theme.selected.b, 0.55)
        clip: true
        // The art and its gradient, made only for a seat with a champion and a splash.
        BoundLoader {
            active: card.hasIcon && card.art.length > 0
            visible: active
            anchors.fill: parent
            sourceComponent: Item {
                SlotArt {
                    objectName: "slotArt"
                    anchors.fill: parent
                    url: card.art
                    artOpacity: 0.45
                    radius: 8
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, card.ours ? 0.85 : 0.2) }
                        GradientStop { position: 1; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, card.ours ? 0.2 : 0.85) }
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "slotBorder"
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: card.slot?.mine ? Theme.lavender : card.slot?.opponent ? Theme.red : "transparent"
    }

    RowLayout {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        width: card.width - 16
        spacing: 10
        LayoutMirroring.enabled: !card.ours
        LayoutMirroring.childrenInherit: true

        Item {
            implicitWidth: card.iconSize
            implicitHeight: card.iconSize
            // The icon, or the dashed circle of a seat without a champion: only the one shown is made.
            BoundLoader {
                active: card.hasIcon
                visible: active
                fitsItem: true
                sourceComponent: Icon {
                    size: card.iconSize
                    round: true
                    source: card.slot?.icon || ""
                    opacity: card.slot?.locked ? 1 : 0.5
                }
            }
            BoundLoader {
                active: !card.hasIcon
                visible: active
                anchors.fill: parent
                sourceComponent: Shape {
                    objectName: "emptySeat"
                    ShapePath {
                        strokeColor: Theme.line
                        strokeWidth: 1
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [3, 3]
                        fillColor: "transparent"
                        capStyle: ShapePath.FlatCap
                        PathAngleArc {
                            centerX: card.iconSize / 2
                            centerY: card.iconSize / 2
                            radiusX: card.iconSize / 2 - 0.5
                            radiusY: card.iconSize / 2 - 0.5
                            startAngle: 0
                            sweepAngle: 360
                        }
                    }
                }
            }
            NumberBadge {
                objectName: "pickTurn"
                visible: card.hasPlace
                number: card.slot?.place || 0
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            // The name with the tier chip beside it, then, at the far end, the verdict at its own
            // size; all at the top.
            RowLayout {
                objectName: "slotNameRow"
                Layout.fillWidth: true
                spacing: 4
                PlainText {
                    objectName: "slotName"
                    // Mirrored with the card: at the icon's side on either team.
                    horizontalAlignment: Text.AlignLeft
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    // Rounded up: the layout places whole points, and the name must not be cut when it fits.
                    // Capped only when the tier chip or the verdict follows it.
                    Layout.maximumWidth: card.stats || card.verdict ? Math.ceil(implicitWidth) : -1
                    // A long name (the Hungarian "not picked yet") goes on to a second line in a
                    // narrow column rather than being cut.
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: card.slot?.name || ""
                    font.family: Theme.calloutFont.family
                    font.pixelSize: Theme.calloutFont.pixelSize
                    font.weight: Font.Bold
                    color: card.hasIcon ? Theme.text : Theme.textSecondary
                }
                BoundLoader {
                    Layout.alignment: Qt.AlignTop
                    active: !!card.stats
                    visible: active
                    sourceComponent: TierChip {
                        objectName: "slotTier"
                        tier: card.stats?.tier ?? 0
                        text: card.stats?.tierText ?? ""
                    }
                }
                // With the tier chip and no verdict the rest of the row stays free, the name and chip
                // at the icon's side.
                Item {
                    visible: !!card.stats && !card.verdict
                    Layout.fillWidth: true
                }
                // The teammate's lane verdict against his likely lane opponent, made only when there is one.
                // It takes the rest of the row, its chip at the far end, and never less than its own width.
                BoundLoader {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.minimumWidth: implicitWidth
                    active: !!card.verdict
                    visible: active
                    sourceComponent: ColumnLayout {
                        objectName: "laneVerdict"
                        spacing: 1
                        Rectangle {
                            objectName: "verdictChip"
                            Layout.alignment: Qt.AlignRight
                            implicitWidth: chip.implicitWidth + 12
                            implicitHeight: chip.implicitHeight + 4
                            radius: height / 2
                            readonly property string tone: card.verdict?.tone ?? "muted"
                            color: tone === "negative" ? Theme.redDeep : tone === "positive" ? Theme.greenDeep
                                 : tone === "neutral" ? Theme.raised : "transparent"
                            border.width: tone === "muted" ? 1 : 0
                            border.color: Theme.line
                            Row {
                                id: chip
                                anchors.centerIn: parent
                                spacing: 4
                                Icon {
                                    size: 18
                                    round: true
                                    source: card.verdict?.opponent.icon ?? ""
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                PlainText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: card.verdict?.text ?? ""
                                    font.family: Theme.family
                                    font.pixelSize: Theme.subheadlineFont.pixelSize
                                    font.weight: Font.Bold
                                    color: Theme.tone(card.verdict?.tone ?? "muted")
                                }
                            }
                        }
                        PlainText {
                            Layout.alignment: Qt.AlignRight
                            visible: text.length > 0
                            text: card.verdict?.games ?? ""
                            font: Theme.captionFont
                            color: Theme.textSecondary
                        }
                        HoverHandler { id: verdictHover }
                        HelpTip { shown: verdictHover.hovered; text: card.verdict?.help ?? "" }
                    }
                }
            }
            Repeater {
                model: card.slot?.captions ?? null
                PlainText {
                    required property var model
                    objectName: "slotCaption"
                    horizontalAlignment: Text.AlignLeft
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: model.text
                    font: Theme.subheadlineFont
                    color: Theme.tint(model.tint)
                }
            }
            // The scouting line: rank, premade chip and as many tags as fit on one line; made only
            // once the player is scouted.
            BoundLoader {
                Layout.fillWidth: true
                active: card.slot?.player ? true : false
                visible: active
                sourceComponent: PlayerLine {
                    id: playerLine
                    objectName: "slotPlayer"
                    compact: true
                    rank: card.slot?.player ?? ""
                    tags: card.tagList
                    premade: card.premade
                    // The rank and its games on two lines where one is too narrow for them.
                    readonly property list<string> rankParts: playerLine.rank.split(" · ")
                    seasonRank: rankParts.length > 1 ? rankParts[0] : ""
                    seasonGames: rankParts.length > 1 ? rankParts.slice(1).join(" · ") : ""
                }
            }
        }
        BoundLoader {
            active: !!card.stats
            visible: active
            sourceComponent: ColumnLayout {
                objectName: "slotStats"
                spacing: 2
                PlainText {
                    objectName: "slotRate"
                    Layout.alignment: Qt.AlignRight
                    text: card.stats?.rate ?? ""
                    font: Theme.headlineFont
                    color: Theme.tone(card.stats?.tone ?? "muted")
                }
                PlainText {
                    Layout.alignment: Qt.AlignRight
                    text: card.stats?.games ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
        }
    }
}
