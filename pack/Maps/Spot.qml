import QtQuick
import Engine
import ModelScene

// A labelled point of a 3D map. A `sticky` label moves with the point; any other is joined to it by a line.
WorldObject {
    id: spot

    readonly property alias hotspot: hotspot
    property alias content: hotspot.content
    property alias side: hotspot.preferredDirection
    property alias shouldOcclude: hotspot.shouldOcclude
    property bool sticky: false

    NormalHotspot { id: hotspot; preferredLineLength: spot.sticky ? 0 : -1 }
}
