pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The browser's search box: typing narrows the sections, Return opens the first champion, the
// arrow keys step through the listed champions and Escape clears the text.
Rectangle {
    id: header
    property var list: ({})
    property var screen: null
    // The ids the arrow keys move through, in the order shown.
    property var ids: []
    readonly property alias field: field

    implicitHeight: 30
    radius: 8
    color: Qt.rgba(0.078, 0.071, 0.106, 1)
    border.width: 1
    border.color: Qt.rgba(0.180, 0.165, 0.235, 1)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8
        PlainText {
            objectName: "searchSymbol"
            text: Icons.glyph("magnifyingglass")
            font.family: Icons.family
            font.pixelSize: 12
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        SearchField {
            id: field
            objectName: "championSearch"
            Layout.fillWidth: true
            implicitHeight: 28
            leftPadding: 0
            placeholder: header.list.searchHint || ""
            hint: header.list.searchHelp || ""
            background: Item {}
            onTextEdited: header.screen.browse("search", { value: field.text })
            // The model opens the first champion of the text as typed, whatever list shows.
            Keys.onReturnPressed: header.screen.browse("open", { value: field.text })
            Keys.onEnterPressed: header.screen.browse("open", { value: field.text })
            Keys.onEscapePressed: {
                field.text = ""
                header.screen.browse("search", { value: "" })
            }
            Keys.onUpPressed: (event) => { event.accepted = header.screen.step(header.ids, -1) }
            Keys.onDownPressed: (event) => { event.accepted = header.screen.step(header.ids, 1) }
        }
    }
    // The model's text wins when it changes from elsewhere (a cleared filter, another view).
    Connections {
        target: header
        function onListChanged() {
            const shown = header.list.search || ""
            if (field.text !== shown && !field.activeFocus) field.text = shown
        }
    }
    Component.onCompleted: field.text = header.list.search || ""
}
