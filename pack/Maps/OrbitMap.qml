import QtQuick
import Engine
import ModelScene

// A 3D map with a camera of its own. Every `Spot` declared inside it gets a label.
WorldObject {
    id: map

    // The camera circles `target`. At `around` 0 it is behind the car and at 90 on its left; angles are degrees.
    property alias target: pivot.position
    property real distance
    property real around
    property real above
    // How far the user can go from there. `zoom` is in per cent of `distance`.
    property real swing: 180
    property point aboveRange
    property point zoom: Qt.point(60, 130)
    // Across the screen's shorter side.
    property alias fieldOfView: camera.fieldOfView
    property alias landscapeFieldOfView: camera.landscapeFieldOfView
    // Whether the camera starts over whenever the map is shown.
    property alias resetsCamera: level.hasCamera
    // It stays that far open behind the map's content pages, until another map is shown.
    property real bonnetAngle: 0

    active: false

    Binding { target: map.parent.car; property: "bonnetAngle"; value: map.bonnetAngle; when: map.active; restoreMode: Binding.RestoreNone }
    LevelController {
        id: level

        hasCamera: true
        orbitalCamera: orbit
        hotspots: Array.from(map.children, child => child.hotspot).filter(Boolean)
    }
    WorldObject {
        id: pivot

        VirtualCamera { id: camera }
        OrbitalFollow {
            id: orbit

            radius: map.distance / 100
            horizontalAxis { value: map.around; min: map.around - map.swing; max: map.around + map.swing; wrap: map.swing >= 180 }
            verticalAxis { value: map.above; min: map.aboveRange.x; max: map.aboveRange.y }
            radialAxis { value: 100; min: map.zoom.x; max: map.zoom.y }
        }
    }
}
