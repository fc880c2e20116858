pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step on a panel too narrow for its columns: the build source switch (ranked
// builds), then the pick's header (icon, name and position, OP.GG's figures), on a narrow panel the
// apply bar, and the runes card beside or above the build column; without a build its loading
// state or the hint.
ColumnLayout {
    id: view
    objectName: "pickBuildView"
    property var page: ({})
    property var panel: null
    readonly property var build: page.build ?? null
    readonly property var apply: page.apply ?? null
    readonly property var pending: page.pending ?? null
    readonly property bool narrow: panel ? panel.narrow : false
    readonly property bool sideBySide: BuildLayout.buildSideBySide(panel?.width ?? 0, panel?.railless ?? false,
                                                                   panel?.shell?.step ?? "")
    readonly property string problem: page.runes?.edit?.edited ?? ""

    spacing: 12

    // The meta and Master+ builds as a two-part switch, with where the shown build comes from.
    RowLayout {
        objectName: "buildSourceLine"
        visible: sources.count > 0
        spacing: 8
        Row {
            Repeater {
                id: sources
                model: view.page.choices ?? null
                Rectangle {
                    id: sourceChip
                    required property string key
                    required property string title
                    required property bool on
                    readonly property bool shown: key === "meta" || key === "pro"
                    // The switch's short segment names, not the build rows' titles.
                    readonly property string segment: Texts.label("build." + key) || title
                    // The switch shows the setting: Pro stays chosen while the meta build stands in.
                    readonly property bool chosen: view.page.sourceFallback ? key === "pro" : on
                    objectName: "source." + key
                    visible: shown
                    width: shown ? label.implicitWidth + 20 : 0
                    height: 26
                    radius: 6
                    color: chosen ? Theme.raised : "transparent"
                    border.width: 1
                    border.color: Theme.line
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    Accessible.selected: chosen
                    Accessible.onPressAction: sourceChip.choose()
                    function choose() {
                        if (view.panel) view.panel.run("choose", { choice: sourceChip.key })
                    }
                    PlainText {
                        id: label
                        anchors.centerIn: sourceChip
                        text: sourceChip.segment
                        font: Theme.captionFont
                        color: sourceChip.chosen ? Theme.text : Theme.textSecondary
                    }
                    TapHandler { onTapped: sourceChip.choose() }
                }
            }
        }
        PlainText {
            objectName: "buildSourceNote"
            visible: text.length > 0
            text: view.page.source ?? ""
            font: Theme.subheadlineFont
            color: view.page.sourceFallback ? Theme.accent : Theme.textTertiary
        }
    }
    RowLayout {
        objectName: "pickBuildHeader"
        visible: view.build !== null
        spacing: 10
        Icon { size: 40; source: view.build?.icon ?? "" }
        ColumnLayout {
            spacing: 1
            RowLayout {
                spacing: 6
                PlainText {
                    text: view.build?.champion ?? ""
                    font.family: Theme.family
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
                PlainText {
                    objectName: "pickBuildPosition"
                    visible: (view.build?.position ?? "").length > 0
                    text: "· " + (view.build?.position ?? "")
                    font.family: Theme.family
                    font.pixelSize: 15
                    color: Theme.textSecondary
                }
            }
            PlainText {
                objectName: "pickBuildFigures"
                visible: text.length > 0
                text: view.build?.statsLine ?? ""
                font: Theme.subheadlineFont
                color: Theme.textSecondary
            }
        }
    }
    ApplyBar {
        visible: view.build !== null && view.narrow && view.apply !== null
        Layout.fillWidth: true
        full: false
        apply: view.apply
        panel: view.panel
        problem: view.problem
    }
    GridLayout {
        objectName: "buildCardPair"
        visible: view.build !== null
        Layout.fillWidth: true
        columns: view.sideBySide ? 2 : 1
        columnSpacing: 12
        rowSpacing: 12
        CompactRunesCard {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: !view.sideBySide
            Layout.preferredWidth: view.sideBySide ? 300 : -1
            build: view.build
            panel: view.panel
        }
        CompactBuildColumn {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            page: view.page
            panel: view.panel
            problem: view.problem
        }
    }
    BuildLoadingState {
        visible: view.build === null && view.pending !== null
        Layout.fillWidth: true
        pending: view.build === null ? view.pending : null
        panel: view.panel
    }
    PlainText {
        objectName: "pickBuildHint"
        visible: view.build === null && view.pending === null && text.length > 0
        Layout.fillWidth: true
        text: view.page.hint ?? ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
