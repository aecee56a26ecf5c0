import QtQuick
import ModelScene

// The car from all sides. The camera stays where it was left, so that reading a page does not undo a walk around it.
OrbitMap {
    target: Qt.vector3d(0, 0.6, 0)
    distance: 7.5
    around: 140
    above: 18
    aboveRange: Qt.point(2, 65)
    zoom: Qt.point(55, 135)
    fieldOfView: 35
    landscapeFieldOfView: 26
    resetsCamera: false

    Spot { content: "headlights"; position: Qt.vector3d(-0.685, 0.685, -1.999); near: true; side: LabelDirection.Right }
    Spot { content: "fog-lights"; position: Qt.vector3d(-0.684, 0.32, -2.012); near: true; side: LabelDirection.Bottom }
    Spot { content: "bonnet"; position: Qt.vector3d(0, 0.94, -1.55); near: true }
    Spot { content: "windscreen-wipers"; position: Qt.vector3d(-0.28, 1.035, -0.93) }
    Spot { content: "side-mirrors"; position: Qt.vector3d(-1.08, 1.04, -0.52); near: true; side: LabelDirection.Left }
    Spot { content: "doors"; position: Qt.vector3d(-0.945, 0.8, 0.1); near: true; side: LabelDirection.Top }
    Spot { content: "fuel-cap"; position: Qt.vector3d(0.935, 0.825, 1.52); side: LabelDirection.Right }
    Spot { content: "tyres"; position: Qt.vector3d(-0.935, 0.62, 1.35); near: true; side: LabelDirection.Bottom }
    Spot { content: "tail-lights"; position: Qt.vector3d(-0.687, 0.91, 2.003); near: true }
    Spot { content: "boot"; position: Qt.vector3d(0.2, 1, 2.04) }
    Spot { content: "rear-camera"; position: Qt.vector3d(0, 0.822, 2.103) }
    Spot { content: "parking-sensors"; position: Qt.vector3d(0.62, 0.535, 2.07) }
    Spot { content: "sunroof"; position: Qt.vector3d(0, 1.492, 0.36); sticky: true; side: LabelDirection.Top }
    Spot { content: "tow-hook"; position: Qt.vector3d(0.42, 0.515, -2.125) }
    Spot { content: "roof-rails"; position: Qt.vector3d(-0.49, 1.478, 0.9); side: LabelDirection.Top }
    Spot { content: "map-wheel"; position: Qt.vector3d(-0.935, 0.338, -1.29); side: LabelDirection.Bottom }
}
