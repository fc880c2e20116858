pragma ComponentBehavior: Bound
// The scouting line under a player's name: the rank text, the premade chip and the tag chips.
// The fixed form stacks the rank over the chips; the compact form takes the first of its
// candidates that fits the width: two tags, one tag, the two-line season form (when both
// season texts are given), then the rank alone, cut short if need be.
import QtQuick
import QtQuick.Layouts
import Tovlin

Item {
    id: root
    // The rank text; empty while it is unknown.
    property string rank
    // Whether the player's card is still loading (an unknown rank then reads "…").
    property bool loading: false
    property string unrankedText: "Unranked"
    // [{text, good, spoken}]
    property var tags: []
    // {group, label} or null
    property var premade: null
    property bool mirrored: false
    property bool compact: false
    // The season form's short rank and games texts; empty leaves that candidate out.
    property string seasonRank
    property string seasonGames

    readonly property string rankText: root.rank.length > 0 ? root.rank : (root.loading ? "…" : root.unrankedText)
    readonly property bool hasPremade: (root.premade ?? null) !== null
    readonly property int premadeGroup: root.premade?.group ?? 0
    readonly property string premadeLabel: root.premade?.label ?? ""
    readonly property bool hasSeason: root.seasonRank.length > 0 && root.seasonGames.length > 0
    // The compact candidate shown: 0 two tags, 1 one tag, 2 season, 3 rank alone.
    readonly property int candidate: {
        if (!root.compact) return -1
        if (twoTags.implicitWidth <= root.width) return 0
        if (oneTag.implicitWidth <= root.width) return 1
        if (root.hasSeason) return 2
        return 3
    }

    implicitWidth: root.compact ? twoTags.implicitWidth : fixed.implicitWidth
    implicitHeight: root.compact ? (root.candidate === 2 ? season.implicitHeight : twoTags.implicitHeight) : fixed.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const parts = [root.rankText]
        if (root.hasPremade) parts.push(root.premadeLabel)
        for (const tag of root.tags) parts.push(tag.spoken)
        return parts.join(", ")
    }

    // The rank text on one line.
    component RankText: PlainText { font: Theme.captionFont; color: Theme.textSecondary; maximumLineCount: 1 }
    // A chip for each tag record of `model`.
    component TagChips: Repeater {
        TagChip {
            id: chip
            required property var modelData
            text: chip.modelData.text
            good: chip.modelData.good
            spoken: chip.modelData.spoken
        }
    }

    ColumnLayout {
        id: fixed
        visible: !root.compact
        anchors.left: root.mirrored ? undefined : parent.left
        anchors.right: root.mirrored ? parent.right : undefined
        spacing: 2
        RankText { text: root.rankText; Layout.alignment: root.mirrored ? Qt.AlignRight : Qt.AlignLeft }
        Row {
            visible: root.hasPremade || root.tags.length > 0
            Layout.alignment: root.mirrored ? Qt.AlignRight : Qt.AlignLeft
            spacing: 4
            PremadeChip { visible: root.hasPremade; group: root.premadeGroup; label: root.premadeLabel }
            TagChips { model: root.tags }
        }
    }

    Row {
        id: twoTags
        visible: root.candidate === 0
        spacing: 4
        RankText { text: root.rankText }
        PremadeChip { visible: root.hasPremade; group: root.premadeGroup; label: root.premadeLabel }
        TagChips { model: root.tags.slice(0, 2) }
    }
    Row {
        id: oneTag
        visible: root.candidate === 1
        spacing: 4
        RankText { text: root.rankText }
        PremadeChip { visible: root.hasPremade; group: root.premadeGroup; label: root.premadeLabel }
        TagChips { model: root.tags.slice(0, 1) }
    }
    Column {
        id: season
        visible: root.candidate === 2
        spacing: 1
        PlainText { text: root.seasonRank; font: Theme.captionFont; color: Theme.textSecondary }
        Row {
            spacing: 4
            PlainText { text: root.seasonGames; font: Theme.captionFont; color: Theme.textSecondary }
            PremadeChip { visible: root.hasPremade; group: root.premadeGroup; label: root.premadeLabel }
        }
    }
    RowLayout {
        visible: root.candidate === 3
        width: root.width
        spacing: 4
        RankText { id: cutRank; text: root.rankText; elide: Text.ElideRight; Layout.fillWidth: true; Layout.maximumWidth: cutRank.implicitWidth }
        PremadeChip { visible: root.hasPremade; group: root.premadeGroup; label: root.premadeLabel }
    }
}
