import QtQuick
import ModelScene

// The box beside the engine.
View {
    target: Qt.vector3d(0, 0.2, 1)
    distance: 1.4
    around: 10
    above: 25
    aboveRange: Qt.point(0, 60)
    fieldOfView: 40
    landscapeFieldOfView: 30

    Mark { content: "crate"; position: Qt.vector3d(0, 0.41, 1); side: LabelDirection.Top }
}
