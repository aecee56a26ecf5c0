import QtQuick
import Scenes

// Covers its parent with a spinner while it is active.
TouchBlocker {
    property alias text: caption.text

    color: Theme.background

    Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: caption.text ? -16 : 0 } }
    Label {
        id: caption

        anchors { top: spinner.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        color: Theme.muted
    }
}
