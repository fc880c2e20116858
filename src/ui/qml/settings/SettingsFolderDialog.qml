import QtQuick
import QtQuick.Dialogs
import Tovlin

// The folder dialog of a settings folder row, made when the player asks to choose one: it
// opens where the request starts, answers the request with the folder chosen, or with none
// when cancelled, and then goes.
FolderDialog {
    id: dialog
    objectName: "folderDialog"
    required property SnapshotHost host
    // The request's role, "record" or "backup".
    required property string role

    currentFolder: dialog.host.folderStart()
    onAccepted: dialog.answer(dialog.selectedFolder)
    onRejected: dialog.answer("")
    Component.onCompleted: dialog.open()

    function answer(folder: url) {
        dialog.host.answerFolder(dialog.role, folder)
        dialog.destroy()
    }
}
