import QtQuick
import Engine
import ModelScene

// A labelled point of a 3D map. A `sticky` label moves with the point; any other is joined to it by a line,
// a short one if it is `near`.
WorldObject {
    id: spot

    readonly property alias hotspot: hotspot
    property alias content: hotspot.content
    property alias side: hotspot.preferredDirection
    property alias shouldOcclude: hotspot.shouldOcclude
    property bool sticky: false
    property bool near: false

    NormalHotspot { id: hotspot; preferredLineLength: spot.sticky ? 0 : spot.near ? 16 : -1 }
}
