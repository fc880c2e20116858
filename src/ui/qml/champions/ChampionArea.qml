pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The champion area of the Champions screen: the chosen champion's page over its faded splash,
// or the line that asks for a pick (with Retry when the champion's data did not come).
Item {
    id: area
    required property ChampionsScreen screen
    readonly property var page: area.screen.page
    objectName: "championArea"
    clip: true

    SplashHeader {
        width: area.width
        art: area.page ? area.page.art || "" : ""
        y: -49
    }
    Flickable {
        id: flick
        anchors.fill: parent
        visible: area.page !== null
        contentHeight: pageView.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { objectName: "pageScrollIndicator" }
        ChampionPageView {
            id: pageView
            width: flick.width
            page: area.page || ({})
            screen: area.screen
            screenWidth: area.screen.width
            grid: area.screen.list.view === "grid"
        }
    }
    PlainText {
        objectName: "pending"
        visible: area.page === null
        x: 20
        y: 20
        text: area.screen.part ? area.screen.part.pending || "" : ""
        color: Theme.textSecondary
    }
    // The chosen champion's data did not come: asked again on click.
    SecondaryButton {
        objectName: "pageRetry"
        visible: area.page === null && !!(area.screen.part && area.screen.part.retry)
        x: 20
        y: 48
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        text: area.screen.part ? area.screen.part.retry || "" : ""
        onClicked: area.screen.run("retry")
    }
}
