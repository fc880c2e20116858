pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One team of the draft (a team record) on a card: the title with the bans (beside it, or in
// a row of their own in the medium width class), the damage split and the tags, the scaling
// block, for our team the scaling tip and the check and hint lines, one card per seat (a
// teammate's with its swap menu), and for our team the lobby scout when asked for.
Card {
    id: column
    property var team: ({})
    property bool ours: true
    property bool scout: false
    property int widthClass: 1
    // The tip stays out on very wide panels outside the ban phase: the scaling card holds it.
    property bool tipShown: true
    property var swaps: null
    property var panel: null
    readonly property int banCount: team.bans?.count ?? 0
    readonly property real banSize: widthClass === 1 ? 32 : widthClass === 2 ? 22 : 18
    readonly property string bansText: Texts.label("draft.bans")
    readonly property var damage: team.damage
    readonly property var teamScout: team.scout
    readonly property real innerWidth: Math.max(0, width - 2 * padding)

    objectName: ours ? "ourTeam" : "theirTeam"
    padding: 12
    spacing: 6

    // Placed by hand, the title at the leading edge and the bans (or their label) at the
    // trailing one: the bans arrive after the title is laid out and never land on it.
    Item {
        id: titleRow
        objectName: "teamTitleRow"
        Layout.fillWidth: true
        // Each block's hint follows the card's width: the card's layout is laid out again when
        // the width class changes while the page is arranged, not left at the earlier width.
        Layout.maximumWidth: column.innerWidth
        readonly property real trailingWidth: Math.max(besideBans.visible ? besideBans.implicitWidth : 0,
                                                       column.widthClass === 1 ? bansLabel.implicitWidth : 0)
        readonly property real trailingHeight: Math.max(besideBans.visible ? besideBans.implicitHeight : 0,
                                                        column.widthClass === 1 ? bansLabel.implicitHeight : 0)
        // One row: the title at its fixed size, a gap of at least 4 and the trailing item (the
        // "Bans" text or the ban row). The title keeps its one line and the trailing item gives
        // way, under the title where the line has no room for it (the title wraps only where it
        // alone is too long for the row).
        readonly property bool stacked: trailingWidth > 0 && titleMeasure.implicitWidth + 4 + trailingWidth > width
        implicitWidth: titleMeasure.implicitWidth + (trailingWidth > 0 ? 4 + trailingWidth : 0)
        // The title's one-line width, apart from its wrapped layout.
        SectionLabel { id: titleMeasure; visible: false; title: column.team.title ?? "" }
        implicitHeight: stacked ? titleLabel.height + 4 + trailingHeight : Math.max(titleLabel.height, trailingHeight)
        SectionLabel {
            id: titleLabel
            objectName: "teamTitle"
            y: titleRow.stacked ? 0 : Math.max(0, (titleRow.height - height) / 2)
            width: Math.min(titleMeasure.implicitWidth, titleRow.width)
            wrapMode: Text.Wrap
            title: column.team.title ?? ""
            color: column.ours ? Theme.lavender : Theme.textSecondary
        }
        // The bans beside the title, made only in the other width classes. The loader stays
        // while its bans come and go, so a width class changing in a layout pass leaves the
        // card's items in place.
        BoundLoader {
            id: besideBans
            objectName: "besideBans"
            anchors.right: parent.right
            y: titleRow.stacked ? titleLabel.height + 4 : (titleRow.height - height) / 2
            width: implicitWidth
            height: implicitHeight
            active: column.widthClass !== 1
            visible: active
            sourceComponent: banRow
        }
        PlainText {
            id: bansLabel
            objectName: "bansLabel"
            anchors.right: parent.right
            y: titleRow.stacked ? titleLabel.height + 4 : (titleRow.height - height) / 2
            visible: column.widthClass === 1
            text: column.banCount > 0 ? column.bansText : ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
    // The bans in a row of their own.
    BoundLoader {
        objectName: "ownLineBans"
        active: column.widthClass === 1 && column.banCount > 0
        visible: active
        sourceComponent: banRow
    }

    // The damage split: the label with its based-on note, a pill per champion, the counts.
    BoundLoader {
        active: !!column.damage
        visible: active
        Layout.fillWidth: true
        Layout.maximumWidth: column.innerWidth
        sourceComponent: ColumnLayout {
            objectName: "damageSplit"
            spacing: 3
            // The label in bold, its based-on note after it in the secondary colour: one text.
            EmphasisText {
                objectName: "damageLabel"
                Layout.fillWidth: true
                font: Theme.subheadlineFont
                strong: column.damage?.label ?? ""
                strongColor: Theme.text
                gap: true
                after: column.damage?.based ?? ""
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Row {
                    spacing: 2
                    Accessible.ignored: true
                    Repeater {
                        model: column.damage ? column.damage.magic + column.damage.mixed + column.damage.physical : 0
                        Rectangle {
                            required property int index
                            objectName: "damagePill"
                            width: 14
                            height: 6
                            radius: 2
                            readonly property string role: DraftLayout.damagePill(index, column.damage.magic, column.damage.mixed)
                            color: role === "lavender" ? Theme.lavender
                                 : role === "lavenderHalf" ? Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
                                 : Theme.text
                        }
                    }
                }
                PlainText {
                    objectName: "damageCounts"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: column.damage?.split ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
            HoverHandler { id: damageHover }
            HelpTip { shown: damageHover.hovered; text: column.damage?.help ?? "" }
        }
    }
    // The profile's damage label in bold, its based-on note after it in the secondary colour:
    // one text.
    EmphasisText {
        objectName: "profileNote"
        visible: !!column.team.note
        Layout.fillWidth: true
        Layout.maximumWidth: column.innerWidth
        font: Theme.subheadlineFont
        strong: column.team.note?.label ?? ""
        strongColor: Theme.text
        gap: true
        after: column.team.note?.based ?? ""
    }
    // The make-up: the tags, or the profile's frontline line.
    Repeater {
        model: column.team.facts
        FactRow {
            shownHere: column.team.signals || mark === null || mark === undefined
            tag: !!column.team.signals
            lines: column.widthClass === 2 ? 2 : 1
        }
    }
    ScalingBlock {
        visible: !!column.team.scaling
        Layout.fillWidth: true
        Layout.maximumWidth: column.innerWidth
        scaling: column.team.scaling
        ours: column.ours
    }
    PlainText {
        objectName: "scalingTipLine"
        visible: column.ours && column.tipShown && text.length > 0
        Layout.fillWidth: true
        Layout.maximumWidth: column.innerWidth
        wrapMode: Text.Wrap
        text: column.team.tip || ""
        font: Theme.subheadlineFont
        color: Theme.text
    }
    // Our check and hint lines, without the team's signals.
    Repeater {
        model: column.team.facts
        FactRow { shownHere: !column.team.signals && mark !== null && mark !== undefined }
    }
    Repeater {
        model: column.team.slots
        RowLayout {
            id: seatRow
            required property var model
            Layout.fillWidth: true
            Layout.maximumWidth: column.innerWidth
            spacing: 4
            SlotCard {
                Layout.fillWidth: true
                slot: seatRow.model
                ours: column.ours
                wide: column.widthClass === 2
            }
            // Made only for a teammate's seat that offers a swap.
            BoundLoader {
                readonly property KeyedListModel offers: column.ours && !seatRow.model.mine ? seatRow.model.offers ?? null : null
                active: !!offers && offers.count > 0
                visible: active
                sourceComponent: SwapMenu {
                    offers: column.ours && !seatRow.model.mine ? seatRow.model.offers : null
                    help: column.swaps?.menu ?? ""
                    seat: seatRow.model.icon ? seatRow.model.name : ""
                    busy: column.swaps?.busy ?? false
                    panel: column.panel
                }
            }
        }
    }
    // The lobby scout: its title in small capitals, the team's average rank and who played
    // together, each under its label.
    BoundLoader {
        active: column.ours && column.scout && !!column.teamScout
        visible: active
        Layout.fillWidth: true
        Layout.maximumWidth: column.innerWidth
        Layout.topMargin: 6
        sourceComponent: Card {
            objectName: "teamScout"
            plain: true
            titleGap: 6
            spacing: 6
            capsExpanded: true
            title: column.teamScout?.title ?? ""
            ScoutFact {
                objectName: "scoutAverage"
                visible: !!column.teamScout?.average
                Layout.fillWidth: true
                label: column.teamScout?.averageLabel ?? ""
                value: column.teamScout?.average ?? ""
            }
            ScoutFact {
                objectName: "scoutTogether"
                Layout.fillWidth: true
                label: column.teamScout?.togetherLabel ?? ""
                value: column.teamScout?.together ?? ""
            }
        }
    }

    // A tag, a check or a hint line: the mark (good or bad) before the text. Tags are cut to
    // one line (two in the wide class), their help text holding them whole.
    component FactRow: RowLayout {
        id: fact
        required property string text
        required property string tint
        // Set for our team's tags, checks and hints: true good, false bad.
        required property var mark
        property bool shownHere: true
        readonly property bool good: fact.mark === true
        readonly property bool bad: fact.mark === false
        property bool tag: false
        property int lines: 1
        // The profile note's frontline line: no signals, no mark.
        readonly property bool profileLine: !tag && !good && !bad
        objectName: "teamFact"
        visible: shownHere
        Layout.fillWidth: true
        Layout.maximumWidth: column.innerWidth
        spacing: 6
        // On a tag's first text baseline; centred on a check's or a hint's text, however many lines
        // it wraps to.
        PlainText {
            objectName: "teamFactMark"
            visible: fact.good || fact.bad
            Layout.alignment: fact.tag ? Qt.AlignTop : Qt.AlignVCenter
            // On a tag, the mark's baseline moved onto the text's first one.
            Layout.topMargin: fact.tag ? Math.max(0, factText.baselineOffset - baselineOffset) : 0
            text: Icons.glyph(fact.good ? "checkmark" : "exclamationmark.triangle.fill")
            font.family: Icons.family
            font.pixelSize: Theme.captionFont.pixelSize
            color: fact.good ? Theme.green : Theme.red
            // The symbol face's line is taller than the text's: the row keeps the text's height.
            Layout.maximumHeight: factText.implicitHeight
        }
        PlainText {
            id: factText
            Layout.fillWidth: true
            Layout.alignment: fact.tag ? Qt.AlignTop : Qt.AlignVCenter
            wrapMode: Text.Wrap
            objectName: "teamFactText"
            maximumLineCount: fact.tag ? fact.lines : 1000
            elide: fact.tag ? Text.ElideRight : Text.ElideNone
            readonly property bool cutAllowed: fact.tag
            text: fact.text
            // The profile's frontline line is an explanatory line; tags, checks and hints are callout.
            font: fact.profileLine ? Theme.subheadlineFont : Theme.calloutFont
            color: Theme.tint(fact.tint)
        }
        HoverHandler { id: factHover; enabled: fact.tag }
        HelpTip { shown: factHover.hovered; text: fact.text }
    }

    Component {
        id: banRow
        Row {
            objectName: column.ours ? "ourBans" : "theirBans"
            spacing: column.widthClass === 1 ? 4 : 3
            Accessible.role: Accessible.List
            Accessible.name: column.bansText
            Repeater {
                model: column.team.bans
                Icon {
                    id: ban
                    required property string name
                    required property var icon
                    size: column.banSize
                    source: icon || ""
                    grey: true
                    opacity: 0.75
                    Accessible.role: Accessible.StaticText
                    Accessible.name: name
                    HoverHandler { id: banHover }
                    HelpTip { shown: banHover.hovered; text: ban.name }
                }
            }
        }
    }
}
