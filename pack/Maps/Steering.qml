import QtQuick
import ModelScene

// The steering wheel, from the driver's seat.
OrbitMap {
    target: Qt.vector3d(-0.37, 0.865, -0.2)
    distance: 0.56
    around: 0
    above: 20
    swing: 30
    aboveRange: Qt.point(0, 40)
    zoom: Qt.point(65, 105)
    fieldOfView: 50
    landscapeFieldOfView: 52

    Spot { content: "horn-airbag"; position: Qt.vector3d(-0.37, 0.876, -0.178); side: LabelDirection.Top }
    Spot { content: "cruise-control"; position: Qt.vector3d(-0.478, 0.881, -0.198); side: LabelDirection.Top }
    Spot { content: "audio-controls"; position: Qt.vector3d(-0.262, 0.881, -0.198); side: LabelDirection.Top }
    Spot { content: "steering-adjust"; position: Qt.vector3d(-0.43, 0.769, -0.256); side: LabelDirection.Bottom }
}
