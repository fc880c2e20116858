import QtQuick
import QtQuick.Layouts
import Tovlin

// One team of the draft (a team record) on a card: the title with the bans (beside it, or in
// a row of their own in the medium width class), the damage split and the tags, the scaling
// block, for our team the scaling tip and the check and hint lines, one card per seat (a
// teammate's with its swap menu), and for our team the lobby scout when asked for.
Item {
    id: column
    property var team: ({})
    property bool ours: true
    property bool scout: false
    property int widthClass: 1
    // The tip stays out on very wide panels outside the ban phase: the scaling card holds it.
    property bool tipShown: true
    property var swaps: null
    property var panel: null
    readonly property int banCount: team.bans ? team.bans.count : 0
    readonly property real banSize: widthClass === 1 ? 32 : widthClass === 2 ? 22 : 18
    readonly property string bansText: Texts.label("draft.bans")
    readonly property var damage: team.damage || null

    objectName: ours ? "ourTeam" : "theirTeam"
    implicitHeight: stack.implicitHeight + 24

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: stack
        x: 12
        y: 12
        width: column.width - 24
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            SectionLabel {
                title: column.team.title || ""
                color: column.ours ? Theme.lavender : Theme.textSecondary
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            Loader {
                active: column.widthClass !== 1
                visible: active
                sourceComponent: banRow
            }
            PlainText {
                objectName: "bansLabel"
                visible: column.widthClass === 1
                text: column.banCount > 0 ? column.bansText : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        Loader {
            active: column.widthClass === 1 && column.banCount > 0
            visible: active
            sourceComponent: banRow
        }

        // The damage split: the label with its based-on note, a pill per champion, the counts.
        ColumnLayout {
            objectName: "damageSplit"
            visible: !!column.damage
            spacing: 3
            Layout.fillWidth: true
            PlainText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: column.damage ? column.damage.label + (column.damage.based ? "  " + column.damage.based : "") : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            RowLayout {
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
                    text: column.damage ? column.damage.split : ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
            HoverHandler { id: damageHover }
            HelpTip { shown: damageHover.hovered; text: column.damage ? column.damage.help : "" }
        }
        // The facts: our check and hint lines or the profile note; tags follow.
        Repeater {
            model: column.team.facts || null
            RowLayout {
                required property var model
                objectName: "teamFact"
                Layout.fillWidth: true
                spacing: 6
                readonly property bool good: column.ours && model.tint === "signal"
                readonly property bool bad: column.ours && model.tint === "alert"
                PlainText {
                    visible: parent.good || parent.bad
                    Layout.alignment: Qt.AlignTop
                    text: Icons.glyph(parent.good ? "checkmark" : "exclamationmark.triangle.fill")
                    font.family: Icons.family
                    font.pixelSize: 11
                    color: parent.good ? Theme.green : Theme.red
                }
                PlainText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    maximumLineCount: column.widthClass === 2 ? 2 : 1
                    elide: Text.ElideRight
                    text: model.text
                    font: Theme.captionFont
                    color: column.ours ? Theme.tint(model.tint) : Theme.textSecondary
                }
            }
        }
        ScalingBlock {
            visible: !!column.team.scaling
            Layout.fillWidth: true
            scaling: column.team.scaling || ({})
            ours: column.ours
        }
        PlainText {
            objectName: "scalingTipLine"
            visible: column.ours && column.tipShown && text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: column.team.tip || ""
            font: Theme.captionFont
        }
        Repeater {
            model: column.team.slots || null
            RowLayout {
                required property var model
                Layout.fillWidth: true
                spacing: 4
                SlotCard {
                    Layout.fillWidth: true
                    slot: model
                    ours: column.ours
                    wide: column.widthClass === 2
                }
                SwapMenu {
                    visible: column.ours && !model.mine && count > 0
                    offers: column.ours && !model.mine ? model.offers : null
                    help: column.swaps ? column.swaps.menu : ""
                    seat: model.icon ? model.name : ""
                    busy: !!column.swaps && column.swaps.busy
                    panel: column.panel
                }
            }
        }
        ColumnLayout {
            visible: column.ours && column.scout && !!column.team.scout
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 6
            PlainText {
                text: column.team.scout ? column.team.scout.title.toUpperCase() : ""
                font.family: Theme.family
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 0.6
                color: Theme.textSecondary
            }
            PlainText {
                objectName: "scoutSummary"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: column.team.scout ? column.team.scout.line : ""
                font: Theme.bodyFont
            }
            PlainText {
                objectName: "scoutGroups"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: column.team.scout ? column.team.scout.help : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
    }

    Component {
        id: banRow
        Row {
            objectName: column.ours ? "ourBans" : "theirBans"
            spacing: column.widthClass === 1 ? 4 : 3
            Accessible.role: Accessible.List
            Accessible.name: column.bansText
            Repeater {
                model: column.team.bans || null
                Icon {
                    required property var model
                    size: column.banSize
                    source: model.icon || ""
                    grey: true
                    opacity: 0.75
                    Accessible.role: Accessible.StaticText
                    Accessible.name: model.name
                    HoverHandler { id: banHover }
                    HelpTip { shown: banHover.hovered; text: model.name }
                }
            }
        }
    }
}
