import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step on a panel too narrow for its columns: the build source switch (ranked
// builds), then the pick's header (icon, name and position, caption), on a narrow panel the
// apply bar, and the runes card beside or above the build column; without a build its loading
// state or the hint.
ColumnLayout {
    id: view
    objectName: "pickBuildView"
    property var page: ({})
    property var panel: null
    readonly property var build: page.build || null
    readonly property bool narrow: panel ? panel.narrow : false
    readonly property bool sideBySide: BuildLayout.buildSideBySide(panel ? panel.width : 0, panel ? panel.railless : false,
                                                                   panel && panel.shell ? panel.shell.step || "" : "")
    readonly property string problem: page.runes && page.runes.edit && page.runes.edit.edited ? page.runes.edit.edited : ""

    spacing: 12

    // The meta and Master+ builds as a two-part switch, with where the shown build comes from.
    RowLayout {
        objectName: "buildSourceLine"
        visible: sources.count > 0
        spacing: 8
        Row {
            Repeater {
                id: sources
                model: view.page.choices || null
                Rectangle {
                    required property var model
                    readonly property bool source: model.key === "meta" || model.key === "pro"
                    objectName: "source." + model.key
                    visible: source
                    width: source ? label.implicitWidth + 20 : 0
                    height: 26
                    radius: 6
                    color: model.on ? Theme.raised : "transparent"
                    border.width: 1
                    border.color: Theme.line
                    Accessible.role: Accessible.Button
                    Accessible.name: model.title
                    Accessible.selected: model.on
                    Accessible.onPressAction: if (view.panel) view.panel.run("choose", { choice: model.key })
                    PlainText {
                        id: label
                        anchors.centerIn: parent
                        text: parent.model.title
                        font: Theme.captionFont
                        color: parent.model.on ? Theme.text : Theme.textSecondary
                    }
                    TapHandler { onTapped: if (view.panel) view.panel.run("choose", { choice: parent.model.key }) }
                }
            }
        }
        PlainText {
            visible: text.length > 0
            text: view.page.source || ""
            font: Theme.captionFont
            color: Theme.textTertiary
        }
    }
    RowLayout {
        objectName: "pickBuildHeader"
        visible: !!view.build
        spacing: 10
        Icon { size: 40; source: view.build && view.build.icon ? view.build.icon : "" }
        ColumnLayout {
            spacing: 1
            RowLayout {
                spacing: 6
                PlainText {
                    text: view.build ? view.build.champion : ""
                    font.family: Theme.family
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
            }
            PlainText {
                visible: text.length > 0
                text: view.build && view.build.caption ? view.build.caption.join(" · ") : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
    }
    ApplyBar {
        visible: !!view.build && view.narrow && !!view.page.apply
        Layout.fillWidth: true
        full: false
        apply: view.page.apply || null
        panel: view.panel
        problem: view.problem
    }
    GridLayout {
        objectName: "buildCardPair"
        visible: !!view.build
        Layout.fillWidth: true
        columns: view.sideBySide ? 2 : 1
        columnSpacing: 12
        rowSpacing: 12
        CompactRunesCard {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: !view.sideBySide
            Layout.preferredWidth: view.sideBySide ? 300 : -1
            build: view.build || ({})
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
        visible: !view.build && !!view.page.pending
        Layout.fillWidth: true
        pending: view.build ? null : view.page.pending || null
        panel: view.panel
    }
    PlainText {
        objectName: "pickBuildHint"
        visible: !view.build && !view.page.pending && text.length > 0
        Layout.fillWidth: true
        text: view.page.hint || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
