pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The pick's build in the draft (a draft record, or a lobby record with its plan's build): the
// header with the champion, its caption and the link to the full build step; a warning while
// the build shown is not a fresh one; then the labelled rows (runes, summoner spells, skill
// order, items) between dividers, full or compact by the room level, coming in one after another,
// and the apply bar; or, without a build, the failure with Retry, the loading skeleton, or what
// the build waits for.
ColumnLayout {
    id: area
    objectName: "draftBuildArea"
    property var draft: ({})
    // 0 for the tallest panel to 3 for the shortest.
    property int level: 0
    // Other cards follow the area in its column: the bar keeps its height and shows the
    // rune-page limit in its place.
    property bool stacked: false
    property bool locked: false
    property var panel: null
    readonly property var build: draft.build ?? null
    // The panel that keeps the expanded entry (the draft step's panel, or the panel itself).
    readonly property var expander: panel && panel.expanded !== undefined ? panel : panel?.panel ?? null
    readonly property bool hasBuild: build !== null
    // The apply bar stands at the foot of the room the area is given (else the rows keep to the top).
    readonly property bool barAtFoot: !stacked && hasBuild && apply !== null
    // The header's champion: the pick's alone; without a pick only the link shows.
    readonly property var head: draft.head ?? null
    readonly property var apply: draft.apply ?? null
    readonly property var pending: draft.pending ?? null
    readonly property bool failed: !hasBuild && pending !== null && pending.tint === "alert"
    readonly property bool loading: !hasBuild && !failed && !!draft.loading
    readonly property string standIn: build?.standIn ?? ""
    readonly property bool skillShown: hasBuild && (build.skillMax?.length ?? 0) > 0
    readonly property bool itemsShown: hasBuild && ((build.starter?.count ?? 0) > 0 || (build.core?.count ?? 0) > 0 || !!build.boots)
    // The skeleton's rows (runes, spells, skill order, items) by the room level.
    readonly property list<real> skeletonHeights: [level === 0 ? 200 : 110, 66, level === 3 ? 80 : 180, level <= 1 ? 250 : 130]

    spacing: 12

    // The champion, its caption and the link, placed by hand: a layout inside the area's
    // layout would keep a stale arrangement after a resize made while the area was laid out.
    Item {
        id: header
        objectName: "buildAreaHeader"
        readonly property bool headed: area.head !== null
        readonly property real titlesX: headed ? headIcon.width + 10 : 0
        Layout.fillWidth: true
        implicitWidth: (headed ? titlesX + Math.max(champion.implicitWidth, caption.implicitWidth) + 10 : 0)
                       + fullBuild.implicitWidth
        implicitHeight: Math.max(headed ? Math.max(headIcon.height, titles.implicitHeight) : 0, fullBuild.implicitHeight)
        Icon {
            id: headIcon
            visible: header.headed
            size: 48
            square: true
            source: area.head?.icon ?? ""
        }
        Column {
            id: titles
            visible: header.headed
            x: header.titlesX
            width: Math.max(0, fullBuild.x - 10 - x)
            spacing: 2
            PlainText {
                id: champion
                objectName: "buildChampion"
                width: titles.width
                text: area.head?.champion ?? ""
                font.family: Theme.family
                font.pixelSize: 20
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            // The caption's parts; "locked in" green while the pick is locked.
            Flow {
                id: caption
                objectName: "buildCaption"
                readonly property var parts: area.head?.caption ?? []
                readonly property string lockedText: Texts.label("build.locked")
                visible: parts.length > 0
                width: titles.width
                Accessible.role: Accessible.StaticText
                Accessible.name: parts.join(" · ")
                Repeater {
                    model: caption.parts
                    PlainText {
                        id: part
                        required property string modelData
                        required property int index
                        objectName: "captionPart"
                        // From the unwrapped text's advance: a wrapping text's own implicit
                        // width follows its width, a loop on a resize.
                        width: Math.min(Math.ceil(partWidth.advanceWidth), caption.width)
                        text: (index > 0 ? " · " : "") + modelData
                        wrapMode: Text.Wrap
                        font: Theme.captionFont
                        color: area.locked && modelData === caption.lockedText ? Theme.green : Theme.textSecondary
                        Accessible.ignored: true
                        TextMetrics { id: partWidth; font: part.font; text: part.text }
                    }
                }
            }
        }
        SecondaryButton {
            id: fullBuild
            objectName: "fullBuild"
            x: header.width - width
            width: implicitWidth
            text: Texts.label("build.full")
            Accessible.name: text.replace(/ \u203a/g, "")
            onClicked: if (area.panel) area.panel.run("step", { step: "build" })
        }
    }
    WarningRow {
        visible: area.standIn.length > 0
        Layout.fillWidth: true
        text: area.standIn
        panel: area.panel
    }

    // The build's rows.
    ColumnLayout {
        id: runesRow
        objectName: "buildAreaRunes"
        visible: area.hasBuild
        transform: RowEntrance { row: runesRow; index: 0; shown: area.hasBuild }
        Layout.fillWidth: true
        spacing: 6
        SectionLabel { title: Texts.label("build.runes"); color: Theme.lavender }
        RuneRows {
            Layout.fillWidth: true
            build: area.build
            compact: area.level > 0
            panel: area.expander
        }
    }
    Divider { visible: area.hasBuild }
    ColumnLayout {
        id: spellsRow
        objectName: "buildAreaSpells"
        visible: area.hasBuild
        transform: RowEntrance { row: spellsRow; index: 1; shown: area.hasBuild }
        Layout.fillWidth: true
        spacing: 6
        SectionLabel { title: Texts.label("build.spells"); color: Theme.textSecondary }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: area.build?.spells ?? null
                SpellEntry { Layout.alignment: Qt.AlignTop; Layout.fillWidth: false; fitted: true; panel: area.expander }
            }
            Item { Layout.fillWidth: true }
        }
    }
    Divider { visible: area.skillShown }
    ColumnLayout {
        id: skillsRow
        objectName: "buildAreaSkills"
        visible: area.skillShown
        transform: RowEntrance { row: skillsRow; index: 2; shown: area.skillShown }
        Layout.fillWidth: true
        spacing: 6
        SectionLabel { title: Texts.label("build.skillOrder"); color: Theme.textSecondary }
        SkillOrderRows {
            Layout.fillWidth: true
            build: area.build
            grid: area.level <= 2
            room: area.width
            abilities: area.draft.abilities ?? ({})
        }
    }
    Divider { visible: area.itemsShown }
    ColumnLayout {
        id: itemsRow
        objectName: "buildAreaItems"
        visible: area.itemsShown
        transform: RowEntrance { row: itemsRow; index: 3; shown: area.itemsShown }
        Layout.fillWidth: true
        spacing: 6
        SectionLabel { title: Texts.label("build.items"); color: Theme.textSecondary }
        BuildItemsList {
            Layout.fillWidth: true
            build: area.build
            compact: area.level >= 2
            panel: area.expander
        }
    }
    // The apply bar (there is an apply record only in champion select): at the bottom of the
    // room left, or right under the rows where other cards follow.
    ColumnLayout {
        objectName: "buildAreaApply"
        visible: area.hasBuild && area.apply !== null
        Layout.fillWidth: true
        Layout.fillHeight: !area.stacked
        spacing: 12
        Item { visible: !area.stacked; Layout.fillHeight: true }
        ApplyBar {
            id: applyBar
            Layout.fillWidth: true
            apply: area.apply
            panel: area.panel
            limitRows: area.stacked
        }
    }

    // Without a build: the failure, the loading skeleton, or the empty state.
    BuildLoadingState {
        visible: area.failed
        Layout.fillWidth: true
        pending: area.failed ? area.pending : null
        panel: area.panel
    }
    PlainText {
        objectName: "buildLoadingText"
        visible: area.loading
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: area.pending?.text ?? ""
        font: Theme.calloutFont
        color: Theme.textSecondary
    }
    // A positioner, not the layout, holds the skeleton's rows: they go as the load ends, and
    // the layout could still reach for a row already gone.
    Column {
        id: skeleton
        visible: area.loading
        Layout.fillWidth: true
        spacing: area.spacing
        Repeater {
            model: area.loading ? area.skeletonHeights : []
            Skeleton {
                required property real modelData
                objectName: "buildSkeleton"
                width: skeleton.width
                implicitHeight: modelData
                radius: 16
            }
        }
    }
    PlainText {
        objectName: "buildPending"
        visible: !area.hasBuild && !area.failed && !area.loading && text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: area.pending?.text ?? ""
        font: Theme.calloutFont
        color: Theme.textSecondary
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.track
    }
}
