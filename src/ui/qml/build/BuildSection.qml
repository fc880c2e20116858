pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled section of the build: its title over its content, with the sample's figures (a
// numbers record: the rate in its tone, then the rest) at the end of the title line while they
// fit, else under it; a trailing piece takes the figures' place at the end of the title line,
// at least 4 after the title, in the width left there. On a card unless `plain`.
Item {
    id: section
    property string title
    property color titleColor: Theme.textSecondary
    property var numbers: null
    property bool plain: true
    property Component trailing: null
    default property alias content: body.data
    readonly property string rateText: numbers?.rate ?? ""
    readonly property bool hasNumbers: rateText.length > 0 && trailing === null
    readonly property bool figuresBeside: head.width >= label.implicitWidth + 8 + figures.implicitWidth
    // Beside the title on its baseline, the figures' larger face reaches above the title: the
    // title moves down by that much, so the figures stay inside the header.
    readonly property real figuresLift: hasNumbers && figuresBeside ? Math.max(0, rate.baselineOffset - label.baselineOffset) : 0

    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight

    Card {
        id: card
        width: section.width
        height: section.height
        plain: section.plain
        padding: 12
        spacing: 6
        Item {
            id: head
            Layout.fillWidth: true
            implicitWidth: label.implicitWidth
            implicitHeight: section.trailing ? Math.max(label.implicitHeight, trailer.implicitHeight)
                            : section.hasNumbers && !section.figuresBeside ? label.implicitHeight + 2 + figures.implicitHeight
                            : Math.max(section.figuresLift + label.implicitHeight, section.hasNumbers ? figures.implicitHeight : 0)
            SectionLabel {
                id: label
                title: section.title
                color: section.titleColor
                // Placed, not anchored: an anchor taken away leaves the title where it put it.
                y: section.trailing ? (head.height - height) / 2 : section.figuresLift
            }
            Row {
                id: figures
                objectName: "sectionFigures"
                visible: section.hasNumbers
                spacing: 4
                x: section.figuresBeside ? head.width - width : 0
                y: section.figuresBeside ? label.y + label.baselineOffset - rate.baselineOffset : label.implicitHeight + 2
                Accessible.role: Accessible.StaticText
                Accessible.name: section.hasNumbers ? section.rateText + " " + section.numbers.rest : ""
                RateText {
                    id: rate
                    text: section.hasNumbers ? section.rateText : ""
                    tone: section.hasNumbers ? section.numbers.tone : "neutral"
                    Accessible.ignored: true
                }
                PlainText {
                    text: section.hasNumbers ? section.numbers.rest : ""
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
            BoundLoader {
                id: trailer
                anchors.right: head.right
                y: (head.height - height) / 2
                width: Math.max(0, Math.min(implicitWidth, head.width - label.implicitWidth - 4))
                sourceComponent: section.trailing
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 6
        }
    }
}
