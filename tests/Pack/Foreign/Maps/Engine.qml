import QtQuick
import ModelScene

// The engine from the front.
View {
    target: Qt.vector3d(0, 0.35, 0)
    distance: 2.6
    around: 150
    above: 15
    aboveRange: Qt.point(0, 60)
    fieldOfView: 40
    landscapeFieldOfView: 30

    Mark { content: "pistons"; position: Qt.vector3d(-0.3, 0.66, 0); side: LabelDirection.Top }
    Mark { content: "flywheel"; position: Qt.vector3d(0.72, 0.4, 0.1); side: LabelDirection.Right }
    Mark { content: "crate"; position: Qt.vector3d(0, 0.42, 1.21); side: LabelDirection.Bottom }
}
