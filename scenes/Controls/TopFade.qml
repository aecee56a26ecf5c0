import QtQuick
import Scenes

// A band along the top of its parent that runs from `tint` into nothing, after a `solid` part of its height.
Rectangle {
    id: band

    property color tint: Theme.scrim
    property real solid: 0

    width: parent.width
    gradient: Gradient {
        GradientStop { position: 0; color: band.tint }
        GradientStop { position: band.solid; color: band.tint }
        GradientStop { position: 1; color: Qt.alpha(band.tint, 0) }
    }
}
