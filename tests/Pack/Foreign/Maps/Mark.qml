import QtQuick
import Engine
import ModelScene

// A labelled point. A label that `follows` stays on the point; any other is joined to it by a line.
WorldObject {
    id: mark

    readonly property alias hotspot: point
    property alias content: point.content
    property alias side: point.preferredDirection
    property bool follows: false

    NormalHotspot { id: point; preferredLineLength: mark.follows ? 0 : -1 }
}
