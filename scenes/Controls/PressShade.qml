import QtQuick
import Scenes

// Lightens the button that it lies in while that is pressed.
Rectangle {
    anchors.fill: parent
    radius: Theme.radius
    color: Theme.pressed
    visible: parent.pressed
}
