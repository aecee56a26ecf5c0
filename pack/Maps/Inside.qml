import QtQuick
import ModelScene

// The dashboard, from between the front seats.
OrbitMap {
    target: Qt.vector3d(-0.14, 0.85, -0.4)
    distance: 0.95
    around: -8
    above: 20
    swing: 22
    aboveRange: Qt.point(8, 26)
    zoom: Qt.point(60, 105)
    fieldOfView: 66
    landscapeFieldOfView: 56

    Spot { content: "light-switch"; position: Qt.vector3d(-0.595, 0.916, -0.283); near: true; side: LabelDirection.Bottom }
    Spot { content: "wiper-switch"; position: Qt.vector3d(-0.145, 0.916, -0.283); side: LabelDirection.Top }
    Spot { content: "touchscreen"; position: Qt.vector3d(0, 0.975, -0.41); near: true; side: LabelDirection.Top }
    Spot { content: "climate"; position: Qt.vector3d(0, 0.735, -0.385); near: true; side: LabelDirection.Top }
    Spot { content: "air-vents"; position: Qt.vector3d(-0.675, 0.86, -0.415); near: true; side: LabelDirection.Top }
    Spot { content: "hazard-button"; position: Qt.vector3d(0, 0.835, -0.405); side: LabelDirection.Right }
    Spot { content: "gear-lever"; position: Qt.vector3d(0.01, 0.725, -0.21); near: true; side: LabelDirection.Left }
    Spot { content: "parking-brake"; position: Qt.vector3d(-0.05, 0.6, -0.1); near: true; side: LabelDirection.Left }
    Spot { content: "start-button"; position: Qt.vector3d(-0.198, 0.822, -0.412); near: true }
    Spot { content: "glovebox"; position: Qt.vector3d(0.36, 0.73, -0.435); near: true; side: LabelDirection.Bottom }
    Spot { content: "rear-view-mirror"; position: Qt.vector3d(0, 1.245, -0.235); sticky: true }
    Spot { content: "window-switches"; position: Qt.vector3d(-0.7, 0.712, -0.26); side: LabelDirection.Right }
    Spot { content: "seats"; position: Qt.vector3d(-0.37, 0.53, 0.05); sticky: true }
    Spot { content: "instrument-cluster"; position: Qt.vector3d(-0.37, 0.97, -0.41); side: LabelDirection.Top; shouldOcclude: false }
    Spot { content: "map-steering"; position: Qt.vector3d(-0.37, 0.876, -0.178) }
}
