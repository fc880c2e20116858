pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane guide against the chosen opponent: the head with rate and games, then a loading
// placeholder, the failure line, or the facts, OP.GG's tip (marked when in English) and the
// build for the matchup, its rows' labels in one 130 wide column.
Card {
    id: card
    objectName: "matchupGuide"
    property var guide: null
    readonly property string state: !guide ? "" : guide.loading ? "loading" : guide.failed ? "failed" : "loaded"
    readonly property font rowLabelFont: Qt.font({ family: Theme.family, pixelSize: Theme.subheadlineFont.pixelSize, weight: Font.Bold })
    // The width its rows need (the labels' 130, the icons at their sizes, the games note down to
    // its widest word, under the icons): the tab puts the card beside the table only where this fits.
    readonly property real leastWidth: {
        let w = Math.max(guideHead.implicitWidth, guideSkills.implicitWidth)
        for (let i = 0; i < facts.count; ++i) {
            const f = facts.itemAt(i)
            if (f) w = Math.max(w, f.implicitWidth)
        }
        for (let j = 0; j < parts.count; ++j) {
            const p = parts.itemAt(j)
            if (p) w = Math.max(w, p.least)
        }
        return w + 2 * card.insetX
    }

    title: guide ? guide.title : ""
    titleStyle: "caps"
    capsExpanded: true
    RowLayout {
        id: guideHead
        objectName: "guideHead"
        spacing: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: headName.text + ", " + headRate.text + " · " + headGames.text
        Icon { size: 40; source: card.guide && card.guide.champion.icon ? card.guide.champion.icon : "" }
        Column {
            spacing: 1
            PlainText { id: headName; text: card.guide ? card.guide.champion.name : ""; font: Theme.headlineFont }
            Row {
                objectName: "guideRateLine"
                PlainText {
                    id: headRate
                    text: card.guide ? card.guide.rate : ""
                    font.family: Theme.family
                    font.pixelSize: Theme.subheadlineFont.pixelSize
                    font.weight: Font.Bold
                    color: Theme.tone(card.guide ? card.guide.tone : "muted")
                }
                PlainText {
                    id: headGames
                    text: card.guide && card.guide.games ? " · " + card.guide.games : ""
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                }
            }
        }
    }
    Skeleton {
        objectName: "guideLoading"
        visible: card.state === "loading"
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        radius: 16
    }
    PlainText {
        objectName: "guideFailed"
        visible: card.state === "failed"
        text: card.guide && card.guide.failed ? card.guide.failed : ""
        font: Theme.bodyFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    // The facts: the label, a flexible space and the value in its side's colour.
    Repeater {
        id: facts
        model: card.state === "loaded" ? card.guide.facts : null
        LabeledValue {
            id: fact
            required property var model
            objectName: "guideFact"
            Layout.fillWidth: true
            label: fact.model.label
            value: fact.model.value
            valueColor: Theme.tint(fact.model.tint)
            textFont: Theme.subheadlineFont
        }
    }
    // OP.GG's tip, with the "EN" badge before it in a Hungarian interface.
    RowLayout {
        objectName: "guideTip"
        visible: card.state === "loaded" && !!card.guide.tip
        Layout.fillWidth: true
        Layout.topMargin: 2
        spacing: 6
        Rectangle {
            objectName: "tipBadge"
            visible: !!card.guide && !!card.guide.tipTag
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, tipText.baselineOffset - tipBadge.baselineOffset - 1)
            implicitWidth: tipBadge.implicitWidth + 6
            implicitHeight: tipBadge.implicitHeight + 2
            radius: 3
            color: "transparent"
            border.width: 1
            border.color: Theme.line
            PlainText {
                id: tipBadge
                anchors.centerIn: parent
                text: card.guide && card.guide.tipTag ? card.guide.tipTag : ""
                font: Theme.badgeFont
                color: Theme.textTertiary
            }
            HoverHandler { id: tagHover }
            HelpTip { shown: tagHover.hovered && !!card.guide && !!card.guide.tipHelp; text: card.guide && card.guide.tipHelp ? card.guide.tipHelp : "" }
        }
        PlainText {
            id: tipText
            objectName: "tipText"
            Layout.fillWidth: true
            text: card.guide && card.guide.tip ? card.guide.tip : ""
            font: Theme.subheadlineFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
    PlainText {
        objectName: "guideBuildTitle"
        visible: card.state === "loaded" && !!card.guide.partsTitle
        Layout.topMargin: 8
        text: card.guide && card.guide.partsTitle ? card.guide.partsTitle.toUpperCase() : ""
        renderType: Text.NativeRendering
        font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.6 }))
        color: Theme.textSecondary
    }
    // The build's rows: runes (round, 22) with the games after them, then the items and spells (24).
    // Each row places its pieces itself, from the card's width: a layout that sees the note switch
    // between beside and under the icons while it is arranging can keep the old place.
    Repeater {
        id: parts
        model: card.state === "loaded" ? card.guide.parts : null
        Item {
            id: part
            required property int index
            required property string title
            required property KeyedListModel items
            required property var games
            readonly property int iconSize: part.index === 0 ? 22 : 24
            // The label's 130 and the icons.
            readonly property real iconsEnd: 130 + part.items.count * (part.iconSize + 6)
            // Where the note beside the icons starts.
            readonly property real noteStart: part.iconsEnd + 10
            // The note's widest word (by its drawn width): where it wraps, it wraps between words.
            // Both measured as the note's own text lays them out (a font's metrics can differ
            // from the drawn text's by a pixel or two).
            readonly property real noteWord: part.games ? noteWords.need : 0
            readonly property real least: part.iconsEnd + (part.games ? 10 + part.noteWord : 0)
            // The note is one line: beside the icons where it fits whole, else under them.
            readonly property real noteWhole: part.games ? Math.ceil(noteLine.implicitWidth) : 0
            // The room the card leaves beside the icons.
            readonly property real noteRoom: Math.max(part.noteWord, card.width - 2 * card.insetX - part.noteStart)
            // The note's height beside the icons from its lines in that room (words laid out
            // greedily), not from the lines of a pass at another width.
            readonly property real noteHeight: {
                if (noteMetrics.font.pixelSize <= 0 || !part.games) return 0
                const space = noteMetrics.advanceWidth(" ")
                let lines = 1, line = 0
                for (const word of String(part.games).split(" ")) {
                    const w = noteMetrics.advanceWidth(word)
                    if (line > 0 && line + space + w > part.noteRoom + 0.5) {
                        ++lines
                        line = w
                    } else {
                        line += (line > 0 ? space : 0) + w
                    }
                }
                return Math.ceil(noteMetrics.height + (lines - 1) * noteMetrics.lineSpacing)
            }
            // Where the card is narrower than that, the note goes under the icons.
            // (By the card's width, which the tab gives, not the row's, which the note widens.)
            readonly property bool noteBeside: !(card.width > 0) || card.width - 2 * card.insetX >= part.noteStart + part.noteWhole - 0.5
            objectName: "guidePartBlock." + index
            Layout.fillWidth: true
            implicitWidth: part.least
            implicitHeight: partRow.height + (notesBelow.visible ? 2 + notesBelow.implicitHeight : 0)
            FontMetrics {
                id: noteMetrics
                font: Theme.subheadlineFont
            }
            PlainText { id: noteLine; visible: false; text: part.games || ""; font: Theme.subheadlineFont }
            WidestWord { id: noteWords; text: part.games || ""; font: Theme.subheadlineFont }
            // The label in its 130 column, the icons 6 apart after it, the note 4 further on;
            // all centred on the row's line.
            Item {
                id: partRow
                objectName: "guidePart." + part.index
                width: part.width
                height: Math.max(partLabel.implicitHeight, part.items.count > 0 ? part.iconSize : 0,
                                 notesBeside.visible ? part.noteHeight : 0)
                Accessible.role: Accessible.StaticText
                Accessible.name: {
                    const names = []
                    for (let i = 0; i < part.items.count; ++i) names.push(part.items.get(i).name)
                    return part.title + ": " + names.join(", ") + (part.games ? ", " + part.games : "")
                }
                PlainText {
                    id: partLabel
                    objectName: "partLabel"
                    width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    text: part.title
                    font: card.rowLabelFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Repeater {
                    model: part.items
                    Icon {
                        id: partIcon
                        required property int index
                        required property var icon
                        required property string name
                        objectName: "partIcon"
                        x: 136 + partIcon.index * (part.iconSize + 6)
                        anchors.verticalCenter: parent.verticalCenter
                        size: part.iconSize
                        round: part.iconSize < 24
                        source: icon || ""
                        Accessible.ignored: true
                        HoverHandler { id: iconHover }
                        HelpTip { shown: iconHover.hovered && partIcon.name.length > 0; text: partIcon.name }
                    }
                }
                PlainText {
                    id: notesBeside
                    objectName: "partGames"
                    visible: !!part.games && part.noteBeside
                    x: part.noteStart
                    anchors.verticalCenter: parent.verticalCenter
                    // What the row leaves after the icons, wrapping between its words there.
                    width: part.noteRoom
                    height: part.noteHeight
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    text: part.games || ""
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                    Accessible.ignored: true
                }
            }
            PlainText {
                id: notesBelow
                objectName: "partGamesBelow"
                visible: !!part.games && !part.noteBeside
                x: 136
                y: partRow.height + 2
                width: Math.max(0, part.width - 136)
                wrapMode: Text.Wrap
                text: part.games || ""
                font: Theme.subheadlineFont
                color: Theme.textSecondary
                Accessible.ignored: true
            }
        }
    }
    RowLayout {
        id: guideSkills
        objectName: "guideSkills"
        visible: card.state === "loaded" && card.guide.skillMax.length > 0
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: (card.guide && card.guide.skillTitle ? card.guide.skillTitle : "") + ": "
                         + (card.guide ? card.guide.skillMax.join(", ") : "")
        PlainText {
            text: card.guide && card.guide.skillTitle ? card.guide.skillTitle : ""
            font: card.rowLabelFont
            color: Theme.textSecondary
            elide: Text.ElideRight
            Layout.preferredWidth: 130
            Accessible.ignored: true
        }
        Repeater {
            model: card.guide ? card.guide.skillMax : []
            KeyCap { required property string modelData; text: modelData; size: 11 }
        }
    }
}
