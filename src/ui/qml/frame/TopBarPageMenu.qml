pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The page menu under the logo, as the top bar loads it by address without the rail.
AbstractButton {
    id: pageMenuButton
    required property TopBar bar
    objectName: "pageMenu"
    implicitWidth: 28
    implicitHeight: 28
    hoverEnabled: true
    HelpTip { shown: pageMenuButton.hovered && !pageMenu.visible; text: Texts.label("nav.menu") }
    Accessible.name: Texts.label("nav.menu")
    Accessible.description: pageMenuButton.bar.pageTitle(pageMenuButton.bar.page)
    onClicked: pageMenu.toggle()
    // A borderless menu button: the logo alone.
    background: null
    contentItem: Item {
        TovlinLogo { anchors.centerIn: parent; size: 22 }
    }
    PopoverMenu {
        id: pageMenu
        fromParent: true
        y: pageMenuButton.height
        Repeater {
            model: pageMenuButton.bar.shell.pages || null
            delegate: PlainMenuItem {
                id: pageItem
                required property string key
                required property string title
                text: pageItem.title
                tickColumn: true
                ticked: pageItem.key === pageMenuButton.bar.page
                onTriggered: pageMenuButton.bar.pageChosen(pageItem.key)
            }
        }
    }
}
