import QtQuick
import QtQuick.Layouts
import Tovlin

// A panel card of the history views: the card ground with a rounded edge and a padded column
// (its children lay themselves out in it).
Rectangle {
    id: card
    default property alias content: column.data
    property real padding: 16
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: 16
    color: Theme.card

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 10
    }
}
