import QtQuick
import Engine
import ModelScene
import Scenes

// The dot on a hotspot and the line from there to its label. A dot that has no label is larger and takes the taps.
UiObject {
    // Placed by its centre, in canvas units.
    component Piece: UiObject {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(0, 0)
        pivot: Qt.point(0.5, 0.5)
    }
    // The dark edge keeps it visible on bright paint and on the camera picture.
    component Line: Piece {
        Rectangle { anchors { fill: parent; margins: -0.75 } color: "#50000000"; antialiasing: true }
        Rectangle { anchors.fill: parent; color: "#DDE2F0"; antialiasing: true }
    }

    HotspotButtonConnector {
        id: drawing

        vertical: upright
        horizontal: flat
        fromCircle: dot
        toCircle: end
        circleRadius: 4.5
        lineThickness: 1.25
    }
    UIConnectorController { connector: drawing; fromButton: touch }

    Line { id: upright; objectName: "vertical" }
    Line { id: flat; objectName: "horizontal" }
    Piece {
        id: end

        Rectangle { anchors { fill: parent; margins: 1.5 } radius: width / 2; color: "#DDE2F0" }
    }
    Piece {
        id: dot

        Rectangle {
            anchors { fill: parent; margins: touch.enabled ? -8 : -3.5 }
            radius: width / 2
            color: "#7012141F"
            border.color: touch.enabled ? Theme.accent : "transparent"
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.accent; border { color: Theme.text; width: 1.5 } }
        Button { id: touch; draggable: true; anchors.centerIn: parent; width: Theme.touchSize; height: Theme.touchSize }
    }
}
