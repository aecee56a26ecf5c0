import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// Covers the screen between two pages. Its spinner appears only when that takes a moment.
TouchBlocker {
    id: overlay

    property alias orientationController: controller.orientationController
    readonly property string caption: "در حال بارگذاری…"

    color: Theme.background

    LoadingController { id: controller; portraitCanvas: upright; landscapeCanvas: sideways }

    Item {
        anchors.fill: parent

        SequentialAnimation on opacity {
            running: overlay.active
            PropertyAction { value: 0 }
            PauseAnimation { duration: 150 }
            NumberAnimation { to: 1; duration: 150 }
        }

        LoadingPanel { id: upright; text: overlay.caption }
        UiObject {
            id: sideways

            anchors.fill: parent

            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.margin

                Spinner {}
                Label { text: overlay.caption; color: Theme.muted }
            }
        }
    }
}
