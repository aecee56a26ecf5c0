import QtQuick
import Engine
import Scenes

// A box in the middle of its parent with a notice and, below that, the `buttons`.
UiObject {
    property alias icon: notice.icon
    property alias iconColor: notice.iconColor
    property alias title: notice.title
    property alias text: notice.text
    property alias buttons: actions.data

    anchors.centerIn: parent
    width: Math.min(320, parent.width - 2 * Theme.margin)
    height: actions.y + actions.height + 20

    Rectangle { anchors.fill: parent; radius: 24; color: Theme.surface; border.color: Theme.outline }
    Notice { id: notice; x: 20; y: 20; width: parent.width - 40 }
    Column { id: actions; anchors { top: notice.bottom; topMargin: 16 } x: 20; width: notice.width; spacing: 8 }
}
