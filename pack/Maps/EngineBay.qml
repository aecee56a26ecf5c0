import QtQuick
import ModelScene

// The engine bay, from above the grille.
OrbitMap {
    bonnetAngle: 58
    target: Qt.vector3d(0, 0.85, -1.45)
    distance: 2.6
    around: 180
    above: 42
    swing: 55
    aboveRange: Qt.point(20, 58)
    fieldOfView: 36
    landscapeFieldOfView: 28

    Spot { content: "oil-cap"; position: Qt.vector3d(0.21, 0.875, -1.4); side: LabelDirection.Right }
    Spot { content: "oil-dipstick"; position: Qt.vector3d(0.305, 0.805, -1.65); side: LabelDirection.Right }
    Spot { content: "coolant-tank"; position: Qt.vector3d(0.52, 0.85, -1.3) }
    Spot { content: "brake-fluid"; position: Qt.vector3d(-0.25, 0.9, -1.16) }
    Spot { content: "washer-fluid"; position: Qt.vector3d(0.52, 0.78, -1.65); near: true }
    Spot { content: "battery"; position: Qt.vector3d(-0.43, 0.815, -1.45); side: LabelDirection.Bottom }
    Spot { content: "fuse-box"; position: Qt.vector3d(-0.47, 0.865, -1.225); side: LabelDirection.Top }
    Spot { content: "air-filter"; position: Qt.vector3d(-0.36, 0.77, -1.655); near: true }
    Spot { content: "radiator"; position: Qt.vector3d(0.09, 0.74, -1.785); near: true }
    Spot { content: "drive-belt"; position: Qt.vector3d(0.39, 0.78, -1.48); side: LabelDirection.Right }
    Spot { content: "engine-cover"; position: Qt.vector3d(0, 0.85, -1.38); sticky: true; side: LabelDirection.Top }
}
