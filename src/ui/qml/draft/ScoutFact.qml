pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One labelled fact of the lobby scout: the label small and secondary, the value under it,
// wrapping to as many lines as it needs.
Column {
    id: fact
    property string label
    property string value

    spacing: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    PlainText {
        objectName: "scoutFactLabel"
        text: fact.label
        font: Theme.captionFont
        color: Theme.textSecondary
    }
    PlainText {
        objectName: "scoutFactValue"
        width: fact.width
        wrapMode: Text.Wrap
        text: fact.value
        font: Theme.calloutFont
    }
}
