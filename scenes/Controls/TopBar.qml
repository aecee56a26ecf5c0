import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// The top of a page: the back button, which the back key presses too, the title, and the page's `actions`.
UiObject {
    id: bar

    readonly property alias backButton: back.ui
    readonly property alias titleLabel: heading
    property alias title: heading.text
    property alias actions: end.data
    property alias color: face.color
    property alias backColor: back.color

    signal backClicked()

    width: parent.width
    implicitHeight: Theme.barHeight

    BackBehaviour { backButton: back.ui }
    Rectangle { id: face; anchors.fill: parent; color: "transparent" }
    RowLayout {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        spacing: 6

        IconButton { id: back; objectName: "back"; icon: "back"; onClicked: bar.backClicked() }
        Label { id: heading; Layout.fillWidth: true; font.pixelSize: Theme.titleSize; font.bold: true }
        Row { id: end; spacing: 2 }
    }
}
