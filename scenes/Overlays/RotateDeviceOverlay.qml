import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// Stands in for a page until the device is held the way that page needs.
TouchBlocker {
    id: overlay

    readonly property alias controller: controller

    component Request: UiObject {
        id: request

        property alias title: notice.title
        signal turnAsked

        anchors.fill: parent

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.margin

            Notice { id: notice; icon: "rotate-device"; text: "این صفحه در حالت کنونی نمایش داده نمی‌شود." }
            TextButton { Layout.alignment: Qt.AlignHCenter; text: "چرخاندن صفحه"; onClicked: request.turnAsked() }
        }
    }

    color: Theme.background

    OrientationController { id: controller; portraitCanvas: upright; landscapeCanvas: sideways }
    Request { id: upright; title: "گوشی را افقی بگیرید"; onTurnAsked: controller.SetLandscapeOrientation() }
    Request { id: sideways; title: "گوشی را عمودی بگیرید"; onTurnAsked: controller.SetPortraitOrientation() }
}
