import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The settings form: the sections of the group the top bar chose, each a titled card of
// rows; the about section under the general group and the stored data with its erase under
// the data group; what this mode does not offer is listed at the end of its group. Every
// change goes through the host's commands.
Flickable {
    id: page
    objectName: "settingsPage"
    property var host: null
    property var settings: ({})
    readonly property string group: page.host.settingsGroup ? page.host.settingsGroup.group : "general"

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // A folder choice asks the model first, then the desktop's folder dialog, opened where the
    // request starts, answers it.
    function send(name, fields) {
        const refusal = page.host ? page.host.command(name, fields) : ""
        if (refusal === "" && name === "chooseFolder")
            page.host.answerFolder(fields.value, FolderChooser.choose(page.settings.title || "", page.host.folderStart()))
        return refusal
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: Math.min(page.width - 48, 760)
        spacing: 16

        PlainText {
            objectName: "settingsTitle"
            text: page.settings.title || ""
            font: Theme.titleFont
        }

        Repeater {
            model: page.settings.sections || null
            SettingsSection {
                required property var model
                visible: model.group === page.group
                title: model.title || ""
                rows: model.rows
                onCommand: (name, fields) => page.send(name, fields)
                Layout.fillWidth: true
            }
        }

        EraseSection {
            visible: page.group === "data" && !!page.settings.erase
            erase: page.settings.erase || ({})
            onEraseAll: page.send("eraseAll", {})
            Layout.fillWidth: true
        }

        Card {
            titleStyle: "headline"
            spacing: 12
            implicitWidth: 0
            objectName: "aboutSection"
            visible: page.group === "general"
            title: page.settings.aboutTitle || ""
            Layout.fillWidth: true
            PlainText {
                text: "Tovlin"
                font.family: Theme.family
                font.pixelSize: 20
                font.weight: Font.ExtraBold
            }
            PlainText {
                objectName: "aboutLine"
                text: (page.settings.about || "") + "\n" + (page.settings.disclaimer || "")
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            PlainText {
                objectName: "noticesLink"
                visible: !!page.settings.notices
                text: page.settings.notices || ""
                font: Theme.captionFont
                color: Theme.lavender
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: page.send("notices", {})
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: page.send("notices", {}) }
            }
        }

        Card {
            titleStyle: "headline"
            spacing: 12
            implicitWidth: 0
            id: later
            objectName: "laterSection"
            readonly property var lines: page.settings.later ? page.settings.later.rows : null
            visible: {
                const l = lines
                if (!l) return false
                for (let i = 0; i < l.count; ++i)
                    if (l.get(i).group === page.group) return true
                return false
            }
            title: page.settings.later ? page.settings.later.title : ""
            Layout.fillWidth: true
            Repeater {
                model: later.lines
                PlainText {
                    required property var model
                    visible: model.group === page.group
                    text: "· " + model.title
                    color: Theme.textSecondary
                }
            }
        }
    }
}
