import QtQuick
import Engine
import ModelScene

// A view of the stand whose camera circles `target`, from `around` degrees (0 behind, 90 at the left) and `above`
// degrees up, `distance` metres away. Every `Mark` inside it gets a label.
WorldObject {
    id: view

    property alias target: centre.position
    property real distance
    property real around
    property real above
    property point aboveRange
    property alias fieldOfView: lens.fieldOfView
    property alias landscapeFieldOfView: lens.landscapeFieldOfView

    active: false

    LevelController {
        hasCamera: true
        orbitalCamera: circle
        hotspots: Array.from(view.children, child => child.hotspot).filter(Boolean)
    }
    WorldObject {
        id: centre

        VirtualCamera { id: lens }
        OrbitalFollow {
            id: circle

            radius: view.distance / 100
            horizontalAxis { value: view.around; min: view.around - 180; max: view.around + 180; wrap: true }
            verticalAxis { value: view.above; min: view.aboveRange.x; max: view.aboveRange.y }
            radialAxis { value: 100; min: 50; max: 150 }
        }
    }
}
