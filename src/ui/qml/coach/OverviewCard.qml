pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The overview card: its header, then the first that applies of the running download, the
// newest overview, the ARAM and Arena note, the paused note, the older games with the first
// overview's needs, or the note that the client is needed.
Card {
    spacing: 12
    implicitWidth: 0
    Layout.fillWidth: true
    id: card
    objectName: "overviewCard"
    property var page: null
    property var overview: ({})
    readonly property var fetching: overview.fetching || null
    readonly property var words: overview.words || null
    readonly property string state: fetching ? "fetching" : words ? "overview"
        : overview.riftOnlyEmpty ? "riftOnly" : overview.paused ? "paused"
        : overview.needs ? "needs" : overview.needsClient ? "needsClient" : ""


    // The header: the title with the newest overview's day, and the window line beside it on
    // the title's baseline, wrapping to two lines at most. Placed by hand: one baseline row.
    Item {
        id: header
        objectName: "overviewHeader"
        Layout.fillWidth: true
        implicitHeight: Math.max(headerTitle.y + headerTitle.implicitHeight, headerSub.y + headerSub.height)
        Accessible.role: Accessible.Heading
        Accessible.name: (card.overview.title || "") + " " + (card.overview.sub || "")
        BlockTitle {
            id: headerTitle
            objectName: "overviewTitle"
            anchors.baseline: headerSub.baseline
            title: card.overview.title || ""
            color: Theme.lavender
        }
        Text {
            id: headerSub
            objectName: "overviewSub"
            x: headerTitle.implicitWidth + 8
            width: Math.max(0, header.width - x)
            text: card.overview.sub || ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textTertiary
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }

    // The download running for the page's position.
    ColumnLayout {
        objectName: "downloadProgress"
        visible: card.state === "fetching"
        Layout.fillWidth: true
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            CoachText {
                text: card.fetching ? card.fetching.title : ""
                font.pixelSize: 14
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Text {
                objectName: "downloadCount"
                text: card.fetching ? card.fetching.count : ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 12
                color: Theme.textSecondary
            }
        }
        Rectangle {
            objectName: "downloadBar"
            Layout.fillWidth: true
            implicitHeight: 4
            radius: 2
            color: Theme.track
            Accessible.ignored: true
            Rectangle {
                objectName: "downloadFill"
                height: parent.height
                radius: 2
                color: Theme.lavender
                width: card.fetching ? parent.width * Math.min(1, card.fetching.done / Math.max(1, card.fetching.total)) : 0
            }
        }
        RowLayout {
            Layout.fillWidth: true
            CoachText {
                text: card.fetching ? card.fetching.readOnly : ""
                color: Theme.textSecondary
                Layout.alignment: Qt.AlignTop
            }
            CoachButton {
                objectName: "downloadStop"
                text: card.fetching ? card.fetching.stop : ""
                onClicked: card.page.run("coachFetchStop")
            }
        }
        Repeater {
            model: 3
            Skeleton {
                Layout.fillWidth: true
                implicitHeight: 56
                radius: 8
            }
        }
    }

    // The newest overview.
    CoachText {
        objectName: "clientOff"
        visible: card.state === "overview" && !!card.overview.clientOff
        text: card.overview.clientOff || ""
        color: Theme.textSecondary
    }
    OlderGames {
        visible: (card.state === "overview" || card.state === "needs") && !!card.overview.fetchEnd
        end: card.overview.fetchEnd || null
        page: card.page
    }
    WordsSection {
        visible: card.state === "overview"
        words: card.words || ({})
        writes: !!card.overview.writes
        page: card.page
    }
    // The pattern rows in a positioner: each lays itself out on its own as the width changes, and
    // they go with the overview with no layout arranging them.
    Column {
        id: patternRows
        objectName: "patternRows"
        visible: patternRowItems.count > 0
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: card.spacing
        Repeater {
            id: patternRowItems
            model: card.state === "overview" ? card.overview.patterns : null
            PatternRow {
                required property var model
                width: patternRows.width
                row: model
                narrow: card.page ? card.page.narrowRows : false
                onToggled: (key) => card.page.run("coachPattern", { key: key })
                onGameOpened: (game) => card.page.run("coachGame", { game: game })
                onMatchesOpened: card.page.run("coachMatches")
            }
        }
    }
    RowLayout {
        objectName: "sourceLine"
        visible: card.state === "overview" && !!card.overview.source
        Layout.fillWidth: true
        Text {
            id: sourceText
            objectName: "sourceText"
            text: card.overview.source || ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textTertiary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            HoverHandler { id: sourceHover }
            HelpTip { shown: sourceHover.hovered && !!card.overview.usage; text: card.overview.usage || "" }
        }
        CoachButton {
            objectName: "rewrite"
            text: card.overview.rewrite || ""
            enabled: !!card.overview.writes
            onClicked: card.page.run("writeOverview")
        }
    }
    Rectangle {
        visible: card.state === "overview" && !!card.overview.lookBack
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }
    ColumnLayout {
        objectName: "lookBack"
        visible: card.state === "overview" && !!card.overview.lookBack
        readonly property var back: card.overview.lookBack || null
        Layout.fillWidth: true
        spacing: 6
        // One element: the title, the focus line and the change line read together.
        Accessible.role: Accessible.StaticText
        Accessible.name: back ? [back.title].concat(back.focus ? [back.focus] : [],
            back.change ? [back.change.title + "  " + back.change.then + " → " + back.change.now] : []).join(", ") : ""
        BlockTitle {
            title: parent.back ? parent.back.title : ""
            Accessible.ignored: true
        }
        CoachText {
            visible: !!(parent.back && parent.back.focus)
            text: parent.back && parent.back.focus ? parent.back.focus : ""
            font.pixelSize: 13
            Accessible.ignored: true
        }
        ChangeLine {
            visible: !!(parent.back && parent.back.change)
            change: parent.back ? parent.back.change || null : null
            Accessible.ignored: true
        }
    }

    // No overview yet.
    CoachText {
        objectName: "riftOnly"
        visible: card.state === "riftOnly"
        text: card.overview.riftOnly || ""
        color: Theme.textSecondary
    }
    CoachText {
        visible: card.state === "riftOnly"
        text: card.overview.riftOnlyEmpty || ""
        font.pixelSize: 13
    }
    CoachText {
        objectName: "pausedNote"
        visible: card.state === "paused"
        text: card.overview.paused || ""
        font.pixelSize: 13
        color: Theme.textSecondary
    }
    ColumnLayout {
        id: needsGames
        objectName: "needsGames"
        visible: card.state === "needs"
        readonly property var needs: card.overview.needs || null
        Layout.fillWidth: true
        spacing: 8
        CoachText {
            text: needsGames.needs ? needsGames.needs.text : ""
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Row {
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: needsGames.needs ? needsGames.needs.left : ""
            GameDots {
                anchors.verticalCenter: parent.verticalCenter
                marks: {
                    const n = needsGames.needs
                    const out = []
                    if (!n) return out
                    for (let i = 0; i < n.of; ++i) out.push(i < n.kept ? true : null)
                    return out
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 4
                text: needsGames.needs ? needsGames.needs.left : ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 12
                color: Theme.textSecondary
            }
        }
    }
    CoachText {
        objectName: "needsClient"
        visible: card.state === "needsClient"
        text: card.overview.needsClient || ""
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    CoachText {
        visible: card.state === "needsClient"
        text: card.overview.readOnly || ""
        color: Theme.textSecondary
    }

    // Under an overview: ARAM and Arena games do not count.
    CoachText {
        objectName: "riftOnlyFooter"
        visible: card.state === "overview" && !!card.overview.riftOnly
        text: card.overview.riftOnly || ""
        color: Theme.textSecondary
    }
}
