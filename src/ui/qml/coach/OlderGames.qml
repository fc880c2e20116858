pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// How the last download of the position ended: what the client gave, a notice with Retry
// when details did not come, or the button to download again after a stop.
ColumnLayout {
    id: older
    objectName: "olderGames"
    property var end: null
    property var page: null
    Layout.fillWidth: true
    spacing: 8

    CoachText {
        objectName: "olderText"
        visible: !!older.end && !!older.end.text && !older.end.alert
        text: older.end && older.end.text ? older.end.text : ""
        color: Theme.textSecondary
    }
    CoachNote {
        objectName: "partialNotice"
        visible: !!older.end && older.end.alert
        // The notice is its text and Retry on the alert ground, without a symbol.
        alert: true
        symbol: false
        text: older.end && older.end.text ? older.end.text : ""
        button: older.end && older.end.button ? older.end.button : ""
        onClicked: older.page.run("coachFetch")
    }
    CoachButton {
        objectName: "downloadAgain"
        visible: !!older.end && !older.end.text && !!older.end.button
        text: older.end && older.end.button ? older.end.button : ""
        onClicked: older.page.run("coachFetch")
    }
}
