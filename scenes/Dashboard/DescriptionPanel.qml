import QtQuick
import QtQuick.Layouts
import Engine
import ModelScene
import Scenes

// For the dashboard's maps: tells about a lamp, and grows with its text as far as its parent has room.
UiObject {
    id: panel

    readonly property alias ui: view
    // A lamp's description has a status or a cause, and is longer than that of anything else.
    readonly property bool isOfALamp: status.value.active || cause.value.active
    property alias symbol: picture.source

    signal closeClicked()

    component Fact: RowLayout {
        property alias caption: name.text
        readonly property alias value: value

        width: parent.width
        visible: value.active

        Label { id: name; Layout.preferredWidth: 48; Layout.alignment: Qt.AlignTop; color: Theme.muted; font.pixelSize: 13 }
        Label { id: value; Layout.fillWidth: true; active: false; wrap: true; font.pixelSize: 13; font.bold: true }
    }

    objectName: "description"
    active: false
    width: parent.width
    height: Theme.touchSize

    ClusterDescriptionUi { id: view; title: heading; status: status.value; cause: cause.value; description: advice; layout: sizing }
    ClusterDescriptionLayout {
        id: sizing

        titleRect: head
        bodyRect: body
        contentRect: body.content
        spacing: 0
        padding { top: 2; bottom: 10; left: 2; right: 2 }
    }

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface; border.color: Theme.outline }
    UiObject {
        id: head

        anchorMin: Qt.point(1, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(1, 1)
        implicitHeight: Theme.touchSize

        RowLayout {
            anchors { fill: parent; leftMargin: 12 }
            spacing: Theme.spacing

            Icon { id: picture; visible: source.toString() !== ""; size: 28; color: "white" }
            Label { id: heading; Layout.fillWidth: true; font.pixelSize: 15; font.bold: true; onTextChanged: body.ScrollToTop() }
            IconButton {
                objectName: "closeDescription"
                icon: "close"
                iconSize: 18
                iconColor: Theme.muted
                onClicked: panel.closeClicked()
            }
        }
    }
    ScrollList {
        id: body

        objectName: "descriptionBody"
        anchorMin: Qt.point(1, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(1, 1)
        width: panel.width
        sidePadding: 12
        topPadding: 0
        bottomPadding: 0
        spacing: 4
        fadeColor: Theme.surface
        rows: [
            Fact { id: status; caption: "وضعیت" },
            Fact { id: cause; caption: "علت" },
            Label { id: advice; width: parent.width; wrap: true; lineHeight: 1.1; font.pixelSize: 13 }
        ]

        // Says that the text goes on below.
        TopFade {
            objectName: "moreBelow"
            y: body.height - height
            height: 28
            rotation: 180
            tint: Theme.surface
            visible: body.content.height > body.height + 1 && body.normalizedPosition > 0.001
        }
    }
}
