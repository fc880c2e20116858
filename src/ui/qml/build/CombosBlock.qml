pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The pick's combos (a fold record): at most five, each its key sequence in the monospace face;
// one with a video is a link that asks the shell to open it (it opens only https addresses).
BuildSection {
    id: block
    objectName: "combosBlock"
    property var combos: null
    property var panel: null
    readonly property list<string> rows: combos?.rows.slice(0, 5) ?? []
    readonly property list<bool> videos: combos?.videos ?? []

    visible: rows.length > 0
    title: combos?.title ?? ""

    Repeater {
        model: block.rows
        RowLayout {
            id: combo
            required property string modelData
            required property int index
            readonly property bool video: block.videos[index] === true
            objectName: "combo." + index
            spacing: 8
            Accessible.role: video ? Accessible.Link : Accessible.StaticText
            Accessible.name: modelData
            Accessible.onPressAction: if (combo.video && block.panel) block.panel.run("comboVideo", { row: combo.index })
            PlainText {
                text: combo.modelData
                font.family: Theme.monoFamily
                font.pixelSize: 12
                font.weight: Font.Medium
                Accessible.ignored: true
            }
            PlainText {
                visible: combo.video
                text: Icons.glyph("play.rectangle")
                font.family: Icons.family
                font.pixelSize: 14
                Accessible.ignored: true
            }
            HoverHandler { enabled: combo.video; cursorShape: Qt.PointingHandCursor }
            TapHandler { enabled: combo.video; onTapped: if (block.panel) block.panel.run("comboVideo", { row: combo.index }) }
        }
    }
}
