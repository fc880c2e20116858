pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The settings form: the sections of the group the top bar chose, each a titled card of
// rows; the about section under the general group and the stored data with its erase under
// the data group. Every change goes through the host's commands.
Flickable {
    id: page
    objectName: "settingsPage"
    property SnapshotHost host: null
    property var settings: ({})
    // The settings group on show; none without a model.
    readonly property SettingsGroupChoice groupChoice: page.host ? page.host.settingsGroup as SettingsGroupChoice : null
    readonly property string group: page.groupChoice ? page.groupChoice.group : "general"
    readonly property string notices: page.settings.notices ?? ""

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // A folder choice asks the model first, then a folder dialog answers it; the dialog's
    // file is made only then, so the page loads no dialog module before.
    function send(name, fields) {
        const refusal = page.host ? page.host.command(name, fields) : ""
        if (refusal === "" && name === "chooseFolder") {
            const dialog = Qt.createComponent("SettingsFolderDialog.qml")
            dialog.createObject(page, {host: page.host, role: fields.value, title: page.settings.title ?? ""})
        }
        return refusal
    }

    // At most 760 wide with its insets of 8, centred, at the top.
    readonly property real formWidth: Math.min(page.width, 760)

    ColumnLayout {
        id: column
        x: (page.width - page.formWidth) / 2 + 8
        y: 24
        width: page.formWidth - 16
        spacing: 16

        // A section is made only while its group is on show.
        Repeater {
            model: page.settings.sections ?? null
            BoundLoader {
                id: section
                required property var model
                active: section.model.group === page.group
                visible: active
                Layout.fillWidth: true
                sourceComponent: SettingsSection {
                    title: section.model.title ?? ""
                    rows: section.model.rows
                    onCommand: (name, fields) => page.send(name, fields)
                }
            }
        }

        EraseSection {
            visible: page.group === "data" && (page.settings.erase ?? null) !== null
            erase: page.settings.erase ?? ({})
            onEraseAll: page.send("eraseAll", {})
            Layout.fillWidth: true
        }

        Card {
            objectName: "aboutSection"
            titleStyle: "caps"
            capsTracking: 0.8
            capsExpanded: true
            spacing: 12
            implicitWidth: 0
            visible: page.group === "general"
            title: page.settings.aboutTitle ?? ""
            Layout.fillWidth: true
            PlainText {
                objectName: "productName"
                text: "Tovlin"
                font: Theme.brandFont
            }
            PlainText {
                objectName: "aboutLine"
                text: (page.settings.about ?? "") + "\n" + (page.settings.disclaimer ?? "")
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            PlainText {
                objectName: "noticesLink"
                visible: page.notices.length > 0
                text: page.notices
                font: Theme.captionFont
                // A link takes the form's tint.
                color: Theme.green
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: page.send("notices", {})
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: page.send("notices", {}) }
            }
        }
    }
}
