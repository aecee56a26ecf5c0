import QtQuick
import QtQuick.Layouts
import Engine
import Scenes

// An icon, a title and an explanation, centred: what an empty list or a dialog says.
UiObject {
    property alias icon: badge.icon
    property alias iconColor: badge.iconColor
    property alias title: heading.text
    property alias text: detail.text

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 6

        IconBadge { id: badge; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8; size: 64; radius: 32 }
        Label {
            id: heading

            Layout.fillWidth: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
            font.bold: true
        }
        Label {
            id: detail

            Layout.fillWidth: true
            visible: text !== ""
            wrap: true
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
        }
    }
}
