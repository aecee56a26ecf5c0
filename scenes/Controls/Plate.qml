import QtQuick
import Engine
import Scenes

// A rounded rectangle that components can colour.
Graphic {
    id: plate

    property alias radius: shape.radius
    property alias border: shape.border

    color: Theme.surface

    Rectangle {
        id: shape

        anchors.fill: parent
        radius: Theme.radius
        color: plate.color
    }
}
